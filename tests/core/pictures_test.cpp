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

}  // namespace
