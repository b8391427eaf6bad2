// The title intro: the canvas over the table, the fireworks drawn on it, and its slide off the table.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "support/fake_platform.h"

namespace {

using testing_support::FormFixture;
using Fill = testing_support::RecordingCanvas::Fill;

constexpr int kH = 9375;  // the canvas's height: particles start on its bottom edge

Fill Box(int x, int y, table::Colour colour) { return {x - 5, y - 5, x + 5, y + 5, colour}; }

int TopmostWindowChild(const table::frmReading& form) {
  const auto& stacking = form.controls.Stacking();
  for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
    if (form.controls[*it].parent == table::Control::kWindow) return *it;
  }
  return table::kNoControl;
}

table::Place Middle(const table::frmReading& form, int control) {
  const table::Place corner = form.ClientPlace(control);
  return {corner.Left + form.controls[control].Width / 2, corner.Top + form.controls[control].Height / 2};
}

// The canvas covers the table when the window appears, slides 150 twips every 200 ms, and is gone
// for good after the 90th slide.
TEST(TitleIntro, CanvasCoversTheTableThenSlidesOffAndHides) {
  for (auto dpi : {platform::AppliedDpi::Number(96), platform::AppliedDpi::Missing()}) {
    FormFixture fixture(dpi);
    table::frmReading& form = fixture.LoadWithIntro();
    const table::Control& canvas = form.controls[form.Picture2];
    EXPECT_TRUE(canvas.Visible);
    EXPECT_EQ(canvas.Left, 0);
    EXPECT_EQ(canvas.Top, 0);
    EXPECT_EQ(canvas.Width, 10575);
    EXPECT_EQ(canvas.Height, 9375);
    EXPECT_EQ(TopmostWindowChild(form), form.Picture2);
    std::string title;
    for (int id : form.Text8) {
      EXPECT_EQ(form.controls[id].parent, form.Picture2);
      title += form.controls[id].Caption;
    }
    EXPECT_EQ(title, "Velora'sVudove");
    EXPECT_TRUE(fixture.clock.IsRunning(table::kIntroStepTimer));
    EXPECT_TRUE(fixture.clock.IsRunning(table::kIntroLaunchTimer));
    const table::Place back = Middle(form, form.imgBack[25]);  // the last of its row: fully seen
    EXPECT_EQ(form.HitTest(back.Left, back.Top), form.Picture2);

    fixture.clock.Advance(200);
    EXPECT_EQ(canvas.Left, 150);
    fixture.clock.Advance(89 * 200 - 200);
    EXPECT_EQ(canvas.Left, 13350);
    EXPECT_TRUE(canvas.Visible);
    fixture.clock.Advance(200);
    EXPECT_FALSE(canvas.Visible);
    EXPECT_EQ(canvas.Left, 0);
    EXPECT_EQ(canvas.Top, 0);
    EXPECT_FALSE(fixture.clock.IsRunning(table::kIntroStepTimer));
    EXPECT_FALSE(fixture.clock.IsRunning(table::kIntroLaunchTimer));
    EXPECT_EQ(form.HitTest(back.Left, back.Top), form.imgBack[25]);
    // Particles still in flight are never drawn again.
    fixture.canvas.fills.clear();
    fixture.clock.Advance(5000);
    EXPECT_TRUE(fixture.canvas.fills.empty());
  }
}

