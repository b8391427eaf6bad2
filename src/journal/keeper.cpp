/*
 * Turns successive snapshots of the table into journal writes. Observe either skips the write,
 * continues the held reading under its id, or starts a new one, and then calls Journal::Keep.
 * Adopt replaces the held reading directly. current_ and written_ carry the state between calls.
 */
#include "journal/keeper.h"

#include <algorithm>

namespace journal {
namespace {

// Within one reading cards are only ever added: none goes away or changes without a table reset.
bool Continues(const Reading& kept, int spreadNumber, const std::vector<Card>& cards) {
  if (kept.spreadNumber != spreadNumber) return false;
  return std::all_of(kept.cards.begin(), kept.cards.end(),
                     [&cards](const Card& card) { return std::find(cards.begin(), cards.end(), card) != cards.end(); });
}

}  // namespace

Result<bool> Keeper::Observe(Journal& journal, const std::string& spread, int spreadNumber,
                             const std::vector<Card>& cards) {
  if (cards.empty()) {
    current_.reset();
    return {false, ""};
  }
  // Skips only after a successful write, so a failed Keep is retried with the same id on the next
  // call.
  if (current_ && written_ && current_->cards == cards && current_->spreadNumber == spreadNumber) return {false, ""};
  // For example, a held reading with cards 1 and 2 is continued by a snapshot of cards 1, 2 and 3.
  // A snapshot where card 2 differs starts a new entry.
  if (!current_ || !Continues(*current_, spreadNumber, cards)) {
    current_ = Reading{NewId(), UtcNow(), spread, spreadNumber, {}, "", ""};
  }
  current_->spread = spread;
  current_->cards = cards;
  const Result<Done> kept = journal.Keep(*current_);
  written_ = kept.ok();
  return {kept.ok(), kept.error};
}

void Keeper::Adopt(const Reading& kept, const std::vector<Card>& cards) {
  current_ = kept;
  current_->cards = cards;
  written_ = true;
}

}  // namespace journal
