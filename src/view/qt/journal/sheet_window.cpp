/*
 * Shows one reading sheet in a window with a read-only text browser, and offers printing, saving
 * as PDF, Markdown or plain text, and copying. Show keeps the window's own copy of the sheet, and
 * every later print, save and copy works from that copy, so Show must come first. Printing and PDF
 * lay the sheet out afresh in a document of their own, while text and Markdown come from the
 * journal's own writers. ShowSheet keeps one such window per parent and reuses it.
 */
#include "view/qt/journal/sheet_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "view/qt/journal/sheet_document.h"

namespace view {
namespace {

enum Kind { kPdf, kMarkdown, kPlain };

QPushButton* Button(const QString& text, const QString& accessible, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(accessible);
  return button;
}

}  // namespace

SheetWindow::SheetWindow(const std::filesystem::path& cardsFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), cardsFolder_(cardsFolder), page_(new QTextBrowser(this)) {
  setObjectName("readingSheet");
  setAccessibleName(tr("Reading sheet"));
  page_->setObjectName("sheetPage");
  page_->setAccessibleName(tr("The reading"));
  // Links are not followed, so a click never replaces the sheet shown in the page.
  page_->setOpenLinks(false);
  // Read with the keyboard too: the caret moves through the text, as a screen reader follows it.
  page_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

  auto* print = Button(tr("&Print..."), tr("Print the reading"), this);
  auto* pdf = Button(tr("Save as P&DF..."), tr("Save the reading as PDF"), this);
  auto* markdown = Button(tr("Save as &Markdown..."), tr("Save the reading as Markdown"), this);
  auto* plain = Button(tr("Save as &text..."), tr("Save the reading as plain text"), this);
  auto* copy = Button(tr("&Copy as text"), tr("Copy the reading as text"), this);
  connect(print, &QPushButton::clicked, this, &SheetWindow::Print);
  connect(pdf, &QPushButton::clicked, this,
          [this] { AskAndSave(tr("Save the reading as PDF"), tr("PDF (*.pdf)"), "pdf", kPdf); });
  connect(markdown, &QPushButton::clicked, this,
          [this] { AskAndSave(tr("Save the reading as Markdown"), tr("Markdown (*.md)"), "md", kMarkdown); });
  connect(plain, &QPushButton::clicked, this,
          [this] { AskAndSave(tr("Save the reading as text"), tr("Text (*.txt)"), "txt", kPlain); });
  connect(copy, &QPushButton::clicked, this, &SheetWindow::CopyText);
  // The platform's cancel key closes the window, and its print key prints just as the Print button
  // does.
  auto* close = new QShortcut(QKeySequence::Cancel, this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  auto* printKey = new QShortcut(QKeySequence::Print, this);
  connect(printKey, &QShortcut::activated, this, &SheetWindow::Print);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {print, pdf, markdown, plain, copy}) buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(page_, 1);
  layout->addLayout(buttons);
  resize(640, 720);
}

void SheetWindow::Show(const journal::Sheet& sheet) {
  // The copy outlives the caller's sheet, and printing and saving read only this copy.
  sheet_ = sheet;
  ShowSheetIn(*page_, sheet_, cardsFolder_);
  setWindowTitle(
      tr("Reading sheet: %1, %2").arg(QString::fromStdString(sheet.spread), QString::fromStdString(sheet.when)));
}

bool SheetWindow::SavePdf(const QString& file) {
  {
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(windowTitle());
    writer.setCreator("Velora's Vudove");
    // A document of its own, whose pages take the paper's width and not the window's.
    QTextDocument document;
    FillSheetDocument(document, sheet_, cardsFolder_);
    document.print(&writer);
  }  // the file is finished when the writer goes
  // The file's size is the only test of success here: a missing or empty file counts as not
  // written.
  return QFileInfo(file).size() > 0;
}

bool SheetWindow::SaveText(const QString& file, bool markdown) {
  const std::string text = markdown ? journal::SheetMarkdown(sheet_) : journal::SheetPlainText(sheet_);
  // QSaveFile writes beside the target and replaces it only on commit. A failed open leaves any
  // earlier file as it was, and a failed write makes commit return false.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(text.data(), static_cast<qint64>(text.size()));
  return out.commit();
}

void SheetWindow::CopyText() {
  QApplication::clipboard()->setText(QString::fromStdString(journal::SheetPlainText(sheet_)));
}

void SheetWindow::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(tr("Print the reading"));
  // A cancelled dialog prints nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  QTextDocument document;
  FillSheetDocument(document, sheet_, cardsFolder_);
  document.print(&printer);
}

QString SheetWindow::SuggestedName(const QString& suffix) const {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // simplified trims the ends and collapses runs of whitespace. The replace then turns every
  // character outside ASCII letters, digits, space and hyphen into a hyphen, so a spread
  // "Past/Future" with when "evening" gives "Past-Future evening" in the documents folder.
  QString name = QString::fromStdString(sheet_.spread + " " + sheet_.when).simplified();
  name.replace(QRegularExpression("[^A-Za-z0-9 -]"), "-");
  return folder + "/" + name + "." + suffix;
}

void SheetWindow::AskAndSave(const QString& caption, const QString& filter, const QString& suffix, int kind) {
  QString file = QFileDialog::getSaveFileName(this, caption, SuggestedName(suffix), filter);
  // An empty name means the dialog was cancelled, so nothing is written or reported.
  if (file.isEmpty()) return;
  // kind holds a Kind value. Anything but kPdf is saved as text, and as Markdown only for
  // kMarkdown.
  const bool saved = kind == kPdf ? SavePdf(file) : SaveText(file, kind == kMarkdown);
  if (!saved) QMessageBox::warning(this, caption, tr("The reading could not be written to \"%1\".").arg(file));
}

SheetWindow& ShowSheet(QWidget& parent, const journal::Sheet& sheet, const std::filesystem::path& cardsFolder) {
  // Only a direct child counts, so a sheet window owned by some widget further down under the
  // parent is not reused.
  auto* window = parent.findChild<SheetWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) {
    window = new SheetWindow(cardsFolder, &parent);
    // Closing destroys the window, so the next call finds none and makes a fresh one.
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->Show(sheet);
  window->show();
  // Brings a reused window in front of others and gives it the keyboard.
  window->raise();
  window->activateWindow();
  return *window;
}

}  // namespace view
