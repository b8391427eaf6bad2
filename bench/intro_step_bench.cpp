// One particle step of the title intro with all 100 particles in flight, as the program runs it:
// the form's tick with its fills on the canvas's backing image, then the view's Sync and update();
// and the same with the canvas painted again. The step runs every 10 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "support/fake_platform.h"
#include "view/form_view.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