// The first launch sends all 100 particles up from one point of the bottom edge in one colour,
// fanned out a little; a launch leaves particles in flight alone.
TEST(TitleIntro, FirstLaunchIsOneRocketOfEveryParticle) {
  FormFixture fixture;
  table::frmReading& form = fixture.LoadWithIntro();
  fixture.clock.Advance(190);
  EXPECT_TRUE(fixture.canvas.fills.empty());
  fixture.clock.Advance(10);  // the launch, then the first step of the particles

  const table::IntroState& intro = form.intro;
  EXPECT_GE(intro.LaunchX, 1000);
  EXPECT_LE(intro.LaunchX, 10575 - 1001);
  EXPECT_GE(intro.LaunchAngle, 70);
  EXPECT_LE(intro.LaunchAngle, 109);
  EXPECT_GE(intro.LaunchSpeed, 284);
  EXPECT_LE(intro.LaunchSpeed, 384);
  const table::Colour launch = table::Colour::Rgb(intro.LaunchColour[0], intro.LaunchColour[1], intro.LaunchColour[2]);
  const auto& fills = fixture.canvas.fills;
  ASSERT_EQ(fills.size(), 200u);  // each particle erased where it was, then drawn where it went
  for (int i = 0; i < table::kParticles; ++i) {
    EXPECT_TRUE(intro.ParticleActive[i]);
    EXPECT_EQ(fills[2 * i], Box(intro.LaunchX, kH, table::kTableColour)) << i;
    EXPECT_EQ(fills[2 * i + 1], Box(intro.ParticleX[i], intro.ParticleY[i], launch)) << i;
    EXPECT_GE(intro.ParticleAngle[i], intro.LaunchAngle - 6);
    EXPECT_LE(intro.ParticleAngle[i], intro.LaunchAngle + 5);
    EXPECT_GE(intro.ParticleSpeed[i], intro.LaunchSpeed - 30 - 7);
    EXPECT_LE(intro.ParticleSpeed[i], intro.LaunchSpeed + 29 - 7);
  }

  const table::IntroState before = intro;
  form.OnTimer(table::kIntroLaunchTimer);
  for (int i = 0; i < table::kParticles; ++i) {
    EXPECT_EQ(intro.ParticleX[i], before.ParticleX[i]);
    EXPECT_EQ(intro.ParticleY[i], before.ParticleY[i]);
    EXPECT_EQ(intro.ParticleAngle[i], before.ParticleAngle[i]);
    EXPECT_EQ(intro.ParticleSpeed[i], before.ParticleSpeed[i]);
    EXPECT_EQ(intro.ParticleColour[0][i], before.ParticleColour[0][i]);
  }
}

// Over many seeds and launches, no launch colour comes near grey and every launch value stays
// within its range.
TEST(TitleIntro, LaunchColoursAreNeverNearGrey) {
  int launches = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    FormFixture fixture;
    fixture.random.engine.seed(seed);
    table::frmReading& form = fixture.LoadWithIntro();
    for (int tick = 0; tick < 90; ++tick) {
      fixture.clock.Advance(200);
      const auto& [red, green, blue] = form.intro.LaunchColour;
      for (int channel : {red, green, blue}) {
        ASSERT_GE(channel, 128);
        ASSERT_LE(channel, 255);
      }
      ASSERT_FALSE(std::abs(red - green) < 30 && std::abs(green - blue) < 30 && std::abs(red - blue) < 30)
          << red << " " << green << " " << blue << " seed " << seed;
      ++launches;
    }
  }
  EXPECT_EQ(launches, 2700);
}

