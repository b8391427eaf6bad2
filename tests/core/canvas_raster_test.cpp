// The intro canvas's pixels: boxes in twips filled on device pixels, the part drawn on since a
// view last asked, and the memory that lives only while the canvas is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "support/fake_platform.h"
#include "table/canvas_raster.h"

namespace table {

void PrintTo(const PixelBox& r, std::ostream* out) {
  *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

}  // namespace table

namespace {

using table::CanvasRaster;
using table::Colour;
using table::PixelBox;

// One inch by half an inch: 96 x 48 pixels at 96 DPI, 120 x 60 at 120 and 192 x 96 at a scale of 2.
constexpr int kInch = 1440;
const Colour kBackground = table::kTableColour;
const Colour kInk = Colour::Rgb(0x12, 0x34, 0x56);
constexpr std::uint32_t kBackgroundPixel = 0xFF804000, kInkPixel = 0xFF123456;

CanvasRaster ShownRaster(int pixelsPerInch) {
  CanvasRaster raster(kInch, kInch / 2, pixelsPerInch, kBackground);
  raster.Show();
  return raster;
}

// The pixels that hold kInk, as one rectangle; empty when none does, and a failure when the ink
// does not fill a rectangle or anything else is not background.
PixelBox Inked(const CanvasRaster& raster) {
  PixelBox inked;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const std::uint32_t pixel = raster.Pixels()[y * raster.Width() + x];
      if (pixel == kBackgroundPixel) continue;
      EXPECT_EQ(pixel, kInkPixel) << x << "," << y;
      inked = inked.Empty() ? PixelBox{x, y, x, y}
                            : PixelBox{std::min(inked.left, x), inked.top, std::max(inked.right, x), y};
    }
  }
  for (int y = inked.top; y <= inked.bottom; ++y) {
    for (int x = inked.left; x <= inked.right; ++x) EXPECT_EQ(raster.Pixels()[y * raster.Width() + x], kInkPixel);
  }
  return inked;
}

TEST(CanvasRaster, CoversTheCanvasToItsLastPartialPixel) {
  struct Case {
    int pixelsPerInch, width, height;
  } cases[] = {{96, 705, 625}, {120, 882, 782}, {192, 1410, 1250}};
  for (const Case& c : cases) {
    CanvasRaster raster(10575, 9375, c.pixelsPerInch, kBackground);
    EXPECT_EQ(raster.Width(), c.width) << c.pixelsPerInch;
    EXPECT_EQ(raster.Height(), c.height) << c.pixelsPerInch;
    EXPECT_EQ(raster.BytesPerLine(), 4 * c.width);
    EXPECT_EQ(raster.Pixels(), nullptr) << "no pixels before it is shown";
  }
}

// A box runs from pixel floor(left) to pixel floor(right), corners included, so that the smallest
// box still covers one pixel; what lies outside the canvas is cut off, and the part drawn on is
// exactly the part filled.
TEST(CanvasRaster, FillsEachBoxOnTheDevicePixelsItCovers) {
  struct Case {
    const char* what;
    int pixelsPerInch;
    int left, top, right, bottom;  // twips
    PixelBox filled;               // device pixels; empty: nothing
  } cases[] = {
      {"a particle at 96 DPI", 96, 995, 395, 1005, 405, {66, 26, 67, 27}},
      {"a particle at 120 DPI", 120, 995, 395, 1005, 405, {82, 32, 83, 33}},
      {"a particle at scale 2", 192, 995, 395, 1005, 405, {132, 52, 134, 54}},
      {"a box inside one pixel at 96 DPI", 96, 20, 20, 25, 25, {1, 1, 1, 1}},
      {"a box inside one pixel at 120 DPI", 120, 100, 100, 105, 105, {8, 8, 8, 8}},
      {"a box inside one pixel at scale 2", 192, 100, 100, 104, 104, {13, 13, 13, 13}},
      {"a point", 120, 0, 0, 0, 0, {0, 0, 0, 0}},
      {"cut at the left and top edges", 120, -300, -300, 20, 30, {0, 0, 1, 2}},
      {"cut at the right edge", 96, 1400, 300, 1600, 320, {93, 20, 95, 21}},
      {"cut at the bottom edge", 192, 300, 700, 310, 900, {40, 93, 41, 95}},
      {"over the whole canvas and beyond", 120, -10, -10, 2000, 2000, {0, 0, 119, 59}},
      {"wholly left of the canvas", 96, -30, 10, -1, 20, {}},
      {"wholly above the canvas", 120, 10, -30, 20, -1, {}},
      {"wholly right of the canvas", 192, kInch, 10, kInch + 100, 20, {}},
      {"wholly below the canvas", 96, 10, kInch / 2, 20, kInch, {}},
  };
  for (const Case& c : cases) {
    CanvasRaster raster = ShownRaster(c.pixelsPerInch);
    raster.FillBox(c.left, c.top, c.right, c.bottom, kInk);
    EXPECT_EQ(Inked(raster), c.filled) << c.what;
    EXPECT_EQ(raster.TakeDrawn(), c.filled) << c.what;
  }
}

