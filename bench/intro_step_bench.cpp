// One particle step of the title intro with all 100 particles in flight, as the program runs it:
// the form's tick with its fills on the canvas's backing image, then the view's Sync and update();
// and the same with the canvas painted again. The step runs every 10 ms. The reference is the least
// a Qt program can do for the same picture: as many fills of the same size on a bare widget's image
// and one update().
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>

#include "support/fake_platform.h"
#include "view/qt/form_view.h"

namespace {

struct ShownIntro {
  testing_support::FormFixture fixture;
  view::FormView* window = nullptr;
  table::IntroState inFlight;

  ShownIntro() {
    table::frmReading& form = fixture.LoadWithIntro();
    window = new view::FormView(form);
    window->show();
    QApplication::processEvents();
    // One rocket launched, ten steps up: every particle rising somewhere on the canvas.
    fixture.clock.Advance(300);
    inFlight = form.intro;
  }
  ~ShownIntro() { delete window; }
};

void IntroStep(benchmark::State& state) {
  ShownIntro intro;
  for (auto _ : state) {
    intro.fixture.form->intro = intro.inFlight;  // keeps all 100 in flight; a copy of 2 KB
    intro.window->Tick(table::kIntroStepTimer);
  }
}
BENCHMARK(IntroStep)->Unit(benchmark::kMicrosecond);

// Counts the canvas's paints, to show that the painted variant does paint every step.
struct PaintCounter : QObject {
  long paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

void IntroStepPainted(benchmark::State& state) {
  ShownIntro intro;
  QWidget* canvas = intro.window->findChild<QWidget*>("Picture2");
  PaintCounter counter;
  canvas->installEventFilter(&counter);
  for (auto _ : state) {
    intro.fixture.form->intro = intro.inFlight;
    intro.window->Tick(table::kIntroStepTimer);
    // The whole canvas with its letters, painted at once where the event loop would paint the
    // part drawn on soon after: an upper bound.
    intro.window->repaint(canvas->geometry());
  }
  state.counters["paints_per_step"] = benchmark::Counter(static_cast<double>(counter.paints) / state.iterations());
}
BENCHMARK(IntroStepPainted)->Unit(benchmark::kMicrosecond);

// Each particle is erased and drawn again: 200 boxes of 3 x 3 device pixels, spread over an image
// the canvas's size, then one update() of the part drawn on.
void BareCanvasFills(benchmark::State& state) {
  QWidget window;
  window.resize(680, 500);
  window.show();
  QApplication::processEvents();
  QImage image(680, 500, QImage::Format_RGB32);
  image.fill(Qt::black);
  const QRgb colour = qRgb(200, 160, 230);
  for (auto _ : state) {
    QRect drawn;
    for (int box = 0; box < 200; ++box) {
      const int x = (box * 37) % 670, y = (box * 53) % 490;
      for (int row = y; row < y + 3; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + x, line + x + 3, colour);
      }
      drawn |= QRect(x, y, 3, 3);
    }
    window.update(drawn);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BareCanvasFills)->Unit(benchmark::kMicrosecond);

}  // namespace
