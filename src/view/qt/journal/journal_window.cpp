/*
 * Builds the journal window around a JournalListModel. The search text and card filter make a
 * query, and Reload hands that query to the model together with whatever journal JournalAccess
 * currently gives. The selected reading fills the question and notes editors and the sheet
 * preview, and edits go straight to the journal and into the model's row without a reload. Deletes
 * keep the removed readings in deleted_, so that UndoDelete can restore them newest first until
 * the window closes. When the journal cannot be used, the problem row says why and offers to retry
 * or to set the file aside. access_'s Changed signal reloads the list.
 */
#include "view/qt/journal/journal_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

#include "deck/card_catalogue.h"
#include "journal/sheet.h"
#include "view/qt/journal/journal_access.h"
#include "view/qt/journal/journal_list_model.h"
#include "view/qt/journal/sheet_document.h"
#include "view/qt/journal/sheet_window.h"

namespace view {
namespace {

QPushButton* Button(const QString& text, const QString& accessible, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(accessible);
  return button;
}

QLabel* Buddy(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

JournalWindow::JournalWindow(JournalAccess& access, const std::filesystem::path& cardsFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      access_(access),
      cardsFolder_(cardsFolder),
      model_(new JournalListModel(this)),
      problem_(new QLabel(this)),
      setAside_(Button(tr("Set the file &aside and start a new journal..."),
                       tr("Set the journal file aside and start a new journal"), this)),
      retry_(Button(tr("T&ry again"), tr("Try to open the journal again"), this)),
      search_(new QLineEdit(this)),
      cardFilter_(new QComboBox(this)),
      list_(new QTreeView(this)),
      delete_(Button(tr("&Delete"), tr("Delete the selected reading"), this)),
      undo_(Button(tr("&Undo delete"), tr("Undo the last delete"), this)),
      question_(new QLineEdit(this)),
      notes_(new QPlainTextEdit(this)),
      sheet_(new QTextBrowser(this)),
      openSheet_(Button(tr("Reading &sheet..."), tr("Open the reading sheet, to print or save it"), this)),
      layOutAgain_(Button(tr("La&y it out again"), tr("Lay the reading out on the table again"), this)),
      keep_(new QCheckBox(tr("&Keep every opened reading"), this)) {
  setObjectName("journalWindow");
  setWindowTitle(tr("Journal of readings"));
  setAccessibleName(tr("Journal of readings"));

  problem_->setObjectName("journalProblem");
  problem_->setWordWrap(true);
  problem_->setTextFormat(Qt::PlainText);
  problem_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  connect(setAside_, &QPushButton::clicked, this, &JournalWindow::AskAndSetAside);
  // Retrying is left to access_. Its Changed signal, connected below, brings the list back when
  // the journal opens.
  connect(retry_, &QPushButton::clicked, this, [this] { access_.Retry(); });

  search_->setObjectName("journalSearch");
  search_->setAccessibleName(tr("Search"));
  search_->setPlaceholderText(tr("Cards, spreads, questions and notes"));
  search_->setClearButtonEnabled(true);
  // Every keystroke reloads from the first page. Reload keeps the selected reading selected if it
  // still matches.
  connect(search_, &QLineEdit::textChanged, this, &JournalWindow::Reload);

  cardFilter_->setObjectName("journalCardFilter");
  cardFilter_->setAccessibleName(tr("Only readings with the card"));
  // The empty data means no card filter. Each other item carries the card's name, which Reload
  // passes to the query unchanged.
  cardFilter_->addItem(tr("Any card"), QString());
  for (int c = 0; c < deck::kCardCount; ++c) {
    const QString name = QString::fromStdString(std::string(deck::CardName(c)));
    cardFilter_->addItem(name, name);
  }
  connect(cardFilter_, &QComboBox::currentIndexChanged, this, &JournalWindow::Reload);

  list_->setObjectName("journalList");
  list_->setAccessibleName(tr("Readings, newest first"));
  list_->setModel(model_);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->header()->setStretchLastSection(true);
  // selected_ follows the current row by id, not by row number, because rows shift when the list
  // reloads or a reading is deleted.
  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
    selected_ = now.isValid() ? model_->ReadingAt(now.row()).id : std::string();
    ShowSelected();
  });
  connect(list_, &QTreeView::activated, this, &JournalWindow::OpenSheet);

  auto* deleteAll = Button(tr("Delete a&ll..."), tr("Delete every reading"), this);
  auto* exportAll = Button(tr("&Export..."), tr("Export the journal to a JSON file"), this);
  auto* import = Button(tr("&Import..."), tr("Import readings from a JSON file"), this);
  connect(delete_, &QPushButton::clicked, this, &JournalWindow::DeleteSelected);
  connect(undo_, &QPushButton::clicked, this, &JournalWindow::UndoDelete);
  connect(deleteAll, &QPushButton::clicked, this, &JournalWindow::AskAndDeleteAll);
  connect(exportAll, &QPushButton::clicked, this, &JournalWindow::AskAndExport);
  connect(import, &QPushButton::clicked, this, &JournalWindow::AskAndImport);
  undo_->setEnabled(false);

  question_->setObjectName("journalQuestion");
  question_->setAccessibleName(tr("Question"));
  question_->setPlaceholderText(tr("What did you ask?"));
  connect(question_, &QLineEdit::textEdited, this, &JournalWindow::WriteQuestion);
  notes_->setObjectName("journalNotes");
  notes_->setAccessibleName(tr("Notes"));
  notes_->setPlaceholderText(tr("What came of it?"));
  notes_->setTabChangesFocus(true);
  connect(notes_, &QPlainTextEdit::textChanged, this, &JournalWindow::WriteNotes);
  sheet_->setObjectName("journalSheet");
  sheet_->setAccessibleName(tr("Reading sheet"));
  sheet_->setOpenLinks(false);
  sheet_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  connect(openSheet_, &QPushButton::clicked, this, &JournalWindow::OpenSheet);
  layOutAgain_->setVisible(false);
  connect(layOutAgain_, &QPushButton::clicked, this, [this] {
    // The row is looked up again at the click, in case the list has reloaded since the selection.
    // Nothing happens until SetLayOutAgain has given a target.
    const int row = model_->RowOf(selected_);
    if (row >= 0 && layOutAgainTo_) layOutAgainTo_(model_->ReadingAt(row));
  });

  keep_->setObjectName("journalKeep");
  // The box shows access_'s setting as it is when the window is built, and toggling it writes
  // through access_.
  keep_->setChecked(access_.Keeping());
  connect(keep_, &QCheckBox::toggled, this, [this](bool on) { access_.SetKeeping(on); });

  // Left: finding a reading; right: the one found.
  auto* left = new QWidget(this);
  auto* finding = new QFormLayout;
  finding->addRow(Buddy(tr("Searc&h:"), search_, left), search_);
  finding->addRow(Buddy(tr("&Card:"), cardFilter_, left), cardFilter_);
  auto* listButtons = new QHBoxLayout;
  for (QWidget* button :
       {static_cast<QWidget*>(delete_), static_cast<QWidget*>(undo_), static_cast<QWidget*>(deleteAll)})
    listButtons->addWidget(button);
  listButtons->addStretch();
  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(exportAll);
  fileButtons->addWidget(import);
  fileButtons->addStretch();
  fileButtons->addWidget(keep_);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addLayout(finding);
  leftLayout->addWidget(list_, 1);
  leftLayout->addLayout(listButtons);
  leftLayout->addLayout(fileButtons);

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(Buddy(tr("&Question:"), question_, right));
  rightLayout->addWidget(question_);
  rightLayout->addWidget(Buddy(tr("&Notes:"), notes_, right));
  rightLayout->addWidget(notes_, 1);
  rightLayout->addWidget(sheet_, 3);
  auto* readingButtons = new QHBoxLayout;
  readingButtons->addWidget(openSheet_);
  readingButtons->addWidget(layOutAgain_);
  readingButtons->addStretch();
  rightLayout->addLayout(readingButtons);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(right);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  auto* problemRow = new QHBoxLayout;
  problemRow->addWidget(problem_, 1);
  problemRow->addWidget(retry_);
  problemRow->addWidget(setAside_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(problemRow);
  layout->addWidget(splitter, 1);

  setTabOrder(search_, cardFilter_);
  setTabOrder(cardFilter_, list_);
  setTabOrder(list_, question_);
  setTabOrder(question_, notes_);
  setTabOrder(notes_, sheet_);

  // A shortcut given a widget fires only while that widget has focus. Delete and Undo are bound to
  // the list, so in the search box or the notes they edit text instead of deleting readings.
  const auto shortcut = [this](const QKeySequence& keys, auto slot, QWidget* on = nullptr) {
    auto* key = new QShortcut(keys, on ? on : this);
    if (on) key->setContext(Qt::WidgetShortcut);
    connect(key, &QShortcut::activated, this, slot);
  };
  shortcut(QKeySequence::Find, [this] { search_->setFocus(Qt::ShortcutFocusReason); });
  shortcut(
      QKeySequence::Undo, [this] { UndoDelete(); }, list_);
  shortcut(
      QKeySequence::Delete, [this] { DeleteSelected(); }, list_);
  shortcut(QKeySequence::Cancel, [this] { close(); });

  // The list reloads whenever access_ reports a change, for instance when a retry opens the
  // journal or a newly kept reading arrives.
  connect(&access_, &JournalAccess::Changed, this, &JournalWindow::Reload);
  resize(1000, 640);
  // The list is filled before the columns are sized, so the sizes fit the first page of readings.
  Reload();
  // Dates and spreads whole; the question and the cards share what is left.
  list_->resizeColumnToContents(JournalListModel::kDate);
  list_->resizeColumnToContents(JournalListModel::kSpread);
}

void JournalWindow::Reload() {
  journal::Query query;
  query.text = search_->text().toStdString();
  query.card = cardFilter_->currentData().toString().toStdString();
  // This is null while the journal cannot be used. Show then lists nothing, and the problem shown
  // is access_'s rather than the model's.
  journal::Journal* journal = access_.Get();
  // The list starting afresh lets its selection go: the reading selected stays selected if listed.
  const std::string keep = selected_;
  const QString why = model_->Show(journal, query);
  ShowProblem(journal ? why : access_.Problem());
  // Falls back to the newest row when nothing was selected or the selected reading no longer
  // matches, and an empty list selects nothing. For example, filtering by a card the selected
  // reading lacks moves the selection to the newest reading with that card.
  Select(keep.empty() || model_->RowOf(keep) < 0 ? (model_->rowCount() ? model_->ReadingAt(0).id : "") : keep);
  ShowSelected();
}

void JournalWindow::Select(const std::string& id) {
  const int row = model_->RowOf(id);
  if (row < 0) {
    list_->selectionModel()->clearSelection();
    // Clearing the current index emits currentRowChanged with an invalid index, which empties
    // selected_ and the editors through the handler above.
    list_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::Clear);
    selected_.clear();
    return;
  }
  list_->selectionModel()->setCurrentIndex(model_->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // The currentRowChanged handler has usually set selected_ already. Setting it here covers a row
  // that was already current, for which no signal comes.
  selected_ = id;
}

void JournalWindow::ShowSelected() {
  const int row = model_->RowOf(selected_);
  const bool any = row >= 0;
  // filling_ keeps WriteQuestion and WriteNotes from writing the loaded text back to the journal,
  // because setPlainText fires textChanged.
  filling_ = true;
  if (any) {
    const journal::Reading& reading = model_->ReadingAt(row);
    // An editor whose text already matches is left alone, so its cursor and undo history stay put
    // when the same reading is shown again after a reload.
    if (question_->text().toStdString() != reading.question)
      question_->setText(QString::fromStdString(reading.question));
    if (notes_->toPlainText().toStdString() != reading.notes)
      notes_->setPlainText(QString::fromStdString(reading.notes));
    ShowInSheet(reading);
  } else {
    question_->clear();
    notes_->clear();
    sheet_->clear();
    inSheet_.reset();
  }
  filling_ = false;
  for (QWidget* needsOne :
       {static_cast<QWidget*>(question_), static_cast<QWidget*>(notes_), static_cast<QWidget*>(openSheet_),
        static_cast<QWidget*>(layOutAgain_), static_cast<QWidget*>(delete_)})
    needsOne->setEnabled(any);
}

// Laid out again only when it changed: a search that keeps the same reading selected answers
// without it.
void JournalWindow::ShowInSheet(const journal::Reading& reading) {
  // Relies on Reading comparing equal by value, so an edited question or note does lay the sheet
  // out again.
  if (inSheet_ == reading) return;
  inSheet_ = reading;
  ShowSheetIn(*sheet_, journal::SheetOf(reading, ShownDate(reading.when).toStdString()), cardsFolder_,
              kPreviewFaceWidth);
}

void JournalWindow::WriteQuestion() {
  journal::Journal* journal = access_.Get();
  const int row = model_->RowOf(selected_);
  // A fill in progress, a missing journal or no selected row each return before anything is
  // written.
  if (filling_ || !journal || row < 0) return;
  journal::Reading reading = model_->ReadingAt(row);
  reading.question = question_->text().toStdString();
  const auto written = journal->SetQuestion(reading.id, reading.question);
  // A failed write shows the journal's error. The model and sheet keep the old text, while the
  // editor keeps what was typed.
  if (!written.ok()) return ShowProblem(QString::fromStdString(written.error));
  // The row and the sheet are updated in place rather than reloaded, so the list and its selection
  // do not move while someone types.
  model_->Update(reading);
  ShowInSheet(reading);
}

void JournalWindow::WriteNotes() {
  journal::Journal* journal = access_.Get();
  const int row = model_->RowOf(selected_);
  if (filling_ || !journal || row < 0) return;
  journal::Reading reading = model_->ReadingAt(row);
  reading.notes = notes_->toPlainText().toStdString();
  const auto written = journal->SetNotes(reading.id, reading.notes);
  if (!written.ok()) return ShowProblem(QString::fromStdString(written.error));
  model_->Update(reading);
  ShowInSheet(reading);
}

void JournalWindow::ShowProblem(const QString& why) {
  // An empty reason hides the row. Any other reason is shown with the note that the table still
  // works.
  problem_->setText(why.isEmpty()
                        ? QString()
                        : tr("%1 Readings are not kept until this is put right; the table works as always.").arg(why));
  problem_->setVisible(!why.isEmpty());
  // Retry is offered only when a journal file is named but no journal is open.
  retry_->setVisible(!access_.Get() && access_.File().has_value());
  setAside_->setVisible(access_.CanSetAside());
}

bool JournalWindow::DeleteSelected() {
  journal::Journal* journal = access_.Get();
  const int row = model_->RowOf(selected_);
  if (!journal || row < 0) return false;
  const auto removed = journal->Delete(selected_);
  if (!removed.ok()) {
    ShowProblem(QString::fromStdString(removed.error));
    return false;
  }
  // The reading the journal handed back is stacked for UndoDelete, which restores the last one
  // first.
  deleted_.push_back(removed.value);
  undo_->setEnabled(true);
  // The reading after it takes its place, or the one before when it was the last.
  const int next = row + 1 < model_->rowCount() ? row + 1 : row - 1;
  selected_ = next >= 0 ? model_->ReadingAt(next).id : std::string();
  Reload();
  return true;
}

bool JournalWindow::UndoDelete() {
  journal::Journal* journal = access_.Get();
  if (!journal || deleted_.empty()) return false;
  const auto restored = journal->Restore(deleted_.back());
  if (!restored.ok()) {
    ShowProblem(QString::fromStdString(restored.error));
    return false;
  }
  // The restored reading becomes the selection, so the reload shows it if it matches the search.
  selected_ = deleted_.back().id;
  deleted_.pop_back();
  undo_->setEnabled(!deleted_.empty());
  Reload();
  return true;
}

bool JournalWindow::DeleteAllReadings() {
  journal::Journal* journal = access_.Get();
  if (!journal) return false;
  const auto emptied = journal->DeleteAll();
  // The undo stack is emptied whether or not DeleteAll succeeded, and the list reloads to show
  // what is left.
  if (!emptied.ok()) ShowProblem(QString::fromStdString(emptied.error));
  deleted_.clear();
  undo_->setEnabled(false);
  Reload();
  return emptied.ok();
}

bool JournalWindow::ExportTo(const QString& file) {
  journal::Journal* journal = access_.Get();
  if (!journal) return false;
  const auto json = journal->ExportJson();
  // Export failures answer only false; AskAndExport gives the file name, not the cause.
  if (!json.ok()) return false;
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves an existing file as it was.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(json.value.data(), static_cast<qint64>(json.value.size()));
  return out.commit();
}

int JournalWindow::ImportFrom(const QString& file) {
  journal::Journal* journal = access_.Get();
  QFile in(file);
  // Answers -1 both when no journal is open and when the file cannot be opened.
  if (!journal || !in.open(QIODevice::ReadOnly)) return -1;
  const QByteArray json = in.readAll();
  const auto added = journal->ImportJson(json.toStdString());
  // Reloads whether or not the import succeeded, so that any readings it did add are listed.
  Reload();
  return added.ok() ? added.value : -1;
}

void JournalWindow::OpenSheet() {
  const int row = model_->RowOf(selected_);
  if (row < 0) return;
  const journal::Reading& reading = model_->ReadingAt(row);
  ShowSheet(*this, journal::SheetOf(reading, ShownDate(reading.when).toStdString()), cardsFolder_);
}

void JournalWindow::SetLayOutAgain(std::function<void(const journal::Reading&)> layOutAgain) {
  layOutAgainTo_ = std::move(layOutAgain);
  layOutAgain_->setVisible(static_cast<bool>(layOutAgainTo_));
}

void JournalWindow::AskAndDeleteAll() {
  journal::Journal* journal = access_.Get();
  // With no journal, the count defaults to a successful zero, and no question is asked.
  const auto count = journal ? journal->Count() : journal::Result<int>{0, ""};
  if (!journal || !count.ok() || count.value == 0) return;
  const auto answer = QMessageBox::question(
      this, tr("Delete every reading"),
      tr("Delete all %n readings in the journal, with their questions and notes? This cannot be undone.", "",
         count.value),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  // No is the default button, so pressing Enter does not delete anything.
  if (answer == QMessageBox::Yes) DeleteAllReadings();
}

void JournalWindow::AskAndExport() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString file =
      QFileDialog::getSaveFileName(this, tr("Export the journal"), folder + "/journal.json", tr("JSON (*.json)"));
  if (file.isEmpty()) return;
  if (!ExportTo(file))
    QMessageBox::warning(this, tr("Export the journal"), tr("\"%1\" could not be written.").arg(file));
}

void JournalWindow::AskAndImport() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString file = QFileDialog::getOpenFileName(this, tr("Import readings"), folder, tr("JSON (*.json)"));
  if (file.isEmpty()) return;
  const int added = ImportFrom(file);
  if (added < 0) {
    QMessageBox::warning(this, tr("Import readings"), tr("\"%1\" could not be read as a journal export.").arg(file));
  } else {
    QMessageBox::information(this, tr("Import readings"),
                             tr("%n readings added; those already in the journal were left as they are.", "", added));
  }
}

void JournalWindow::AskAndSetAside() {
  // Converts the path's bytes to text with the local file name encoding. When no file is named the
  // message shows empty quotes.
  const QString file = access_.File() ? QFile::decodeName(access_.File()->c_str()) : QString();
  const auto answer = QMessageBox::question(
      this, tr("Start a new journal"),
      tr("The journal \"%1\" will be renamed, not deleted: it stays beside the new journal under a dated name, "
         "so that nothing in it is lost. Start a new journal?")
          .arg(file),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer == QMessageBox::Yes) access_.SetAsideAndStartAfresh();
}

void JournalWindow::closeEvent(QCloseEvent* event) {
  // Undo lasts as long as the window.
  deleted_.clear();
  undo_->setEnabled(false);
  QWidget::closeEvent(event);
}

JournalWindow& ShowJournalWindow(QWidget& parent, JournalAccess& access, const std::filesystem::path& cardsFolder) {
  // Only a direct child of the parent is found, which gives one window per parent.
  // WA_DeleteOnClose destroys the window on close, so the next call builds a fresh one with an
  // empty undo stack.
  auto* window = parent.findChild<JournalWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) {
    window = new JournalWindow(access, cardsFolder, &parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

}  // namespace view
