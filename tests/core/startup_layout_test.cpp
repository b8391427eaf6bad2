// Start-up: the layout mode from the applied DPI and every control placed for it.
#include <gtest/gtest.h>

#include <climits>

#include "support/fake_platform.h"

namespace {

using platform::AppliedDpi;
using table::Layout;
using testing_support::FormFixture;

// Standard is expected for exactly 96 and, by the last case, also for a value that cannot be
// compared; every other number, even 95 or 0, and a missing value give Large.
TEST(LayoutModeChoice, OnlyExactly96GivesStandard) {
  const struct {
    AppliedDpi dpi;
    Layout expected;
  } cases[] = {
      {AppliedDpi::Number(96), Layout::Standard}, {AppliedDpi::Number(120), Layout::Large},
      {AppliedDpi::Number(95), Layout::Large},    {AppliedDpi::Number(0), Layout::Large},
      {AppliedDpi::Missing(), Layout::Large},     {AppliedDpi::NotComparable(), Layout::Standard},
  };
  for (const auto& c : cases) {
    // The kind is printed as its integer with the value beside it, so a failure shows which of the
    // six cases it was.
    EXPECT_EQ(table::ChooseLayoutMode(c.dpi), c.expected) << static_cast<int>(c.dpi.kind) << " " << c.dpi.value;
  }
}

// One control's expected rectangle; the control is found by this name, and all four fields are
// compared exactly as given.
struct Expected {
  const char* control;
  int Left, Top, Width, Height;  // -1: not checked
};

// Everything loading should produce for one applied DPI: window size and position, control
// rectangles, the Label4 and card-name fonts, the card-name width and eight layout offsets.
struct ModeCase {
  AppliedDpi dpi;
  int windowWidth, windowHeight, windowLeft;
  std::vector<Expected> controls;
  double label4FontSize;
  const char* cardNameFont;
  double cardNameFontSize;
  int cardNameWidth;
  std::array<int, 8> offsets;  // OffsetX, OffsetY, LabelOffsetX, LabelOffsetY, RowLift 0..2, SpacingCut
};

// Index 0 is the 96 entry and index 1 the 120 entry, an order the instance names below rely on.
// Standard keeps every offset at 0, while Large narrows the side panel, for example Text1 and
// Text2 from 2052 to 1900 twips wide, and moves the window's left from 1500 to 600.
const ModeCase kModes[] = {
    {AppliedDpi::Number(96),
     10305,
     9167,
     1500,
     {
         {"Shape1", 10200, 0, 2292, 8772},
         {"Frame1", 10200, 0, 3015, 495},
         {"Text2", 10320, 480, 2052, 252},
         {"Text1", 10320, 720, 2052, 7800},
         {"Command5", 10300, 120, 495, 255},
         {"Command6", 11840, 120, 495, 255},
         {"Label4", 10900, 120, 612, 252},
         {"Label5", 11600, 120, 252, 252},
         {"Command7", 10220, 8520, 2295, 255},
         {"Command1", 6960, 4800, 1335, 495},
         {"Command2", 6960, 4080, 1335, 492},
         {"Command3", 8640, 4080, 1335, 495},
         {"Command4", 8640, 4800, 1335, 495},
     },
     7.5,
     "Small Fonts",
     5,
     1212,
     {0, 0, 0, 0, 0, 0, 0, 0}},
    {AppliedDpi::Number(120),
     9290,
     8256,
     600,
     {
         {"Shape1", 9200, 0, 2292, 8772},
         {"Frame1", 9220, 0, 3015, 495},
         {"Text2", 9250, 480, 1900, 252},
         {"Text1", 9250, 720, 1900, 6940},
         {"Command5", 9280, 120, 495, 255},
         {"Command6", 10600, 120, 495, 255},
         {"Label4", 9800, 120, 612, 252},
         {"Label5", 10400, 120, 252, 252},
         {"Command7", 9230, 7640, 1900, 255},
         {"Command1", 6600, 4300, 1092, 495},
         {"Command2", 6600, 3580, 1092, 492},
         {"Command3", 7920, 3580, 1092, 495},
         {"Command4", 7920, 4300, 1092, 495},
     },
     7,
     "Small Fonts",
     4,
     1068,
     {80, 80, 110, 300, 240, 480, 720, 36}},
};

// Googletest finds this overload by argument-dependent lookup and prints the parameter with it, so
// a failing instance names its DPI instead of dumping the struct's bytes.
void PrintTo(const ModeCase& mode, std::ostream* out) { *out << "applied DPI " << mode.dpi.value; }

class StartupLayout : public testing::TestWithParam<ModeCase> {};

TEST_P(StartupLayout, PlacesEveryModeDependentControl) {
  const ModeCase& mode = GetParam();
  // The applied DPI goes to the fixture before Load, so the loaded form is laid out for it.
  FormFixture fixture(mode.dpi);
  table::frmReading& form = fixture.Load();

  EXPECT_EQ(form.window.Caption, "Velora's Vudove");
  EXPECT_EQ(form.window.Width, mode.windowWidth);
  EXPECT_EQ(form.window.Height, mode.windowHeight);
  EXPECT_EQ(form.window.Left, mode.windowLeft);
  for (const Expected& e : mode.controls) {
    const int id = form.controls.Find(e.control);
    // A negative id is taken to mean the name was not found; ASSERT ends the test there rather
    // than index controls with it.
    ASSERT_GE(id, 0) << e.control;
    const table::Control& c = form.controls[id];
    EXPECT_EQ(c.Left, e.Left) << e.control;
    EXPECT_EQ(c.Top, e.Top) << e.control;
    EXPECT_EQ(c.Width, e.Width) << e.control;
    EXPECT_EQ(c.Height, e.Height) << e.control;
  }
  EXPECT_EQ(form.controls[form.Label4].Font.size, mode.label4FontSize);
  // Every card-name label in Label1 must share one font, size and width.
  for (int id : form.Label1) {
    EXPECT_EQ(form.controls[id].Font.name, mode.cardNameFont);
    EXPECT_EQ(form.controls[id].Font.size, mode.cardNameFontSize);
    EXPECT_EQ(form.controls[id].Width, mode.cardNameWidth);
  }
  // The eight values are gathered in the order of ModeCase::offsets, so one comparison checks them
  // all and prints both arrays on a mismatch.
  const std::array<int, 8> offsets = {form.OffsetX,    form.OffsetY,    form.LabelOffsetX, form.LabelOffsetY,
                                      form.RowLift[0], form.RowLift[1], form.RowLift[2],   form.SpacingCut};
  EXPECT_EQ(offsets, mode.offsets);
}

// The names follow the order of kModes: index 0 is reported as Standard and every other index as
// Large.
INSTANTIATE_TEST_SUITE_P(BothModes, StartupLayout, testing::ValuesIn(kModes),
                         [](const auto& info) { return info.index == 0 ? "Standard" : "Large"; });

// With the default fixture, loading writes the shortcut once and starts the reading at spread 0,
// cards closed, position 0 and shuffle style 0; the four intro values must be 6, 60, 30 and 5.
TEST(StartupLayout, SetsTheReadingStateAndWritesTheShortcut) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  EXPECT_EQ(fixture.shortcut.writes, 1);
  EXPECT_EQ(form.menu.SelectedSpread, 0);
  EXPECT_FALSE(form.reveal.CardsOpened);
  EXPECT_EQ(form.CurrentPosition, 0);
  EXPECT_EQ(form.shuffle.ShuffleStyle, 0);
  EXPECT_EQ(form.controls[form.Label5].Caption, "12");
  const std::array<int, 4> intro = {form.AngleSpread, form.BurstSpread, form.SpeedSpread, form.HalfSize};
  EXPECT_EQ(intro, (std::array<int, 4>{6, 60, 30, 5}));
}