// One particle's life: it rises slowing by 7, bursts when its speed drops below 0 and is drawn once
// in full colour there, falls drawn 11 times in a colour fading towards black (halves rounding to
// even), and goes out on the next step without being drawn. Each step erases the last drawing.
TEST(TitleIntro, ParticleRisesBurstsFadesAndGoesOut) {
  FormFixture fixture;
  table::frmReading& form = fixture.LoadWithIntro();
  table::IntroState& intro = form.intro;
  constexpr int i = 7;
  intro.ParticleActive[i] = true;
  intro.ParticleX[i] = 5000;
  intro.ParticleY[i] = kH;
  intro.ParticleAngle[i] = 90;
  intro.ParticleSpeed[i] = 20;
  intro.ParticleColour[0][i] = 200;
  intro.ParticleColour[1][i] = 150;
  intro.ParticleColour[2][i] = 40;
  const table::Colour full = table::Colour::Rgb(200, 150, 40);

  std::vector<std::vector<Fill>> steps;
  for (int step = 0; step < 20; ++step) {
    fixture.canvas.fills.clear();
    form.OnTimer(table::kIntroStepTimer);
    steps.push_back(fixture.canvas.fills);
  }
  // Straight up: 20, then 13, then 6 twips; the third step's speed runs out and it bursts there.
  ASSERT_EQ(steps[0].size(), 2u);
  EXPECT_EQ(steps[0][0], Box(5000, kH, table::kTableColour));
  EXPECT_EQ(steps[0][1], Box(5000, kH - 20, full));
  EXPECT_EQ(steps[1][1], Box(5000, kH - 33, full));
  ASSERT_EQ(steps[2].size(), 2u);
  EXPECT_EQ(steps[2][1], Box(5000, kH - 39, full));

  const int expectedRed[] = {182, 165, 148, 130, 112, 95, 78, 60, 42, 25, 8};  // 200 x (80 - s) / 80
  const int expectedGreen[] = {137, 124, 111, 98, 84, 71, 58, 45, 32, 19, 6};  // 150 x (80 - s) / 80
  const int expectedBlue[] = {36, 33, 30, 26, 22, 19, 16, 12, 8, 5, 2};        // 40 x (80 - s) / 80
  for (int fall = 0; fall < 11; ++fall) {
    const auto& step = steps[3 + fall];
    ASSERT_EQ(step.size(), 2u) << "fall " << fall;
    EXPECT_EQ(step[1].colour, table::Colour::Rgb(expectedRed[fall], expectedGreen[fall], expectedBlue[fall]))
        << "fall " << fall;
    EXPECT_EQ(step[1].right - step[1].left, 10);
  }
  EXPECT_GE(intro.ParticleAngle[i], 210);
  EXPECT_LE(intro.ParticleAngle[i], 329);
  ASSERT_EQ(steps[14].size(), 1u);  // erased, not drawn: out
  EXPECT_FALSE(intro.ParticleActive[i]);
  for (int step = 15; step < 20; ++step) EXPECT_TRUE(steps[step].empty());
  for (int step = 1; step < 15; ++step) {
    EXPECT_EQ(steps[step][0].left, steps[step - 1][1].left) << "step " << step;
    EXPECT_EQ(steps[step][0].top, steps[step - 1][1].top) << "step " << step;
    EXPECT_EQ(steps[step][0].colour, table::kTableColour);
  }
}

// As the canvas slides, a control is usable once the canvas has left the point clicked: the click
// acts on it and, like any click during the intro, ends the intro. A table reset during the intro
// brings the backs in front of the canvas.
TEST(TitleIntro, UncoveredControlsWorkAndAResetBringsTheBacksInFront) {
  FormFixture fixture;
  table::frmReading& form = fixture.LoadWithIntro();
  const table::Place shuffle = Middle(form, form.Command2);
  const table::Place back = Middle(form, form.imgBack[25]);
  fixture.clock.Advance(200 * (shuffle.Left / 150));  // the canvas's edge just short of the button's middle
  EXPECT_EQ(form.HitTest(shuffle.Left, shuffle.Top), form.Picture2);
  fixture.clock.Advance(200);
  EXPECT_EQ(form.HitTest(shuffle.Left, shuffle.Top), form.Command2);
  EXPECT_EQ(form.HitTest(back.Left, back.Top), form.Picture2);

  form.OnClick(form.Command2);  // as a screen reader's action would press it
  EXPECT_TRUE(fixture.clock.IsRunning(table::kHideTopRowTimer));
  EXPECT_TRUE(form.controls[form.Picture2].Visible);
  EXPECT_EQ(form.HitTest(back.Left, back.Top), form.imgBack[25]);
  EXPECT_TRUE(fixture.clock.IsRunning(table::kIntroStepTimer));
  EXPECT_TRUE(fixture.clock.IsRunning(table::kIntroLaunchTimer));

  FormFixture clicked;
  table::frmReading& other = clicked.LoadWithIntro();
  clicked.clock.Advance(200 * (shuffle.Left / 150) + 200);
  clicked.Click(other.Command2);
  EXPECT_TRUE(clicked.clock.IsRunning(table::kHideTopRowTimer));
  EXPECT_FALSE(other.controls[other.Picture2].Visible);
}

