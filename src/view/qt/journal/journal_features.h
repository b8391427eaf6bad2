#pragma once

#include <QObject>
#include <filesystem>
#include <optional>

#include "view/qt/journal/journal_access.h"

namespace table {
class frmReading;
}

namespace view {

class FormView;

// The journal beside the reading window: every opened reading kept as the table changes, Ctrl+J
// for the journal window and Ctrl+R for the sheet of the reading on the table. A journal that
// cannot be used says why once, and the table goes on as always.
class JournalFeatures : public QObject {
  Q_OBJECT
 public:
  JournalFeatures(FormView& window, table::frmReading& form, std::optional<std::filesystem::path> file);
  JournalAccess& Access() { return access_; }

 public slots:
  void OpenJournalWindow();
  void OpenSheetOfTable();

 private:
  void SayKeepingFailed(const QString& why);

  FormView& window_;
  table::frmReading& form_;
  JournalAccess access_;
};

}  // namespace view
