#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QTreeView;

namespace view {

class JournalAccess;
class JournalListModel;

// The journal window: the kept readings newest first, searched as one types and filtered by card;
// the selected one's question and notes, written as typed, and its reading sheet. Deleting a
// reading can be undone until the window closes.
class JournalWindow : public QWidget {
  Q_OBJECT
 public:
  JournalWindow(JournalAccess& access, const std::filesystem::path& cardsFolder, QWidget* parent = nullptr);

  // What the buttons do, once any question to the person is answered.
  bool DeleteSelected();
  bool UndoDelete();
  bool DeleteAllReadings();
  bool ExportTo(const QString& file);
  // How many readings were added, or -1 when the file could not be read or is no journal export.
  int ImportFrom(const QString& file);
  void OpenSheet();
  // Shows "Lay it out again", which hands the selected reading to `layOutAgain`.
  void SetLayOutAgain(std::function<void(const journal::Reading&)> layOutAgain);

  QTreeView* List() const { return list_; }
  JournalListModel* Model() const { return model_; }
  // The reading selected, empty when none is.
  std::string SelectedId() const { return selected_; }
  void Select(const std::string& id);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Reload();
  void ShowSelected();
  void ShowInSheet(const journal::Reading& reading);
  void WriteQuestion();
  void WriteNotes();
  void ShowProblem(const QString& why);
  void AskAndDeleteAll();
  void AskAndExport();
  void AskAndImport();
  void AskAndSetAside();

  JournalAccess& access_;
  std::filesystem::path cardsFolder_;
  JournalListModel* model_;
  QLabel* problem_;
  QPushButton* setAside_;
  QPushButton* retry_;
  QLineEdit* search_;
  QComboBox* cardFilter_;
  QTreeView* list_;
  QPushButton* delete_;
  QPushButton* undo_;
  QLineEdit* question_;
  QPlainTextEdit* notes_;
  QTextBrowser* sheet_;
  QPushButton* openSheet_;
  QPushButton* layOutAgain_;
  std::function<void(const journal::Reading&)> layOutAgainTo_;
  QCheckBox* keep_;
  std::string selected_;
  std::optional<journal::Reading> inSheet_;  // what the sheet beside the list shows
  bool filling_ = false;                     // the editors being filled from the journal, not typed into
  std::vector<journal::Reading> deleted_;    // newest last, for undo
};

// The parent's one journal window, made when first needed and brought forward.
JournalWindow& ShowJournalWindow(QWidget& parent, JournalAccess& access, const std::filesystem::path& cardsFolder);

}  // namespace view
