#include "view/qt/form_view.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "view/qt/native_menu.h"
#include "view/qt/qt_platform.h"

namespace view {
namespace {

QString BuiltInPath(const table::PictureRef& picture) {
  using Source = table::PictureRef::Source;
  switch (picture.source) {
    case Source::BuiltInBack:
      return ":/pictures/back.png";
    case Source::RevealFrame:
      return QString(":/pictures/frame%1.png").arg(picture.index);
    case Source::StripPicture:
      return QString(":/pictures/strip%1.png").arg(picture.index);
    case Source::None:
    case Source::File:
      break;
  }
  return {};
}

std::optional<table::Key> FormKeyOf(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
      return key.modifiers() & Qt::ShiftModifier ? table::Key::BackTab : table::Key::Tab;
    case Qt::Key_Backtab:
      return table::Key::BackTab;
    case Qt::Key_Space:
      return table::Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return table::Key::Enter;
    case Qt::Key_Left:
      return table::Key::Left;
    case Qt::Key_Right:
      return table::Key::Right;
    case Qt::Key_Up:
      return table::Key::Up;
    case Qt::Key_Down:
      return table::Key::Down;
    case Qt::Key_Escape:
      return table::Key::Escape;
    case Qt::Key_Menu:
      return table::Key::Menu;
    case Qt::Key_F10:
      if (key.modifiers() & Qt::ShiftModifier) return table::Key::ShiftF10;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

FormView::FormView(table::frmReading& form, Build build, QWidget* parent) : QWidget(parent), form_(form) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QPixmap::fromImage(ReadBuiltInImage(":/pictures/icon.png"))));
  setMouseTracking(true);
  installEventFilter(this);

  projection_.geometry = form_.Geometry();
  projection_.geometry.devicePixelRatio = devicePixelRatioF();
  projection_.pixmapFor = [this](const table::PictureRef& picture) { return PixmapFor(picture); };

  widgets_.resize(static_cast<size_t>(form_.controls.size()), nullptr);
  if (build == Build::IntroFirst) {
    for (int id = 0; id < form_.controls.size(); ++id) {
      if (OnTheCanvas(id)) BuildWidget(id);
    }
    ApplyEverything();
  } else {
    BuildTheRest();
  }
  // The window system moves the focus itself when a click lands in a text box, or the focused
  // widget goes away; the form keeps track.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!accessible_) return;
    const int control = accessible_->ControlOf(now);
    if (control != table::kNoControl && control != form_.Focus()) form_.OnFocus(control);
  });
}

// The canvas and what it holds, which is all a window opening with the title intro shows at first.
bool FormView::OnTheCanvas(int id) const {
  for (int c = id; c != table::Control::kWindow; c = form_.controls[c].parent) {
    if (form_.controls[c].kind == table::ControlKind::Canvas) return true;
  }
  return false;
}

void FormView::BuildWidget(int id) {
  const table::Control& control = form_.controls[id];
  QWidget* parentWidget = control.parent == table::Control::kWindow ? this : WidgetOf(control.parent);
  QWidget* widget = nullptr;
  if (control.kind == table::ControlKind::Canvas) {
    canvas_ = new CanvasWidget(parentWidget, form_.CanvasPixels(), projection_.geometry.devicePixelRatio);
    canvas_->setObjectName(QString::fromStdString(control.name));
    form_.SetCanvas(&form_.CanvasPixels());
    widget = canvas_;
  } else {
    widget = CreateControlWidget(control, parentWidget);
  }
  PrepareForScreenReaders(*widget, form_.HowHeard(id));
  widget->setMouseTracking(true);
  // Reached by the keyboard, or focused by a click, only once the form says so.
  widget->setFocusPolicy(Qt::NoFocus);
  widget->installEventFilter(this);
  widgets_[static_cast<size_t>(id)] = widget;
}

void FormView::BuildTheRest() {
  for (int id = 0; id < form_.controls.size(); ++id) {
    if (widgets_[static_cast<size_t>(id)] == nullptr) BuildWidget(id);
  }
  accessible_ = std::make_unique<AccessibleTable>(form_, projection_.geometry, *this, widgets_);
  ApplyEverything();
}