// Background colours are packed values read through Colour::Bgr, while Command5 and Command7 are
// checked against system colour indices instead of fixed colours.
TEST(StartupLayout, ButtonsAndSidePanelKeepTheirLook) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  const struct {
    int id;
    const char* caption;
    const char* font;
    double size;
    bool bold, italic;
    std::uint32_t back;
  } looks[] = {
      {form.Command1, "Open ", "MS Sans Serif", 9.75, true, false, 0xFF0000},
      {form.Command2, "Shuffle ", "MS Sans Serif", 9.75, true, false, 0xFF0000},
      {form.Command3, "Help", "MS Sans Serif", 9.75, true, false, 0xFF0000},
      {form.Command4, "Outcome", "MS Sans Serif", 9.75, true, false, 0xFF0000},
      {form.Text2, "", "Arial Narrow", 8.25, true, true, 0x00FFFF},
      {form.Text1, "", "Microsoft Sans Serif", 8.25, false, false, 0x00FFFF},
      {form.Label4, "Position", "Arial", 7.5, true, false, 0x00FFFF},
      {form.Label5, "12", "MS Sans Serif", 8.25, true, false, 0x00FFFF},
  };
  for (const auto& look : looks) {
    const table::Control& c = form.controls[look.id];
    EXPECT_EQ(c.Caption, look.caption) << c.name;
    EXPECT_EQ(c.Font, (table::FontSpec{look.font, look.size, look.bold, look.italic})) << c.name;
    EXPECT_EQ(c.BackColor, table::Colour::Bgr(look.back)) << c.name;
  }
  EXPECT_EQ(form.controls[form.Text2].ForeColor, table::Colour::Bgr(0x008000));
  EXPECT_EQ(form.controls[form.Label4].ForeColor, table::Colour::Bgr(0x0040C0));
  EXPECT_EQ(form.controls[form.Command5].BackColor, table::Colour::System(9));
  EXPECT_EQ(form.controls[form.Command7].BackColor, table::Colour::System(14));
}