// The intro as its last step ends it: canvas hidden at (0, 0), both timers stopped, nothing drawn
// on the canvas again, and the keyboard's focus on the selected spread's name.
void ExpectIntroEnded(FormFixture& fixture) {
  table::frmReading& form = *fixture.form;
  const table::Control& canvas = form.controls[form.Picture2];
  EXPECT_FALSE(canvas.Visible);
  EXPECT_EQ(canvas.Left, 0);
  EXPECT_EQ(canvas.Top, 0);
  EXPECT_FALSE(fixture.clock.IsRunning(table::kIntroStepTimer));
  EXPECT_FALSE(fixture.clock.IsRunning(table::kIntroLaunchTimer));
  const table::ChangeSet changes = form.TakeChanges();
  ASSERT_TRUE(changes.focus.has_value());
  EXPECT_EQ(*changes.focus, form.Picture1[0]);
  EXPECT_EQ(form.Focus(), form.Picture1[0]);
  fixture.canvas.fills.clear();
  fixture.clock.Advance(5000);
  EXPECT_TRUE(fixture.canvas.fills.empty());
}

// A press anywhere or any key, at any moment of the intro, ends it at once. A press on the canvas
// goes no further, nor does the key: the table is as the intro left it.
TEST(TitleIntro, AClickOrAKeyEndsItAtOnce) {
  enum class Way { PressOnCanvas, PressOnWindowEdge, KeyWithoutFocus, SpaceWithoutFocus, RightPress };
  for (long at : {0L, 10L, 200L, 4100L, 13000L}) {
    for (Way way :
         {Way::PressOnCanvas, Way::PressOnWindowEdge, Way::KeyWithoutFocus, Way::SpaceWithoutFocus, Way::RightPress}) {
      SCOPED_TRACE(testing::Message() << "at " << at << " ms, way " << static_cast<int>(way));
      FormFixture fixture;
      table::frmReading& form = fixture.LoadWithIntro();
      fixture.clock.Advance(at);
      ASSERT_TRUE(form.TitleIntroPlaying());
      const std::array<std::int16_t, table::kPositions> placed = form.PlacedSlot;
      const table::Control& canvas = form.controls[form.Picture2];
      const int canvasX = canvas.Left + 200, canvasY = 3000;
      switch (way) {
        case Way::PressOnCanvas:
          EXPECT_EQ(fixture.Pointer(table::PointerEvent::Kind::Down, canvasX, canvasY), form.Picture2);
          fixture.Pointer(table::PointerEvent::Kind::Up, canvasX, canvasY);
          break;
        case Way::PressOnWindowEdge:  // left of the canvas, on no control once it has slid
          fixture.Pointer(table::PointerEvent::Kind::Down, 10, 10);
          break;
        case Way::KeyWithoutFocus:
          EXPECT_EQ(form.OnKey(table::kNoControl, table::Key::Other), form.Picture1[0]);
          break;
        case Way::SpaceWithoutFocus:
          form.OnKey(table::kNoControl, table::Key::Space);
          break;
        case Way::RightPress:
          fixture.Pointer(table::PointerEvent::Kind::Down, canvasX, canvasY, table::kRightButton);
          break;
      }
      ExpectIntroEnded(fixture);
      EXPECT_EQ(form.PlacedSlot, placed);
      EXPECT_FALSE(form.drag.active);
      EXPECT_EQ(form.menu.SelectedSpread, 0);
      EXPECT_FALSE(fixture.clock.IsRunning(table::kHideTopRowTimer));
    }
  }
}

// Moving the pointer over the canvas, or releasing a button, leaves the intro playing.
TEST(TitleIntro, PointerMovesAndReleasesLeaveItPlaying) {
  FormFixture fixture;
  table::frmReading& form = fixture.LoadWithIntro();
  fixture.clock.Advance(1000);
  fixture.Pointer(table::PointerEvent::Kind::Move, 3000, 3000, 0);
  fixture.Pointer(table::PointerEvent::Kind::Up, 3000, 3000);
  EXPECT_TRUE(form.TitleIntroPlaying());
  EXPECT_TRUE(fixture.clock.IsRunning(table::kIntroLaunchTimer));
}

}  // namespace
