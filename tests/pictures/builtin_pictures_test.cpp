// The pictures compiled into the program: the back, the four frames of a card
// turning over, the miniatures of the help panel's strip and the window icon.

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <utility>
#include <vector>

#include "builtin_probe.h"

namespace {

const QRgb kTable = qRgb(128, 64, 0);

QImage Load(const QString& name) { return BuiltinPicture(name).convertToFormat(QImage::Format_RGB32); }

// The columns holding anything but the table colour, as first and one-past-last.
std::pair<int, int> DrawnColumns(const QImage& frame) {
  int first = frame.width(), last = -1;
  for (int x = 0; x < frame.width(); ++x)
    for (int y = 0; y < frame.height(); ++y)
      if (frame.pixel(x, y) != kTable) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last + 1};
}

TEST(BuiltinPictures, AllArePresentWithTheirSizes) {
  struct Expected {
    const char* name;
    int width, height;
  };
  const Expected pictures[] = {
      {"back.png", 52, 68},   {"frame1.png", 52, 68}, {"frame2.png", 52, 68}, {"frame3.png", 52, 68},
      {"frame4.png", 52, 68}, {"strip0.png", 26, 34}, {"strip1.png", 26, 34}, {"strip2.png", 26, 34},
      {"strip3.png", 26, 34}, {"strip4.png", 26, 34}, {"strip5.png", 26, 34}, {"strip6.png", 26, 34},
      {"strip8.png", 26, 34},
  };
  for (const Expected& p : pictures) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(BuiltinPicture(p.name).size(), QSize(p.width, p.height));
  }
  EXPECT_TRUE(BuiltinPicture("strip7.png").isNull()) << "the strip has no seventh picture";
  const QImage icon = BuiltinPicture("icon.png");
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.width(), icon.height());
  EXPECT_GE(icon.width(), 32);
}

TEST(BuiltinPictures, FirstFrameIsTheFaceDownCard) { EXPECT_EQ(Load("frame1.png"), Load("back.png")); }

// Frames 2 to 4 narrow the card about its vertical centre line; the rest is table.
TEST(BuiltinPictures, TurningFramesNarrowTheCardAboutItsCentre) {
  struct Turn {
    const char* name;
    int width;
  };
  for (const Turn& t : {Turn{"frame2.png", 42}, Turn{"frame3.png", 26}, Turn{"frame4.png", 3}}) {
    SCOPED_TRACE(t.name);
    const QImage frame = Load(t.name);
    ASSERT_FALSE(frame.isNull());
    const auto [first, end] = DrawnColumns(frame);
    EXPECT_NEAR(end - first, t.width, 2);
    EXPECT_NEAR(first, frame.width() - end, 1) << "not centred";
    // The narrowed card still spans the full height.
    int drawnRows = 0;
    for (int y = 0; y < frame.height(); ++y) drawnRows += frame.pixel(frame.width() / 2, y) != kTable;
    EXPECT_GE(drawnRows, frame.height() - 2);
  }
}

TEST(BuiltinPictures, StripHoldsEightDifferentCardsTheLastIn256Colours) {
  const char* names[] = {"strip0.png", "strip1.png", "strip2.png", "strip3.png",
                         "strip4.png", "strip5.png", "strip6.png", "strip8.png"};
  std::vector<QImage> strip;
  for (const char* name : names) strip.push_back(Load(name));
  for (size_t a = 0; a < strip.size(); ++a)
    for (size_t b = a + 1; b < strip.size(); ++b) EXPECT_NE(strip[a], strip[b]) << names[a] << " vs " << names[b];

  for (int i = 0; i < 7; ++i) EXPECT_NE(BuiltinPicture(names[i]).format(), QImage::Format_Indexed8) << names[i];
  EXPECT_EQ(BuiltinPicture("strip8.png").format(), QImage::Format_Indexed8);
  // PNG header: bit depth 8, colour type 3 (palette).
  const QByteArray png = BuiltinPictureBytes("strip8.png");
  ASSERT_GE(png.size(), 26);
  EXPECT_EQ(static_cast<int>(png[24]), 8);
  EXPECT_EQ(static_cast<int>(png[25]), 3);
}

// The window shows them as pixmaps and icons, which need the window system up.
TEST(BuiltinPictures, LoadAsPixmapsAndAsTheWindowIcon) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "vv_pictures_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  for (const char* picture : {"back.png", "frame1.png", "frame4.png", "strip0.png", "strip8.png"}) {
    SCOPED_TRACE(picture);
    EXPECT_FALSE(QPixmap(QString(":/pictures/") + picture).isNull());
  }
  EXPECT_FALSE(QIcon(":/pictures/icon.png").pixmap(32, 32).isNull());
}

}  // namespace
