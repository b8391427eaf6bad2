// The reading sheet's window on the offscreen screen: what it shows (faces, the large one first),
// in the desktop's font, and what it writes: PDF, Markdown, plain text and the clipboard.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QTextBrowser>
#include <filesystem>

#include "deck/card_catalogue.h"
#include "view/qt/journal/sheet_window.h"

namespace {

namespace fs = std::filesystem;

// A fixture that gives each test a fresh temporary folder of card faces and a reading with three
// positions, and removes that folder again once the test ends.
class SheetView : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "vv-sheet-view-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer becomes the
    // folder's name; a null result stops the test before anything is made.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
    // Making the large folder also makes "cards", so both sizes have a folder before any face is
    // saved.
    fs::create_directories(folder / "cards" / "large");
    // Card 14's face in both sizes, card 40's in the small size alone; card 2 has none at all.
    Face(deck::CardImageStem(14), 59, "cards");
    Face(deck::CardImageStem(14), 240, "cards/large");
    Face(deck::CardImageStem(40), 59, "cards");
    reading.spread = "The Three-Card Spread";
    reading.question = "Which <b>way</b>?";
    reading.notes = "Left.";
    reading.cards = {{1, "The Past", std::string(deck::CardName(14)), false, false},
                     {2, "The Present", std::string(deck::CardName(40)), true, false},
                     {3, "The Future", std::string(deck::CardName(2)), false, false}};
  }
  void TearDown() override { fs::remove_all(folder); }
  void Face(std::string_view stem, int width, const char* under) {
    // The height keeps the 59 x 73 proportion: a width of 59 gives 73, and a width of 240 gives
    // 17520 / 59, which is 296 in integer division.
    QImage face(width, width * 73 / 59, QImage::Format_RGB32);
    face.fill(Qt::darkBlue);
    ASSERT_TRUE(face.save(QString::fromStdString((folder / under / (std::string(stem) + ".bmp")).string()), "BMP"));
  }
  QString Path(const char* name) const { return QString::fromStdString((folder / name).string()); }
  // A file that cannot be opened reads as an empty array, so a missing file fails the comparisons
  // that follow instead of throwing.
  static QByteArray Contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

  fs::path folder;
  journal::Reading reading;
};

TEST_F(SheetView, ShowsEveryPositionWithItsFaceInTheDesktopsFont) {
  QWidget table;
  view::SheetWindow& window = view::ShowSheet(table, journal::SheetOf(reading, "13/12/2026 10:12"), folder / "cards");
  // A second ShowSheet on the same table widget must hand back the first window rather than make
  // another.
  EXPECT_EQ(&view::ShowSheet(table, journal::SheetOf(reading, "13/12/2026 10:12"), folder / "cards"), &window)
      << "one sheet window, brought forward";
  // The page is compared as plain text, so the question's markup must show as the literal
  // characters it holds.
  const QString text = window.Page()->toPlainText();
  for (const QString part : {"Which <b>way</b>?", "The Three-Card Spread", "13/12/2026 10:12", "1. The Past",
                             "2. The Present", "3. The Future", "reversed", "Left."}) {
    EXPECT_TRUE(text.contains(part)) << part.toStdString();
  }
  for (int c : {14, 40, 2}) {
    EXPECT_TRUE(text.contains(QString::fromStdString(std::string(deck::CardName(c)))));
    // Paragraphs set apart: each is a block of its own.
    const std::string first(deck::MeaningParagraphsOf(c).front());
    // The first paragraph of each card's meaning, trimmed, must stand between line breaks, on a
    // line of its own.
    EXPECT_TRUE(text.contains("\n" + QString::fromStdString(first).trimmed() + "\n")) << c;
  }
  // The large face where there is one, the small one otherwise, none where the folder has none.
  QTextDocument& document = *window.Page()->document();
  // Faces are fetched back as image resources of the document, named by position and image stem.
  const auto face = [&](int position, int c) {
    return document
        .resource(
            QTextDocument::ImageResource,
            QUrl(QString("face:%1/%2").arg(position).arg(QString::fromStdString(std::string(deck::CardImageStem(c))))))
        .value<QImage>();
  };
  EXPECT_EQ(face(1, 14).width(), 240);
  EXPECT_EQ(face(2, 40).width(), 59);
  EXPECT_TRUE(face(3, 2).isNull());
  EXPECT_EQ(document.defaultFont(), QApplication::font());
  EXPECT_EQ(window.Page()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(SheetView, SavesAndCopiesWhatItShows) {
  // Built directly, without ShowSheet, the window gets its cards folder first and is then shown a
  // sheet.
  view::SheetWindow window(folder / "cards");
  window.Show(journal::SheetOf(reading, "13/12/2026 10:12"));
  ASSERT_TRUE(window.SavePdf(Path("reading.pdf")));
  EXPECT_TRUE(Contents(Path("reading.pdf")).startsWith("%PDF-"));
  // The second argument picks the format: true writes Markdown and false plain text, each matched
  // byte for byte against the sheet shown.
  ASSERT_TRUE(window.SaveText(Path("reading.md"), true));
  EXPECT_EQ(Contents(Path("reading.md")).toStdString(), journal::SheetMarkdown(window.Shown()));
  ASSERT_TRUE(window.SaveText(Path("reading.txt"), false));
  EXPECT_EQ(Contents(Path("reading.txt")).toStdString(), journal::SheetPlainText(window.Shown()));
  window.CopyText();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), journal::SheetPlainText(window.Shown()));
  // A path inside a folder that does not exist must make SaveText report failure.
  EXPECT_FALSE(window.SaveText(Path("no such folder/reading.txt"), false));
}

}  // namespace