// The part drawn on spans every fill since the last take, and a take starts it afresh.
TEST(CanvasRaster, GivesThePartDrawnOnSinceTheLastTake) {
  CanvasRaster raster = ShownRaster(96);
  EXPECT_TRUE(raster.TakeDrawn().Empty());
  raster.FillBox(150, 300, 160, 310, kInk);  // pixels 10 .. 10, 20 .. 20
  raster.FillBox(600, 150, 620, 160, kInk);  // 40 .. 41, 10 .. 10
  raster.FillBox(-50, 900, -20, 950, kInk);  // outside: no part
  EXPECT_EQ(raster.TakeDrawn(), (PixelBox{10, 10, 41, 20}));
  EXPECT_TRUE(raster.TakeDrawn().Empty());
  raster.FillBox(30, 30, 40, 40, kInk);
  EXPECT_EQ(raster.TakeDrawn(), (PixelBox{2, 2, 2, 2}));
}

// Hidden, the canvas holds no memory and draws nothing; shown again, it starts from its background
// with nothing drawn on.
TEST(CanvasRaster, FreesItsPixelsWhenHiddenAndMakesThemAgainWhenShown) {
  CanvasRaster raster = ShownRaster(120);
  raster.FillBox(0, 0, 100, 100, kInk);
  raster.Hide();
  EXPECT_EQ(raster.Pixels(), nullptr);
  EXPECT_TRUE(raster.TakeDrawn().Empty());
  raster.FillBox(0, 0, 100, 100, kInk);
  EXPECT_TRUE(raster.TakeDrawn().Empty());

  raster.Show();
  ASSERT_NE(raster.Pixels(), nullptr);
  EXPECT_EQ(raster.Width(), 120);
  EXPECT_EQ(raster.Height(), 60);
  EXPECT_TRUE(Inked(raster).Empty());
  EXPECT_TRUE(raster.TakeDrawn().Empty());
  const std::uint32_t* pixels = raster.Pixels();
  raster.Show();  // already shown: the drawing stays where it is
  EXPECT_EQ(raster.Pixels(), pixels);
}

// The form keeps the canvas's pixels; the fireworks draw on them, and the intro frees them when it
// hides the canvas for good.
TEST(CanvasRaster, TheFormsPixelsAreDrawnOnUntilTheIntroHidesTheCanvas) {
  testing_support::FormFixture fixture(platform::AppliedDpi::Number(120), 120);
  table::frmReading& form = fixture.LoadWithIntro();
  CanvasRaster& pixels = form.CanvasPixels();
  EXPECT_EQ(pixels.Width(), 882);
  EXPECT_EQ(pixels.Pixels(), nullptr) << "nothing shows it yet";
  pixels.Show();
  form.SetCanvas(&pixels);
  fixture.clock.Advance(300);
  EXPECT_FALSE(pixels.TakeDrawn().Empty());
  fixture.clock.Advance(testing_support::kTitleIntroMs - 300 - 200);
  EXPECT_NE(pixels.Pixels(), nullptr);
  fixture.clock.Advance(200);
  EXPECT_FALSE(form.controls[form.Picture2].Visible);
  EXPECT_EQ(pixels.Pixels(), nullptr);
}

}  // namespace