// The backs take the size of "Bck.bmp" when it loads, and keep the built-in back otherwise.
TEST(StartupLayout, BackPictureFromTheCardFolderOrBuiltIn) {
  FormFixture withFile;
  // At 96 pixels per inch a pixel is 1440 / 96 = 15 twips, so a 52 x 68 picture gives 780 x 1020.
  withFile.pictures.loadable[withFile.BackFile()] = {52, 68};
  table::frmReading& loaded = withFile.Load();
  for (int id : loaded.imgBack) {
    EXPECT_EQ(loaded.controls[id].Picture, table::PictureRef::File(withFile.BackFile()));
    EXPECT_EQ(loaded.controls[id].Width, 780);
    EXPECT_EQ(loaded.controls[id].Height, 1020);
    EXPECT_FALSE(loaded.controls[id].Border);
  }

  // With no entry in loadable the file cannot be loaded, and each back keeps the built-in picture
  // at 885 x 1095.
  FormFixture withoutFile;
  table::frmReading& builtIn = withoutFile.Load();
  for (int id : builtIn.imgBack) {
    EXPECT_EQ(builtIn.controls[id].Picture, table::PictureRef::BuiltInBack());
    EXPECT_EQ(builtIn.controls[id].Width, 885);
    EXPECT_EQ(builtIn.controls[id].Height, 1095);
  }
}

TEST(StartupLayout, LargeScreenBackIsItsPixelSizeInTwips) {
  // The second argument sets the screen's pixels per inch: at 120 a pixel is 1440 / 120 = 12
  // twips, so 52 x 68 becomes 624 x 816.
  FormFixture fixture(AppliedDpi::Number(120), 120);
  fixture.pictures.loadable[fixture.BackFile()] = {52, 68};
  table::frmReading& form = fixture.Load();
  EXPECT_EQ(form.controls[form.imgBack[0]].Width, 624);
  EXPECT_EQ(form.controls[form.imgBack[0]].Height, 816);
}

}  // namespace

// A screen resolution that is no sane number (a scale factor of 0 rounds it to 0, NaN and
// infinity come out as anything) counts as 96: pictures take their 96-DPI size, and nothing
// divides by zero.
TEST(StartupLayout, ScreenResolutionThatIsNoSaneNumberCountsAs96) {
  // The cases put the accepted range at 24 to 2400: at 24 a pixel is 60 twips and the back 52 x 60
  // = 3120 wide, at 2400 it is 0.6 twips and 31.2 comes out as 31; 23, 2401, zero, negatives and
  // both int limits fall back to 96.
  const struct {
    int pixelsPerInch, taken, backWidth;
  } cases[] = {
      {0, 96, 780},       {-96, 96, 780}, {23, 96, 780},   {2401, 96, 780},  {INT_MAX, 96, 780},
      {INT_MIN, 96, 780}, {24, 24, 3120}, {120, 120, 624}, {2400, 2400, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixelsPerInch);
    // The applied DPI stays at 96 so that only the screen resolution varies between cases.
    FormFixture fixture(AppliedDpi::Number(96), c.pixelsPerInch);
    fixture.pictures.loadable[fixture.BackFile()] = {52, 68};
    table::frmReading& form = fixture.Load();
    EXPECT_EQ(form.PixelsPerInch(), c.taken);
    EXPECT_EQ(form.controls[form.imgBack[0]].Width, c.backWidth);
  }
}

// A back beyond the picture limit cannot be loaded, like a missing one: the built-in back shows.
// 1.6 million pixels are more twips than 32 bits hold.
TEST(StartupLayout, BackBeyondThePictureLimitIsNotLoaded) {
  // The cases put the limit at 2048 pixels a side: 2049 wide and 0 wide are refused, while 2048 x
  // 2048 loads at 2048 x 15 = 30720 twips.
  const struct {
    platform::PixelSize size;
    bool loaded;
    int width, height;
  } cases[] = {
      {{1600000, 68}, false, 885, 1095}, {{52, 1600000}, false, 885, 1095},  {{2049, 68}, false, 885, 1095},
      {{0, 68}, false, 885, 1095},       {{2048, 2048}, true, 30720, 30720},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height);
    FormFixture fixture;
    fixture.pictures.loadable[fixture.BackFile()] = c.size;
    table::frmReading& form = fixture.Load();
    // Every back control must carry the same picture and size.
    for (int id : form.imgBack) {
      EXPECT_EQ(form.controls[id].Picture,
                c.loaded ? table::PictureRef::File(fixture.BackFile()) : table::PictureRef::BuiltInBack());
      EXPECT_EQ(form.controls[id].Width, c.width);
      EXPECT_EQ(form.controls[id].Height, c.height);
    }
  }
}
