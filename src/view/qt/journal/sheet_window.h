#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>

#include "journal/sheet.h"

class QTextBrowser;

namespace view {

// The reading sheet in a window of its own: resizable, scrolled, read by screen readers, and
// printed, saved (PDF, Markdown, plain text) or copied from its buttons.
class SheetWindow : public QWidget {
  Q_OBJECT
 public:
  SheetWindow(const std::filesystem::path& cardsFolder, QWidget* parent = nullptr);
  void Show(const journal::Sheet& sheet);
  const journal::Sheet& Shown() const { return sheet_; }
  QTextBrowser* Page() const { return page_; }

  // Each answers whether the file was written; a file that cannot be written is left unfinished
  // and said so.
  bool SavePdf(const QString& file);
  bool SaveText(const QString& file, bool markdown);
  void CopyText();

 private:
  void Print();
  void AskAndSave(const QString& caption, const QString& filter, const QString& suffix, int kind);
  QString SuggestedName(const QString& suffix) const;

  std::filesystem::path cardsFolder_;
  journal::Sheet sheet_;
  QTextBrowser* page_;
};

// The sheet in the parent's one sheet window, made when first needed and brought forward.
SheetWindow& ShowSheet(QWidget& parent, const journal::Sheet& sheet, const std::filesystem::path& cardsFolder);

}  // namespace view
