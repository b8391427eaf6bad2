// The picture folder the build writes beside the program: one bitmap per card
// under the stem the catalogue looks it up by, plus the back, and the large set
// of the faces for the close-up in large/.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "builtin_probe.h"
#include "deck/card_catalogue.h"

namespace {

const QString kCardsDir = QStringLiteral(VV_CARDS_DIR);
const QString kLargeDir = QStringLiteral(VV_CARDS_DIR "/large");
constexpr int kLargeZoom = 4;

std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

QString FaceName(int card) {
  return QString::fromUtf8(deck::CardImageStem(card).data(), static_cast<int>(deck::CardImageStem(card).size())) +
         ".bmp";
}

QString FacePath(int card) { return QDir(kCardsDir).filePath(FaceName(card)); }
QString LargeFacePath(int card) { return QDir(kLargeDir).filePath(FaceName(card)); }

std::vector<QImage> LoadFaces(QString (*path)(int)) {
  std::vector<QImage> faces;
  for (int c = 0; c < deck::kCardCount; ++c) {
    faces.emplace_back(path(c));
    EXPECT_FALSE(faces.back().isNull()) << path(c).toStdString();
    faces.back() = faces.back().convertToFormat(QImage::Format_RGB32);
  }
  return faces;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) differing += rowA[x] != rowB[x];
  }
  return differing;
}

TEST(CardFolder, HoldsExactlyTheBackAndTheFaceOfEveryCatalogueCard) {
  QSet<QString> expected{"Bck.bmp"};
  for (int c = 0; c < deck::kCardCount; ++c) expected.insert(QFileInfo(FacePath(c)).fileName());
  ASSERT_EQ(expected.size(), 79) << "catalogue stems are not unique";

  const QStringList present = QDir(kCardsDir).entryList(QDir::Files | QDir::NoDotAndDotDot);
  EXPECT_EQ(QSet<QString>(present.begin(), present.end()), expected);

  expected.remove("Bck.bmp");
  const QStringList large = QDir(kLargeDir).entryList(QDir::Files | QDir::NoDotAndDotDot);
  EXPECT_EQ(QSet<QString>(large.begin(), large.end()), expected) << "the large set holds the faces only";
}

// Every file must open in any viewer: a plain BITMAPINFOHEADER, 24 bits, no compression.
TEST(CardFolder, EveryFileIsAnUncompressed24BitBitmapOfItsSize) {
  struct Expectation {
    QString path;
    int width, height;
  };
  std::vector<Expectation> files{{QDir(kCardsDir).filePath("Bck.bmp"), 52, 68}};
  for (int c = 0; c < deck::kCardCount; ++c) files.push_back({FacePath(c), 59, 73});
  for (int c = 0; c < deck::kCardCount; ++c) files.push_back({LargeFacePath(c), 59 * kLargeZoom, 73 * kLargeZoom});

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

// Telling two cards apart takes more than a stray pixel or two, at either size.
TEST(CardFolder, NoTwoFacesAreAlike) {
  constexpr int kMinimumDifferentPixels = 40;
  const std::vector<QImage> small = LoadFaces(FacePath), large = LoadFaces(LargeFacePath);
  for (size_t a = 0; a < small.size(); ++a) {
    for (size_t b = a + 1; b < small.size(); ++b) {
      SCOPED_TRACE(std::string(deck::CardImageStem(static_cast<int>(a))) + " vs " +
                   std::string(deck::CardImageStem(static_cast<int>(b))));
      EXPECT_GE(DifferingPixels(small[a], small[b]), kMinimumDifferentPixels);
      EXPECT_GE(DifferingPixels(large[a], large[b]), kMinimumDifferentPixels * kLargeZoom * kLargeZoom);
    }
  }
}

// A large face is the same picture drawn with more pixels: reduced to the small size by
// averaging each block, it comes close to the small face everywhere but at its finest lines.
// A scene that went missing, moved or changed colour at one size only fails here.
TEST(CardFolder, EachLargeFaceReducesToItsSmallFace) {
  constexpr double kMostMeanDifference = 8.0;  // per colour channel, of 255; the deck keeps under 4.5
  constexpr int kMostBadlyOffPixels = 40;      // of 4307 pixels, off by more than a third of full scale; the deck has 1
  const std::vector<QImage> small = LoadFaces(FacePath), large = LoadFaces(LargeFacePath);
  for (size_t c = 0; c < small.size(); ++c) {
    SCOPED_TRACE(deck::CardImageStem(static_cast<int>(c)));
    double total = 0;
    int badlyOff = 0;
    for (int y = 0; y < small[c].height(); ++y) {
      for (int x = 0; x < small[c].width(); ++x) {
        int sum[3] = {0, 0, 0};
        for (int dy = 0; dy < kLargeZoom; ++dy)
          for (int dx = 0; dx < kLargeZoom; ++dx) {
            const QRgb px = large[c].pixel(x * kLargeZoom + dx, y * kLargeZoom + dy);
            sum[0] += qRed(px), sum[1] += qGreen(px), sum[2] += qBlue(px);
          }
        const QRgb want = small[c].pixel(x, y);
        const int n = kLargeZoom * kLargeZoom;
        const int off = std::abs(sum[0] / n - qRed(want)) + std::abs(sum[1] / n - qGreen(want)) +
                        std::abs(sum[2] / n - qBlue(want));
        total += off / 3.0;
        badlyOff += off > 255;
      }
    }
    EXPECT_LE(total / (small[c].width() * small[c].height()), kMostMeanDifference);
    EXPECT_LE(badlyOff, kMostBadlyOffPixels);
  }
}

// The build must come out the same every time: a second run of the generator writes the
// very same bytes as the run that filled the folder.
TEST(CardFolder, GeneratorRedrawsTheSameBytes) {
  QTemporaryDir again;
  ASSERT_TRUE(again.isValid());
  QProcess generator;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  generator.setProcessEnvironment(env);
  generator.start(QStringLiteral(VV_CARD_ART), {"cards", again.path()});
  ASSERT_TRUE(generator.waitForFinished(120000));
  ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

  QStringList names{"Bck.bmp"};
  for (int c = 0; c < deck::kCardCount; ++c) names << FaceName(c) << "large/" + FaceName(c);
  for (const QString& name : names) {
    QFile built(QDir(kCardsDir).filePath(name)), redrawn(QDir(again.path()).filePath(name));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly) && redrawn.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(built.readAll() == redrawn.readAll()) << name.toStdString();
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
