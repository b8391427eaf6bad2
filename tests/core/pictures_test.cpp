// Pictures on boxes: a box that takes its picture's size follows it; a file that will not load
// leaves the box exactly as it was.
#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace {

using table::PictureRef;

TEST(Pictures, BoxesTakeThePictureSizeOrStayAsTheyWere) {
  testing_support::FormFixture fixture(platform::AppliedDpi::Number(120), 120);
  fixture.pictures.loadable["/opt/vv/cards/maj00.bmp"] = {59, 73};
  fixture.pictures.loadable["/opt/vv/cards/wide.bmp"] = {1600000, 73};  // beyond the picture limit
  fixture.pictures.loadable["/opt/vv/cards/big.bmp"] = {2048, 2048};    // at it
  table::frmReading& form = fixture.Load();
  const int pile = form.imgPile[0];

  const struct {
    PictureRef picture;
    bool loads;
    int width, height;  // twips at 120 DPI afterwards
  } steps[] = {
      {PictureRef::RevealFrame(1), true, 624, 816},
      {PictureRef::File("/opt/vv/cards/maj00.bmp"), true, 708, 876},
      {PictureRef::File("/opt/vv/cards/missing.bmp"), false, 708, 876},
      {PictureRef::File("/opt/vv/cards/wide.bmp"), false, 708, 876},
      {PictureRef::File("/opt/vv/cards/big.bmp"), true, 24576, 24576},
      {PictureRef::File("/opt/vv/cards/maj00.bmp"), true, 708, 876},
      {PictureRef::StripPicture(3), true, 312, 408},
      {PictureRef::None(), true, 312, 408},
  };
  PictureRef shown = form.controls[pile].Picture;
  for (const auto& step : steps) {
    EXPECT_EQ(form.SetPicture(pile, step.picture), step.loads);
    if (step.loads) shown = step.picture;
    EXPECT_EQ(form.controls[pile].Picture, shown);
    EXPECT_EQ(form.controls[pile].Width, step.width);
    EXPECT_EQ(form.controls[pile].Height, step.height);
  }
}

// In the Large layout on a screen finer than 120 DPI, every picture is drawn larger by DPI / 120, so
// that its box keeps the size in twips it has at 120 DPI (within a pixel's rounding); at 96 and 120
// DPI, and in a Large layout chosen at 96 DPI, pictures keep their own pixel size.
TEST(Pictures, TheLargeLayoutDrawsPicturesAtItsOwnSizeInTwipsOnFinerScreens) {
  const struct {
    platform::AppliedDpi applied;
    int ppi;
    double scale;
    int backWidth, backHeight, faceWidth, stripWidth;  // twips: a back, an opened face, a miniature
  } cases[] = {
      {platform::AppliedDpi::Number(96), 96, 1.0, 780, 1020, 885, 450},
      {platform::AppliedDpi::Missing(), 96, 1.0, 780, 1020, 885, 450},
      {platform::AppliedDpi::Number(120), 120, 1.0, 624, 816, 708, 360},
      {platform::AppliedDpi::Number(144), 144, 1.2, 620, 820, 710, 350},  // 62 x 82, 71 and 31 + 4 pixels
      {platform::AppliedDpi::Number(192), 192, 1.6, 623, 818, 705, 345},  // 83 x 109, 94 and 42 + 4 pixels
      {platform::AppliedDpi::Number(240), 240, 2.0, 624, 816, 708, 336},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ppi);
    testing_support::FormFixture fixture(c.applied, c.ppi);
    fixture.pictures.loadable[fixture.BackFile()] = {52, 68};
    table::frmReading& form = fixture.Load();
    fixture.AllFacesLoad();
    EXPECT_DOUBLE_EQ(form.Geometry().pictureScale, c.scale);
    EXPECT_EQ(form.Geometry().pixelsPerInch, c.ppi);
    const table::Control& back = form.controls[form.imgBack[0]];
    EXPECT_EQ(back.Width, c.backWidth);
    EXPECT_EQ(back.Height, c.backHeight);
    const int strip = form.Picture3[0];  // 26 pixels, and its border of 2 device pixels on each side
    EXPECT_EQ(form.controls[strip].Width, c.stripWidth);
    fixture.PlaceCard(0, 0);
    fixture.Click(form.Command1);
    fixture.clock.Advance(2000);
    ASSERT_TRUE(form.controls[form.Label1[0]].Visible);
    EXPECT_EQ(form.controls[form.imgPile[0]].Width, c.faceWidth);
  }
}

}  // namespace
