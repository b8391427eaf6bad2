/*
 * Builds the HTML of a reading sheet and loads it into a QTextDocument, with each card's face
 * attached as an image resource under a name of its own. FillSheetDocument escapes every text
 * taken from the sheet and finds each face in the cards folder through FaceOf. It collects the
 * faces while the HTML grows, adds them only after setHtml, then has the layout redone.
 * ShowSheetIn fills the document behind a QTextEdit and scrolls it back to the top.
 */
#include "view/qt/journal/sheet_document.h"

#include <QFile>
#include <QImage>
#include <QUrl>
#include <algorithm>
#include <utility>
#include <vector>

namespace view {
namespace {

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Line breaks in the person's own words kept, as they were typed.
QString HtmlLines(const std::string& text) { return Html(text).replace('\n', "<br>"); }

// Tries the large face before the ordinary one and returns the first file that decodes. An empty
// stem, or neither file decoding, gives a null image, and the card is then shown without a picture
// cell.
QImage FaceOf(const std::string& stem, const std::filesystem::path& cardsFolder) {
  if (stem.empty()) return {};
  for (const auto& file : {cardsFolder / "large" / (stem + ".bmp"), cardsFolder / (stem + ".bmp")}) {
    QImage face(QFile::decodeName(file.c_str()));
    if (!face.isNull()) return face;
  }
  return {};
}

}  // namespace

void FillSheetDocument(QTextDocument& document, const journal::Sheet& sheet, const std::filesystem::path& cardsFolder,
                       int largestFace) {
  QString html;
  std::vector<std::pair<QUrl, QImage>> faces;
  // The question heads the sheet; without one, the spread does.
  html += "<h1>" + (sheet.question.empty() ? Html(sheet.spread) : HtmlLines(sheet.question)) + "</h1><p>";
  if (!sheet.question.empty()) html += QObject::tr("Spread: %1").arg(Html(sheet.spread)) + "<br>";
  html += QObject::tr("Date: %1").arg(Html(sheet.when)) + "</p>";
  if (sheet.cards.empty()) html += "<p>" + QObject::tr("No card has been opened yet.") + "</p>";
  for (const journal::SheetCard& card : sheet.cards) {
    html += "<h2>" + QString::number(card.position) + ". " + Html(card.title) + "</h2>";
    html += "<table cellspacing=\"0\" cellpadding=\"6\"><tr>";
    const QImage face = FaceOf(card.faceStem, cardsFolder);
    if (!face.isNull()) {
      // The position in the name keeps two positions that hold the same card apart as resources.
      const QUrl name(QString("face:%1/%2").arg(card.position).arg(QString::fromStdString(card.faceStem)));
      faces.emplace_back(name, face);
      // Faces are only ever scaled down. A face 400 wide and 600 high with largestFace 240 gets
      // width 240 and height 600*240/400 = 360, while a face 200 wide keeps its own size. The
      // width is nonzero here because the image is not null.
      const int width = std::min(face.width(), largestFace);
      html += QString("<td valign=\"top\"><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"></td>")
                  .arg(name.toString())
                  .arg(width)
                  .arg(face.height() * width / face.width())
                  .arg(Html(card.name));
    }
    html += "<td valign=\"top\"><p><b>" + Html(card.name) + "</b><br>" + Html(card.orientation) +
            (card.placedByHand ? ", " + QObject::tr("placed by hand") : QString()) + "</p></td></tr></table>";
    // Paragraphs are escaped but their line breaks are not kept, unlike those in the question and
    // the notes.
    for (const std::string& paragraph : card.paragraphs) html += "<p>" + Html(paragraph) + "</p>";
  }
  if (!sheet.notes.empty()) html += "<h2>" + QObject::tr("Notes") + "</h2><p>" + HtmlLines(sheet.notes) + "</p>";
  document.setHtml(html);
  // Set after the text, which starts the document afresh, and before it is laid out.
  for (const auto& [name, face] : faces) document.addResource(QTextDocument::ImageResource, name, face);
  // Has the whole text laid out again, so the image placeholders pick up the resources added just
  // above.
  document.markContentsDirty(0, document.characterCount());
}

}  // namespace view

namespace view {

void ShowSheetIn(QTextEdit& page, const journal::Sheet& sheet, const std::filesystem::path& cardsFolder,
                 int largestFace) {
  FillSheetDocument(*page.document(), sheet, cardsFolder, largestFace);
  page.moveCursor(QTextCursor::Start);
  page.ensureCursorVisible();
}

}  // namespace view
