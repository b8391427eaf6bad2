#include "platform/windows/registry_display_settings.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform {

namespace {

std::optional<double> LooseNumber(std::string text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);

  if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h' || text[1] == 'O' || text[1] == 'o')) {
    const int base = (text[1] == 'H' || text[1] == 'h') ? 16 : 8;
    if (text.size() > 2 + 16) return std::nullopt;
    unsigned long long n = 0;  // sixteen hex digits at most: never beyond 64 bits
    for (std::size_t i = 2; i < text.size(); ++i) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
      const int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99;
      if (d >= base) return std::nullopt;
      n = n * base + d;
    }
    return static_cast<double>(n);
  }

  // [sign] digits [. digits] [(E|D) [sign] digits], at least one digit before the exponent.
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  int digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) plain += text[i++], ++digits;
  if (i < text.size() && text[i] == '.') {
    plain += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) plain += text[i++], ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int exponentDigits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      plain += text[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const double value = std::strtod(plain.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The seam carries whole numbers. A fraction never equals 96, so it is moved to the whole
// number on its side away from 96, which keeps the outcome of the comparison.
AppliedDpi FromDouble(double value) {
  double whole = value == std::floor(value) ? value : (value > 96 ? std::ceil(value) : std::floor(value));
  // LONG_MAX is not a double: its nearest double lies one past it, beyond what a long holds.
  if (whole >= static_cast<double>(LONG_MAX)) return AppliedDpi::Number(LONG_MAX);
  if (whole <= static_cast<double>(LONG_MIN)) return AppliedDpi::Number(LONG_MIN);
  return AppliedDpi::Number(static_cast<long>(whole));
}

}  // namespace

AppliedDpi AppliedDpiFromValue(const registry::Variant& value) {
  struct Visitor {
    AppliedDpi operator()(std::monostate) const { return AppliedDpi::Missing(); }
    AppliedDpi operator()(std::int16_t n) const { return AppliedDpi::Number(n); }
    AppliedDpi operator()(std::int32_t n) const { return AppliedDpi::Number(n); }
    AppliedDpi operator()(double d) const { return std::isfinite(d) ? FromDouble(d) : AppliedDpi::NotComparable(); }
    AppliedDpi operator()(bool b) const { return AppliedDpi::Number(b ? -1 : 0); }
    AppliedDpi operator()(const std::string& text) const {
      const auto number = LooseNumber(text);
      return number ? FromDouble(*number) : AppliedDpi::NotComparable();
    }
    AppliedDpi operator()(const registry::ByteArray&) const { return AppliedDpi::NotComparable(); }
  };
  return std::visit(Visitor{}, value);
}

AppliedDpi RegistryDisplaySettings::ReadAppliedDpi() {
  auto& shared = registry::cRegistry::Shared();
  auto& api = registry::CurrentRegistryApi();
  // A key left from an earlier read would otherwise be lost open.
  if (shared.KeyHandle != 0) api.CloseKey(shared.KeyHandle);
  shared.KeyHandle = 0;
  api.OpenKeyEx(registry::RootKey(registry::kHKeyCurrentUser), "Control Panel\\Desktop\\WindowMetrics", 0,
                registry::kKeyQueryValue, &shared.KeyHandle);
  shared.ValueKey = "AppliedDPI";
  // When the key did not open, KeyHandle is null and the read gives Default.
  return AppliedDpiFromValue(registry_.Value());
}

}  // namespace platform
