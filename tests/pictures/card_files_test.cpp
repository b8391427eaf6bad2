// The picture folder the build writes beside the program: one bitmap per card
// under the stem the catalogue looks it up by, plus the back.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

#include "builtin_probe.h"
#include "deck/card_catalogue.h"

namespace {

const QString kCardsDir = QStringLiteral(VV_CARDS_DIR);

std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

QString FacePath(int card) {
  return QDir(kCardsDir).filePath(QString::fromUtf8(deck::CardImageStem(card).data(),
                                                    static_cast<int>(deck::CardImageStem(card).size())) +
                                  ".bmp");
}

TEST(CardFolder, HoldsExactlyTheBackAndTheFaceOfEveryCatalogueCard) {
  QSet<QString> expected{"Bck.bmp"};
  for (int c = 0; c < deck::kCardCount; ++c) expected.insert(QFileInfo(FacePath(c)).fileName());
  ASSERT_EQ(expected.size(), 79) << "catalogue stems are not unique";

  const QStringList present = QDir(kCardsDir).entryList(QDir::Files | QDir::NoDotAndDotDot);
  EXPECT_EQ(QSet<QString>(present.begin(), present.end()), expected);
}

// Every file must open in any viewer: a plain BITMAPINFOHEADER, 24 bits, no compression.
TEST(CardFolder, EveryFileIsAnUncompressed24BitBitmapOfItsSize) {
  struct Expectation {
    QString path;
    int width, height;
  };
  std::vector<Expectation> files{{QDir(kCardsDir).filePath("Bck.bmp"), 52, 68}};
  for (int c = 0; c < deck::kCardCount; ++c) files.push_back({FacePath(c), 59, 73});

  for (const Expectation& f : files) {
    SCOPED_TRACE(f.path.toStdString());
    QFile file(f.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(LittleEndian(bytes, 2, 4), static_cast<std::uint32_t>(bytes.size()));
    EXPECT_EQ(LittleEndian(bytes, 14, 4), 40u) << "info header size";
    EXPECT_EQ(LittleEndian(bytes, 18, 4), static_cast<std::uint32_t>(f.width));
    EXPECT_EQ(static_cast<std::int32_t>(LittleEndian(bytes, 22, 4)), f.height) << "bottom-up rows";
    EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u) << "compression";
    const QImage image(f.path);
    EXPECT_EQ(image.size(), QSize(f.width, f.height));
  }
}

// Telling two cards apart takes more than a stray pixel or two.
TEST(CardFolder, NoTwoFacesAreAlike) {
  constexpr int kMinimumDifferentPixels = 40;
  std::vector<QImage> faces;
  for (int c = 0; c < deck::kCardCount; ++c) {
    faces.emplace_back(FacePath(c));
    ASSERT_FALSE(faces.back().isNull()) << FacePath(c).toStdString();
    faces.back() = faces.back().convertToFormat(QImage::Format_RGB32);
  }
  for (size_t a = 0; a < faces.size(); ++a) {
    for (size_t b = a + 1; b < faces.size(); ++b) {
      int differing = 0;
      for (int y = 0; y < faces[a].height(); ++y)
        for (int x = 0; x < faces[a].width(); ++x)
          differing += faces[a].pixel(x, y) != faces[b].pixel(x, y);
      EXPECT_GE(differing, kMinimumDifferentPixels)
          << deck::CardImageStem(static_cast<int>(a)) << " vs " << deck::CardImageStem(static_cast<int>(b));
    }
  }
}

// The backs lie in rows both ways up, and the program has the same back built in.
TEST(CardFolder, BackLooksTheSameUpsideDownAndMatchesTheBuiltInBack) {
  const QImage back = QImage(QDir(kCardsDir).filePath("Bck.bmp")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back, back.mirrored(true, true));
  EXPECT_EQ(back, BuiltinPicture("back.png").convertToFormat(QImage::Format_RGB32));
}

}  // namespace
