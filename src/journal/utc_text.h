#pragma once

#include <ctime>
#include <string>

namespace journal {

// The present moment in UTC, written by strftime's `format`.
inline std::string UtcText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
#ifdef _WIN32
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char text[64];
  return std::string(text, std::strftime(text, sizeof text, format, &utc));
}

}  // namespace journal
