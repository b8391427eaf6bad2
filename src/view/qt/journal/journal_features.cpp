/*
 * Joins the journal to the reading window. After every Sync, the reading on the table goes to
 * JournalAccess. Ctrl+J opens the journal window and Ctrl+R opens a sheet of the table. A kept
 * reading chosen in the journal window is laid out on the form again and adopted as the current
 * entry. A first failure to keep a reading is shown in a box that leaves the table usable.
 */
#include "view/qt/journal/journal_features.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "journal/sheet.h"
#include "table/form.h"
#include "view/qt/form_view.h"
#include "view/qt/journal/journal_window.h"
#include "view/qt/journal/sheet_window.h"

namespace view {

JournalFeatures::JournalFeatures(FormView& window, table::frmReading& form, std::optional<std::filesystem::path> file,
                                 platform::Settings& settings)
    : window_(window), form_(form), access_(std::move(file), settings, this) {
  connect(&window_, &FormView::Synced, this, [this] { access_.Observe(form_.ReadingOnTable()); });
  connect(&access_, &JournalAccess::KeepingFailed, this, &JournalFeatures::SayKeepingFailed);
  auto* journalKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), &window_);
  connect(journalKey, &QShortcut::activated, this, &JournalFeatures::OpenJournalWindow);
  auto* sheetKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &window_);
  connect(sheetKey, &QShortcut::activated, this, &JournalFeatures::OpenSheetOfTable);
}

// Deletes the journal window if it is a direct child of the reading window; when none was opened,
// findChild gives nullptr and the delete does nothing.
JournalFeatures::~JournalFeatures() { delete window_.findChild<JournalWindow*>(QString(), Qt::FindDirectChildrenOnly); }

void JournalFeatures::OpenJournalWindow() {
  JournalWindow& journal = ShowJournalWindow(window_, access_, form_.PictureFolder());
  journal.SetLayOutAgain([this](const journal::Reading& reading) { LayOutAgain(reading); });
}

void JournalFeatures::LayOutAgain(const journal::Reading& reading) {
  // A result of zero means nothing was laid out, so the entry is not adopted and the window is not
  // brought forward.
  if (view::LayOutAgain(form_, reading) == 0) return;
  access_.Adopt(reading, form_.ReadingOnTable());
  window_.Sync();
  window_.raise();
  window_.activateWindow();
}

void JournalFeatures::OpenSheetOfTable() {
  // The entry kept for it brings the question and notes written since.
  journal::Reading reading = JournalReadingOf(form_.ReadingOnTable());
  reading.when = journal::UtcNow();
  const std::string id = access_.CurrentId();
  // The entry is looked up only when the journal is open, there is a current id and the table
  // holds cards; otherwise the sheet keeps the current time and has no question or notes.
  if (journal::Journal* journal = access_.Get(); journal && !id.empty() && !reading.cards.empty()) {
    if (auto kept = journal->Find(id); kept.ok() && kept.value) {
      reading.when = kept.value->when;
      reading.question = kept.value->question;
      reading.notes = kept.value->notes;
    }
  }
  ShowSheet(window_, journal::SheetOf(reading, ShownDate(reading.when).toStdString()), form_.PictureFolder());
}

void JournalFeatures::SayKeepingFailed(const QString& why) {
  auto* box = new QMessageBox(QMessageBox::Warning, tr("The reading is not kept"),
                              tr("This reading cannot be kept in the journal."), QMessageBox::Close, &window_);
  box->setInformativeText(why + "\n\n" +
                          tr("The table works as always. The journal window (Ctrl+J) shows what can be done."));
  box->setAttribute(Qt::WA_DeleteOnClose);
  auto* journal = box->addButton(tr("Open the &journal"), QMessageBox::ActionRole);
  connect(journal, &QPushButton::clicked, this, &JournalFeatures::OpenJournalWindow);
  // Not modal: the reading goes on underneath.
  box->setWindowModality(Qt::NonModal);
  box->show();
}

}  // namespace view
