// The title intro: fireworks behind the title letters while the canvas slides off the table.
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "table/form.h"

namespace table {
namespace {

constexpr double kPi = 3.141592654;
constexpr int kCanvasSlide = 150;         // twips per launch tick
constexpr int kCanvasGoneAtLeft = 13500;  // past the right edge of the widest window
constexpr int kSpeedChange = 7;           // twips per step, slowing while rising, quickening while falling
constexpr int kFadeSteps = 80;            // a falling particle goes out past this speed
constexpr int kNearGrey = 30;             // launch colours whose channels all lie this close are rejected

// The nearest integer, halves going to the even one (the default rounding mode), held in 16 bits.
std::int16_t Nearest(double v) {
  const double rounded = std::nearbyint(v);
  assert(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max());
  return static_cast<std::int16_t>(rounded);
}

// The largest integer not above v.
int Int(double v) { return static_cast<int>(std::floor(v)); }

bool Rising(std::int16_t angle) { return angle >= 0 && angle <= 180; }

}  // namespace

void frmReading::Timer32_Timer() {
  Control& canvas = controls[Picture2];
  const double W = canvas.Width, H = canvas.Height;
  auto rnd = [this] { return services_.random.Uniform(); };

  auto& [red, green, blue] = intro.LaunchColour;
  do {
    red = static_cast<std::int16_t>(Int(rnd() * 128) + 128);
    green = static_cast<std::int16_t>(Int(rnd() * 128) + 128);
    blue = static_cast<std::int16_t>(Int(rnd() * 128) + 128);
  } while (std::abs(red - green) < kNearGrey && std::abs(green - blue) < kNearGrey && std::abs(red - blue) < kNearGrey);
  intro.LaunchX = static_cast<std::int16_t>(Int(rnd() * (W - 2000)) + 1000);
  intro.LaunchAngle = static_cast<std::int16_t>(Int(rnd() * 40) + 70);
  intro.LaunchSpeed = Nearest(H / 40 + 50 + Int(rnd() * 101));

  // Every particle that is not in flight joins the new rocket, fanning out a little from it.
  for (int i = 0; i < kParticles; ++i) {
    if (intro.ParticleActive[i]) continue;
    intro.ParticleActive[i] = true;
    intro.ParticleX[i] = intro.LaunchX;
    intro.ParticleY[i] = Nearest(H);
    for (int c = 0; c < 3; ++c) intro.ParticleColour[c][i] = intro.LaunchColour[c];
    intro.ParticleAngle[i] = Nearest(intro.LaunchAngle + Int(rnd() * AngleSpread * 2) - AngleSpread);
    intro.ParticleSpeed[i] = Nearest(intro.LaunchSpeed + Int(rnd() * SpeedSpread * 2) - SpeedSpread);
  }

  canvas.Left += kCanvasSlide;
  if (canvas.Left >= kCanvasGoneAtLeft) EndTitleIntro();
}

// The canvas gone and its timers stopped; the keyboard's focus comes with the next look at the form.
void frmReading::EndTitleIntro() {
  Control& canvas = controls[Picture2];
  canvas.Visible = false;
  canvasPixels_.Hide();
  canvas.Left = 0;
  canvas.Top = 0;
  services_.timers.Stop(kIntroStepTimer);
  services_.timers.Stop(kIntroLaunchTimer);
}

void frmReading::Timer31_Timer() {
  const double H = controls[Picture2].Height;
  const std::int16_t SpeedCeiling = Nearest(H / 40 + 150 + SpeedSpread);
  for (int i = 0; i < kParticles; ++i) {
    if (!intro.ParticleActive[i]) continue;
    std::int16_t& x = intro.ParticleX[i];
    std::int16_t& y = intro.ParticleY[i];
    std::int16_t& angle = intro.ParticleAngle[i];
    std::int16_t& speed = intro.ParticleSpeed[i];

    DrawParticle(i, HalfSize, kTableColour);  // erased in the canvas's own colour
    const double radians = angle * kPi / 180;
    x = Nearest(x - std::cos(radians) * speed);
    y = Nearest(y - std::sin(radians) * speed);

    if (Rising(angle)) {
      speed = static_cast<std::int16_t>(speed - kSpeedChange);
      if (speed < 0) {  // burst: off in a random downward direction
        speed = 0;
        angle = Nearest(Int(services_.random.Uniform() * BurstSpread * 2) + 270 - BurstSpread);
      }
      const std::int16_t SizeFactor =
          Nearest(((SpeedCeiling - speed) / 2.0 + SpeedCeiling / 2.0) / static_cast<double>(SpeedCeiling));
      DrawParticle(i, HalfSize * SizeFactor,
                   Colour::Rgb(intro.ParticleColour[0][i], intro.ParticleColour[1][i], intro.ParticleColour[2][i]));
    } else {
      speed = static_cast<std::int16_t>(speed + kSpeedChange);
      if (speed > kFadeSteps) {
        intro.ParticleActive[i] = false;
        continue;
      }
      // Falling ever faster, it darkens towards black from its launch colour.
      auto faded = [&](int c) {
        return Nearest(intro.ParticleColour[c][i] * (kFadeSteps - speed) / double(kFadeSteps));
      };
      DrawParticle(i, HalfSize, Colour::Rgb(faded(0), faded(1), faded(2)));
    }
  }
}

void frmReading::DrawParticle(int i, int halfSide, Colour colour) {
  if (canvas_ == nullptr) return;
  const int x = intro.ParticleX[i], y = intro.ParticleY[i];
  canvas_->FillBox(x - halfSide, y - halfSide, x + halfSide, y + halfSide, colour);
}

}  // namespace table
