// Setting a journal that cannot be opened aside, which only the person's say-so starts.
#include "journal/errors.h"
#include "journal/journal.h"
#include "journal/utc_text.h"

namespace journal {

Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  // Names built on the path itself, which holds any letters the system allows.
  const auto with = [](fs::path name, const std::string& ending) { return name += ending; };
  const fs::path stem = with(file, ".damaged-" + UtcText("%Y%m%dT%H%M%SZ"));
  // Never onto an earlier one set aside in the same second.
  fs::path aside = stem;
  std::error_code error;
  for (int n = 2; fs::exists(aside, error) || fs::exists(with(aside, "-wal"), error); ++n)
    aside = with(stem, "-" + std::to_string(n));
  fs::rename(file, aside, error);
  if (error) return {{}, "The journal \"" + Shown(file) + "\" could not be moved aside: " + error.message() + "."};
  // The WAL holds changes of the file it sits beside, and the index describes that WAL: both go
  // with it, or a fresh journal would take them for its own.
  for (const char* companion : {"-wal", "-shm"}) {
    if (fs::exists(with(file, companion), error)) fs::rename(with(file, companion), with(aside, companion), error);
  }
  return {aside, ""};
}

}  // namespace journal
