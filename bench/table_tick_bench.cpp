// The table's own animation steps and a drag, each from the form's handler to the end of the view's
// Sync(), as the program runs them; beside each, the least a bare Qt window does for the same change
// on screen (one of 230 labels hidden or shown, given a new picture, moved), as its reference.
// events_per_tick counts the Qt events the step caused: a step that touches only what changed
// causes a handful.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <array>
#include <vector>

#include "shown_form.h"

namespace {

constexpr int kControls = 230;  // about as many widgets as the reading window has

struct EventCounter : QObject {
  long events = 0;
  bool eventFilter(QObject*, QEvent*) override {
    ++events;
    return false;
  }
};

// Counts every event the application delivers while it lives.
struct CountedEvents {
  EventCounter counter;
  CountedEvents() { QApplication::instance()->installEventFilter(&counter); }
  ~CountedEvents() { QApplication::instance()->removeEventFilter(&counter); }
  void Report(benchmark::State& state) const {
    state.counters["events_per_tick"] =
        benchmark::Counter(static_cast<double>(counter.events) / static_cast<double>(state.iterations()));
  }
};

// One shuffle step, hiding a back (Timer2) and showing it again (Timer3) in turn.
void ShuffleTick(benchmark::State& state) {
  bench::ShownForm shown(false);
  table::frmReading& form = shown.form();
  bool hide = true;
  CountedEvents events;
  for (auto _ : state) {
    form.shuffle.AnimSlot = 10;  // the middle of the top row: neither step hands over to the next timer
    shown.window->Tick(hide ? table::kHideTopRowTimer : table::kRowOrderBottomTimer);
    hide = !hide;
  }
  events.Report(state);
}
BENCHMARK(ShuffleTick)->Unit(benchmark::kMicrosecond);

// One reveal step of a filled position: the next frame of the flip, frames 1 to 3 in turn.
void RevealTick(benchmark::State& state) {
  bench::ShownForm shown(false);
  table::frmReading& form = shown.form();
  shown.fixture.PlaceCard(5, 0);
  shown.window->Sync();
  const int p = 0;
  CountedEvents events;
  for (auto _ : state) {
    form.reveal.FrameStep[p] = static_cast<std::int16_t>(form.reveal.FrameStep[p] % 3);
    shown.window->Tick(table::kFirstRevealTimer + p);
  }
  events.Report(state);
}
BENCHMARK(RevealTick)->Unit(benchmark::kMicrosecond);

QMouseEvent MouseEvent(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  return QMouseEvent(type, at, at, at, button, held, Qt::NoModifier);
}

// One pointer move while a back is carried, from the Qt mouse event to the end of Sync().
void DragMove(benchmark::State& state) {
  bench::ShownForm shown(false);
  table::frmReading& form = shown.form();
  const table::Control& back = form.controls[form.imgBack[5]];
  const QPointF grab((back.Left + 100) / 15.0, (back.Top + 100) / 15.0);
  auto press = MouseEvent(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
  QApplication::sendEvent(shown.window, &press);
  Q_ASSERT(form.drag.active);
  int step = 0;
  CountedEvents events;
  for (auto _ : state) {
    ++step;
    auto move = MouseEvent(QEvent::MouseMove, QPointF(200 + step % 2, 200 + step % 2), Qt::NoButton, Qt::LeftButton);
    QApplication::sendEvent(shown.window, &move);
  }
  events.Report(state);
  auto release = MouseEvent(QEvent::MouseButtonRelease, QPointF(200, 200), Qt::LeftButton, Qt::NoButton);
  QApplication::sendEvent(shown.window, &release);
}
BENCHMARK(DragMove)->Unit(benchmark::kMicrosecond);

// A press and a release of the left button on a control, from the Qt mouse events to the end of
// Sync(): on a back, which comes to the front and goes back to its row; on a button, which is drawn
// pressed and let go of outside it, so that nothing is clicked.
void Press(benchmark::State& state, bool onABack) {
  bench::ShownForm shown(false);
  table::frmReading& form = shown.form();
  const int control = onABack ? form.imgBack[5] : form.Command1;
  const table::Place corner = form.ClientPlace(control);
  const QPointF at((corner.Left + 100) / 15.0, (corner.Top + 100) / 15.0);
  const QPointF away(2.0, 2.0);
  CountedEvents events;
  for (auto _ : state) {
    auto press = MouseEvent(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    QApplication::sendEvent(shown.window, &press);
    auto release = MouseEvent(QEvent::MouseButtonRelease, onABack ? at : away, Qt::LeftButton, Qt::NoButton);
    QApplication::sendEvent(shown.window, &release);
  }
  events.Report(state);
}
BENCHMARK_CAPTURE(Press, OnABack, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Press, OnAButton, false)->Unit(benchmark::kMicrosecond);

// A bare window of as many labels as the reading window has widgets.
struct BareTable {
  QWidget window;
  std::vector<QLabel*> labels;
  BareTable() {
    window.resize(680, 560);
    for (int i = 0; i < kControls; ++i) {
      auto* label = new QLabel(&window);
      label->setGeometry((i % 26) * 24, (i / 26) * 60, 52, 68);
      labels.push_back(label);
    }
    window.show();
    QApplication::processEvents();
  }
};

void BareHideShow(benchmark::State& state) {
  BareTable bare;
  bool hide = true;
  CountedEvents events;
  for (auto _ : state) {
    bare.labels[10]->setVisible(!hide);
    hide = !hide;
  }
  events.Report(state);
}
BENCHMARK(BareHideShow)->Unit(benchmark::kMicrosecond);

void BareNewPicture(benchmark::State& state) {
  BareTable bare;
  std::array<QPixmap, 3> frames;
  for (int i = 0; i < 3; ++i) {
    frames[static_cast<size_t>(i)] = QPixmap(52, 68);
    frames[static_cast<size_t>(i)].fill(QColor(60 * i, 0, 0));
  }
  int frame = 0;
  CountedEvents events;
  for (auto _ : state) {
    bare.labels[0]->setPixmap(frames[static_cast<size_t>(frame)]);
    frame = (frame + 1) % 3;
  }
  events.Report(state);
}
BENCHMARK(BareNewPicture)->Unit(benchmark::kMicrosecond);

// The label follows the pointer: an event filter on the window moves it on every mouse move.
struct Follower : QObject {
  QWidget* carried = nullptr;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseMove) return false;
    carried->move(static_cast<QMouseEvent*>(event)->position().toPoint());
    return true;
  }
};

void BareDragMove(benchmark::State& state) {
  BareTable bare;
  Follower follower;
  follower.carried = bare.labels[5];
  bare.window.installEventFilter(&follower);
  int step = 0;
  CountedEvents events;
  for (auto _ : state) {
    ++step;
    auto move = MouseEvent(QEvent::MouseMove, QPointF(200 + step % 2, 200 + step % 2), Qt::NoButton, Qt::LeftButton);
    QApplication::sendEvent(&bare.window, &move);
  }
  events.Report(state);
}
BENCHMARK(BareDragMove)->Unit(benchmark::kMicrosecond);

// The reading window built and shown, as at start-up, from a loaded form; the first run in a
// process also pays for the font database, so the median shows what the window itself costs.
void ShowWindow(benchmark::State& state) {
  testing_support::FormFixture fixture;
  table::frmReading& form = fixture.LoadWithIntro();
  for (auto _ : state) {
    view::FormView window(form);
    window.show();
    window.repaint();
  }
}
BENCHMARK(ShowWindow)->Unit(benchmark::kMillisecond);

void BareShowWindow(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.setFixedSize(687, 611);
    window.show();
    window.repaint();
  }
}
BENCHMARK(BareShowWindow)->Unit(benchmark::kMillisecond);

}  // namespace