FormView::~FormView() {
  disconnect(qApp, nullptr, this, nullptr);
  form_.SetCanvas(nullptr);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  // The rest of the window is built once the first frame is on the screen. A key before then can
  // only end the title intro; the focus it leaves reaches its widget when that is built.
  if (!accessible_) {
    if (event->type() == QEvent::Paint && !restComing_) {
      restComing_ = true;
      QTimer::singleShot(0, this, &FormView::BuildTheRest);
    }
    if (event->type() == QEvent::KeyPress) {
      EndIntroByKey(*static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  switch (event->type()) {
    case QEvent::KeyPress:
      if (form_.TitleIntroPlaying()) return EndIntroByKey(*static_cast<QKeyEvent*>(event));
      return ForwardKey(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      const int target = Forward(PointerEventFor(*static_cast<QWidget*>(watched), mouse));
      return !form_.KeepsOwnMouse(target);
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

table::PointerEvent FormView::PointerEventFor(const QWidget& receiver, const QMouseEvent& mouse) const {
  using Kind = table::PointerEvent::Kind;
  table::PointerEvent pointer;
  switch (mouse.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      pointer.kind = Kind::Down;
      break;
    case QEvent::MouseButtonRelease:
      pointer.kind = Kind::Up;
      break;
    default:
      pointer.kind = Kind::Move;
      break;
  }
  pointer.doubleClick = mouse.type() == QEvent::MouseButtonDblClick;
  const auto buttons = pointer.kind == Kind::Move ? mouse.buttons() : Qt::MouseButtons(mouse.button());
  pointer.button = (buttons & Qt::LeftButton ? table::kLeftButton : 0) |
                   (buttons & Qt::RightButton ? table::kRightButton : 0) |
                   (buttons & Qt::MiddleButton ? table::kMiddleButton : 0);
  const auto keys = mouse.modifiers();
  pointer.shift = (keys & Qt::ShiftModifier ? table::kShiftKey : 0) |
                  (keys & Qt::ControlModifier ? table::kControlKey : 0) | (keys & Qt::AltModifier ? table::kAltKey : 0);
  const QPointF logical = &receiver == this ? mouse.position() : receiver.mapTo(this, mouse.position());
  pointer.x = projection_.geometry.PointerTwips(logical.x());
  pointer.y = projection_.geometry.PointerTwips(logical.y());
  return pointer;
}

int FormView::Forward(const table::PointerEvent& event) {
  const int target = form_.OnPointer(event);
  Sync();
  KeepPointerEventsComing();
  ShowContextMenu();
  return target;
}

bool FormView::ForwardKey(QObject* watched, const QKeyEvent& key) {
  const int control = accessible_->ControlOf(watched);
  if (control == table::kNoControl || watched != QApplication::focusWidget()) return false;
  const std::optional<table::Key> formKey = FormKeyOf(key);
  if (!formKey || form_.KeepsOwnKey(control, *formKey)) return false;
  form_.OnKey(control, *formKey, key.isAutoRepeat());
  Sync();
  ShowContextMenu();
  return true;
}

bool FormView::EndIntroByKey(const QKeyEvent& key) {
  // A modifier alone is the start of a chord (Shift+F1 shows About over the running intro).
  switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
      return false;
    default:
      break;
  }
  if (!form_.TitleIntroPlaying()) return false;
  form_.OnKey(table::kNoControl, FormKeyOf(key).value_or(table::Key::Other), key.isAutoRepeat());
  Sync();
  return true;
}

void FormView::ShowContextMenu() {
  std::optional<table::ContextMenu> model = form_.TakeContextMenu();
  if (!model) return;
  if (!onJournal) table::GreyOut(model->items, table::MenuCommand::Kind::Journal);
  QMenu* menu = NativeMenu(*model, *this, [this](const table::MenuCommand& chosen) {
    const table::MenuCommand forView = form_.OnMenuCommand(chosen);
    Sync();
    if (forView.kind == table::MenuCommand::Kind::Journal && onJournal) onJournal();
  });
  const table::DeviceGeometry& g = projection_.geometry;
  menu->popup(mapToGlobal(QPoint(g.ToView(model->x), g.ToView(model->y))));
}

void FormView::Tick(table::TimerId id) {
  form_.OnTimer(id);
  Sync();
}

// While a control holds the capture or a back is carried, every pointer event must reach the form,
// wherever the pointer goes; the form then decides which control it is for.
void FormView::KeepPointerEventsComing() {
  const bool wanted = form_.WantsPointerGrab();
  if (wanted && QWidget::mouseGrabber() != this) {
    grabMouse();
  } else if (!wanted && QWidget::mouseGrabber() == this) {
    releaseMouse();
  }
}

void FormView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Another window taking over is the window system taking the capture away.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && form_.GetCapture() != table::kNoControl) {
    form_.OnCaptureLost();
    Sync();
    KeepPointerEventsComing();
  }
}

void FormView::Sync() {
  const table::ChangeSet changes = form_.TakeChanges();
  ApplyWindow(changes.window);
  for (const table::ControlChange& change : changes.controls) {
    QWidget* widget = WidgetOf(change.control);
    if (widget == nullptr) continue;  // applied whole once it is built
    ApplyControl(*widget, form_.controls[change.control], change.fields, projection_);
    if (change.fields & table::kVisibleField) ApplyVisibility(change.control);
  }
  for (int id : changes.raised) {
    if (QWidget* widget = WidgetOf(id)) widget->raise();
  }
  if (accessible_) {
    for (int id : changes.heard) {
      accessible_->Apply(id, form_.HeardAsTaken(id));
      ApplyVisibility(id);
    }
    if (changes.focus) ApplyFocus(*changes.focus);
    if (changes.focusRing || !changes.raised.empty()) accessible_->ApplyRing();
  }
  if (canvas_) canvas_->Flush();
  emit Synced();
}

void FormView::ApplyEverything() {
  form_.TakeChanges();  // all of it is applied here
  ApplyWindow(true);
  for (int id = 0; id < form_.controls.size(); ++id) {
    if (QWidget* widget = WidgetOf(id)) {
      ApplyControl(*widget, form_.controls[id], kEveryField, projection_);
      ApplyVisibility(id);
      if (accessible_) accessible_->Apply(id, form_.HeardAsTaken(id));
    }
  }
  for (int id : form_.controls.Stacking()) {
    if (QWidget* widget = WidgetOf(id)) widget->raise();
  }
  if (accessible_) {
    accessible_->ApplyWindowName();
    ApplyFocus(form_.Focus());
    accessible_->ApplyRing();
  }
  if (canvas_) canvas_->Flush();
}

void FormView::ApplyVisibility(int id) {
  QWidget* widget = WidgetOf(id);
  if (widget == nullptr) return;
  const bool shown = form_.WidgetShown(id);
  if (widget->isHidden() == shown) widget->setVisible(shown);
}

void FormView::ApplyFocus(int control) {
  if (control == table::kNoControl) return;
  QWidget* widget = WidgetOf(control);
  if (widget != nullptr && QApplication::focusWidget() != widget) widget->setFocus(Qt::TabFocusReason);
}

void FormView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ApplyWindow(false);
}

void FormView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ApplyWindow(false);
}

QSize FormView::FrameExtra() const {
  if (!isVisible()) return {0, 0};
  return frameGeometry().size() - geometry().size();
}

void FormView::ApplyWindow(bool changed) {
  const table::WindowRecord& window = form_.window;
  const QSize frame = FrameExtra();
  const bool frameChanged = appliedFrame_ != frame;
  if (windowApplied_ && !changed && !frameChanged) return;
  windowApplied_ = true;
  setWindowTitle(QString::fromStdString(window.Caption));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ResolveColour(window.BackColor));
  setPalette(palette);
  setAutoFillBackground(true);
  if (accessible_) accessible_->ApplyWindowName();

  // The form's sizes are those of the whole window; the frame, if any, comes off the client area.
  appliedFrame_ = frame;
  const table::DeviceGeometry& g = projection_.geometry;
  setFixedSize(g.ToView(window.Width) - frame.width(), g.ToView(window.Height) - frame.height());
  // A move places the whole window, frame included. The form sets the Left once, before the window
  // is shown; a window manager that frames the window afterwards may have placed it elsewhere, so
  // the Left is set again then, and the title bar kept on the screen.
  const int left = g.ToView(window.Left);
  if (!isVisible()) {
    move(left, pos().y());
  } else if (frameChanged) {
    move(left, std::max(0, frameGeometry().y()));
  }
}

