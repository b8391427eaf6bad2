#pragma once

#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"

namespace journal {

// Keeps the reading on the table in the journal as it grows: its first opened card makes an entry,
// cards opened later in the same reading update that entry, and a reading begun after a table
// reset gets an entry of its own.
class Keeper {
 public:
  // What the table shows now: its spread and opened cards. A table with no opened card has been
  // reset (or not opened yet): the next card opened starts a new reading. Writes only when the
  // cards changed since the last call that wrote; answers whether it wrote, or why it could not.
  Result<bool> Observe(Journal& journal, const std::string& spread, int spreadNumber, const std::vector<Card>& cards);
  // The table now shows a kept reading again (laid out anew from the journal): it goes on as that
  // entry, whose cards are now `cards`, rather than as a new one.
  void Adopt(const Reading& kept, const std::vector<Card>& cards);
  // The entry of the reading on the table, empty when there is none yet.
  std::string CurrentId() const { return current_ ? current_->id : std::string(); }

 private:
  // The reading last written, or the one that failed to be, whose id the next write keeps.
  std::optional<Reading> current_;
  bool written_ = false;
};

}  // namespace journal
