// The one rule from twips to a view's pixels and back, at the screens people have.
#include <gtest/gtest.h>

#include "table/device_geometry.h"

namespace {

using table::DeviceGeometry;
using table::PixelRect;

TEST(DeviceGeometry, OneRoundingRuleAtEveryScale) {
  table::Control line;
  line.kind = table::ControlKind::Line;
  line.X1 = 100, line.Y1 = 900, line.X2 = 100, line.Y2 = 200;  // upwards, no width
  const struct {
    int ppi;
    double ratio;
    int inch, twip15;
    PixelRect line;
    int pointerAt10_5, font8_25, pixelOf15, covering1441;
  } cases[] = {
      {96, 1.0, 96, 1, {7, 13, 1, 47}, 150, 11, 1, 97},
      {120, 1.0, 120, 1, {8, 17, 1, 58}, 120, 14, 1, 121},
      {120, 1.25, 96, 1, {7, 13, 1, 47}, 156, 11, 1, 121},  // a scale factor of 1.25
      {192, 2.0, 96, 1, {7, 13, 1, 47}, 158, 11, 2, 193},   // scale 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ppi << " DPI, ratio " << c.ratio);
    const DeviceGeometry g{c.ppi, c.ratio};
    EXPECT_EQ(g.ToView(1440), c.inch);
    EXPECT_EQ(g.ToView(15), c.twip15);
    EXPECT_EQ(g.ControlRect(line), c.line);
    EXPECT_EQ(g.PointerTwips(10.5), c.pointerAt10_5);
    EXPECT_EQ(g.FontPixels(8.25), c.font8_25);
    EXPECT_EQ(g.DevicePixelAt(15), c.pixelOf15);
    EXPECT_EQ(g.DevicePixelsCovering(1441), c.covering1441);
    // A pointer at a device pixel's corner comes back to that pixel.
    for (int pixel : {0, 1, 7, 333}) EXPECT_EQ(g.DevicePixelAt(g.PointerTwips(pixel / c.ratio)), pixel);
  }
}

TEST(DeviceGeometry, ControlsTakeTheirOwnRectangle) {
  table::Control box;
  box.Left = 3000, box.Top = 1500, box.Width = 780, box.Height = 1020;
  EXPECT_EQ((DeviceGeometry{96, 1.0}.ControlRect(box)), (PixelRect{200, 100, 52, 68}));
  EXPECT_EQ((DeviceGeometry{120, 1.0}.ControlRect(box)), (PixelRect{250, 125, 65, 85}));
}

}  // namespace