namespace {

// A reversed card's face, upside down: made anew at each show, which comes once per reveal.
QPixmap HalfTurned(const QPixmap& upright) {
  QPixmap turned = QPixmap::fromImage(upright.toImage().mirrored(true, true));
  turned.setDevicePixelRatio(upright.devicePixelRatio());
  return turned;
}

}  // namespace

QPixmap FormView::PixmapFor(const table::PictureRef& picture) {
  if (picture.source == table::PictureRef::Source::File) {
    const auto* decoded = dynamic_cast<const QtPicture*>(picture.decoded.get());
    if (decoded == nullptr) return QPixmap();
    const QPixmap drawn = Drawn(decoded->Pixmap());
    return picture.halfTurned ? HalfTurned(drawn) : drawn;
  }
  // Built-in pictures, made once each.
  const QString key = BuiltInPath(picture);
  auto cached = builtIn_.find(key);
  if (cached != builtIn_.end()) return *cached;
  QPixmap pixmap = QPixmap::fromImage(ReadBuiltInImage(key));
  // Pictures keep their own pixel size whatever the scale of the screen.
  pixmap.setDevicePixelRatio(projection_.geometry.devicePixelRatio);
  pixmap = Drawn(pixmap);
  builtIn_.insert(key, pixmap);
  return pixmap;
}

// The picture at the size the form draws it, in device pixels.
QPixmap FormView::Drawn(const QPixmap& own) {
  const table::DeviceGeometry& g = projection_.geometry;
  if (g.pictureScale == 1.0 || own.isNull()) return own;
  // The 78 backs share one picture, and a face is shown again at each reveal: each is scaled once.
  if (scaled_.size() > kScaledKept) scaled_.clear();
  auto cached = scaled_.find(own.cacheKey());
  if (cached != scaled_.end()) return *cached;
  QPixmap drawn = own.scaled(g.DrawnPicturePixels(own.width()), g.DrawnPicturePixels(own.height()),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  drawn.setDevicePixelRatio(own.devicePixelRatio());
  scaled_.insert(own.cacheKey(), drawn);
  return drawn;
}

}  // namespace view
