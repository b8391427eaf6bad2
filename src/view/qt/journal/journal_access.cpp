/*
 * Opens the journal file only when it is first wanted, keeps the reason for any failure as text
 * for the person, and passes each reading on the table to a keeper that writes it. Open drops any
 * journal it held and sets tried_, so Get tries only once; Retry and SetAsideAndStartAfresh open
 * it again, and both emit Changed. Observe raises KeepingFailed once for each run of failures, and
 * a successful write clears failing_ so the next failure is reported again.
 */
#include "view/qt/journal/journal_access.h"

#include <QDateTime>
#include <QLocale>

#include "view/qt/journal/keep_setting.h"

namespace view {

journal::Reading JournalReadingOf(const table::TableReading& onTable) {
  journal::Reading reading;
  reading.spread = onTable.spreadName;
  reading.spreadNumber = onTable.spread;
  for (const table::TableCard& card : onTable.cards)
    reading.cards.push_back({card.position, card.title, card.name, card.reversed, card.placedByHand});
  return reading;
}

// Text that does not parse as an ISO date is shown as it was given.
QString ShownDate(const std::string& utc) {
  QDateTime when = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODate);
  if (!when.isValid()) return QString::fromStdString(utc);
  return QLocale::system().toString(when.toLocalTime(), QLocale::ShortFormat);
}

JournalAccess::JournalAccess(std::optional<std::filesystem::path> file, platform::Settings& settings, QObject* parent)
    : QObject(parent), file_(std::move(file)), settings_(settings), keeping_(KeepingReadings(settings)) {}

void JournalAccess::SetKeeping(bool on) {
  keeping_ = on;
  SetKeepingReadings(settings_, on);
}

bool JournalAccess::Open() {
  tried_ = true;
  // Because the old journal is dropped first, a failed reopen leaves Get returning nullptr.
  journal_.reset();
  if (!file_) {
    problem_ = tr("This computer gives no folder for your own files (no home folder), so readings cannot be kept.");
    return false;
  }
  auto opened = journal::Journal::Open(*file_);
  if (!opened.ok()) {
    problem_ = QString::fromStdString(opened.error);
    return false;
  }
  journal_ = opened.value;
  problem_.clear();
  return true;
}

journal::Journal* JournalAccess::Get() {
  if (!tried_) Open();
  return journal_.get();
}

bool JournalAccess::Retry() {
  const bool opened = Open();
  emit Changed();
  return opened;
}

bool JournalAccess::CanSetAside() const {
  std::error_code ignored;
  // A status check that fails counts as no file, and setting aside needs the journal to be
  // unopened.
  return file_ && !journal_ && std::filesystem::is_regular_file(*file_, ignored);
}

bool JournalAccess::SetAsideAndStartAfresh() {
  if (!CanSetAside()) return false;
  const auto moved = journal::MoveAside(*file_);
  if (!moved.ok()) {
    problem_ = QString::fromStdString(moved.error);
    emit Changed();
    return false;
  }
  return Retry();
}

void JournalAccess::Observe(const table::TableReading& onTable) {
  if (onTable.cards.empty()) {
    // A reset: nothing to write, but the next opened card begins a reading of its own.
    if (journal_) keeper_.Observe(*journal_, onTable.spreadName, onTable.spread, {});
    return;
  }
  if (!keeping_) return;
  journal::Journal* journal = Get();
  if (!journal) {
    if (!failing_) emit KeepingFailed(problem_);
    failing_ = true;
    return;
  }
  const journal::Reading reading = JournalReadingOf(onTable);
  const auto kept = keeper_.Observe(*journal, reading.spread, reading.spreadNumber, reading.cards);
  if (!kept.ok()) {
    if (!failing_) emit KeepingFailed(QString::fromStdString(kept.error));
    failing_ = true;
    return;
  }
  failing_ = false;
  // Changed is emitted only when the keeper reports that it wrote something.
  if (kept.value) emit Changed();
}

}  // namespace view
