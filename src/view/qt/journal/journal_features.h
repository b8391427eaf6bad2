#pragma once

#include <QObject>
#include <filesystem>
#include <optional>

#include "view/qt/journal/journal_access.h"
#include "view/qt/journal/lay_out_again.h"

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
  JournalFeatures(FormView& window, table::frmReading& form, std::optional<std::filesystem::path> file,
                  platform::Settings& settings);
  // The journal window goes first: it writes to the journal this holds.
  ~JournalFeatures() override;
  JournalAccess& Access() { return access_; }
  // Lays a kept reading out on the table again; the table goes on keeping it as the same entry.
  void LayOutAgain(const journal::Reading& reading);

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
