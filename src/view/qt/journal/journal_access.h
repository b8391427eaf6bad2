#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "journal/journal.h"
#include "journal/keeper.h"
#include "platform/settings.h"
#include "table/reading_on_table.h"

namespace view {

// The reading on the table as the journal keeps it (no id, date, question or notes yet).
journal::Reading JournalReadingOf(const table::TableReading& onTable);
// A reading's UTC date as this desktop shows dates.
QString ShownDate(const std::string& utc);

// The program's journal: opened when first wanted, kept open, and what went wrong with it in
// words for the person. The table never waits on it: a journal that cannot be used only means that
// readings are not kept.
class JournalAccess : public QObject {
  Q_OBJECT
 public:
  // `file` is missing where the machine gives no folder for the person's data; whether readings
  // are kept is among the person's settings.
  JournalAccess(std::optional<std::filesystem::path> file, platform::Settings& settings, QObject* parent = nullptr);

  // The open journal, or nullptr (Problem() says why). Opening is tried once, and again by Retry.
  journal::Journal* Get();
  bool Retry();
  QString Problem() const { return problem_; }
  // Whether there is a file to move aside: only a file, never a folder or nothing.
  bool CanSetAside() const;
  // Moves the journal that cannot be opened aside and starts a fresh one; only on the person's say.
  bool SetAsideAndStartAfresh();
  const std::optional<std::filesystem::path>& File() const { return file_; }

  // Whether opened readings are kept: the person's setting, read once.
  bool Keeping() const { return keeping_; }
  void SetKeeping(bool on);

  // Keeps the reading on the table, when keeping is on; called after every event of the table.
  void Observe(const table::TableReading& onTable);
  // The table shows a kept reading laid out again: it stays that entry.
  void Adopt(const journal::Reading& kept, const table::TableReading& onTable) {
    keeper_.Adopt(kept, JournalReadingOf(onTable).cards);
  }
  // The journal entry of the reading on the table, empty when none was kept.
  std::string CurrentId() const { return keeper_.CurrentId(); }

  // Something in the journal changed (a reading kept, written elsewhere in the program).
  void Touch() { emit Changed(); }

 signals:
  void Changed();
  // Keeping failed, for the first time since it last worked.
  void KeepingFailed(const QString& why);

 private:
  bool Open();

  std::optional<std::filesystem::path> file_;
  std::shared_ptr<journal::Journal> journal_;
  bool tried_ = false;
  QString problem_;
  journal::Keeper keeper_;
  bool failing_ = false;
  platform::Settings& settings_;
  bool keeping_;
};

}  // namespace view
