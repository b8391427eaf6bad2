#include "view/qt/form_view.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>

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

}  // namespace

FormView::FormView(table::frmReading& form, Build build, QWidget* parent) : QWidget(parent), form_(form) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QPixmap::fromImage(ReadBuiltInImage(":/pictures/icon.png"))));
  setMouseTracking(true);
  installEventFilter(this);

  const double ppi = form_.PixelsPerInch();
  projection_.devicePixelRatio = devicePixelRatioF();
  projection_.logicalPerTwip = ppi / (1440.0 * projection_.devicePixelRatio);
  projection_.pixmapFor = [this](const table::PictureRef& picture) { return PixmapFor(picture); };

  widgets_.resize(static_cast<size_t>(form_.controls.size()), nullptr);
  applied_.resize(widgets_.size());
  if (build == Build::IntroFirst) {
    for (int id = 0; id < form_.controls.size(); ++id) {
      if (OnTheCanvas(id)) BuildWidget(id);
    }
    Sync();
  } else {
    BuildTheRest();
  }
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
    canvas_ = new CanvasWidget(parentWidget, form_.CanvasPixels(), projection_.devicePixelRatio);
    canvas_->setObjectName(QString::fromStdString(control.name));
    form_.SetCanvas(&form_.CanvasPixels());
    widget = canvas_;
  } else {
    widget = CreateControlWidget(control, parentWidget);
  }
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
  accessible_ = std::make_unique<AccessibleTable>(form_, *this, widgets_);
  appliedStacking_ = ~0ull;  // the new widgets came on top of those built before them
  Sync();
}

FormView::~FormView() { form_.SetCanvas(nullptr); }

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  // The rest of the window is built once the first frame is on the screen; keys wait for it, as
  // there is nothing yet to move the focus to.
  if (!accessible_) {
    if (event->type() == QEvent::Paint && !restComing_) {
      restComing_ = true;
      QTimer::singleShot(0, this, &FormView::BuildTheRest);
    }
    if (event->type() == QEvent::KeyPress) return true;
  }
  if (event->type() == QEvent::KeyPress) {
    accessible_->KeyboardInUse(true);
    return ForwardKey(watched, *static_cast<QKeyEvent*>(event));
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (accessible_) accessible_->KeyboardInUse(false);
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      break;
    default:
      return QWidget::eventFilter(watched, event);
  }
  const auto& mouse = *static_cast<QMouseEvent*>(event);
  const table::PointerEvent pointer = PointerEventFor(*static_cast<QWidget*>(watched), mouse);
  // A drag whose release never arrived (the window system took the pointer elsewhere) ends where
  // the pointer is now, as if the button had been let go there.
  if (form_.drag.active && pointer.kind == table::PointerEvent::Kind::Move &&
      (pointer.button & form_.drag.button) == 0) {
    Forward({table::PointerEvent::Kind::Up, form_.drag.button, pointer.shift, pointer.x, pointer.y});
  }
  const int target = Forward(pointer);
  // Text boxes keep their own mouse handling (selecting, scrolling); the form has none for them.
  const bool textBox =
      target != table::kNoControl && (form_.controls[target].kind == table::ControlKind::TextBox ||
                                      form_.controls[target].kind == table::ControlKind::MultiLineTextBox);
  return !textBox;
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
  const auto buttons = pointer.kind == Kind::Move ? mouse.buttons() : Qt::MouseButtons(mouse.button());
  pointer.button = (buttons & Qt::LeftButton ? table::kLeftButton : 0) |
                   (buttons & Qt::RightButton ? table::kRightButton : 0) |
                   (buttons & Qt::MiddleButton ? table::kMiddleButton : 0);
  const auto keys = mouse.modifiers();
  pointer.shift = (keys & Qt::ShiftModifier ? table::kShiftKey : 0) |
                  (keys & Qt::ControlModifier ? table::kControlKey : 0) | (keys & Qt::AltModifier ? table::kAltKey : 0);
  // Whole device pixels of the client area, in twips.
  const QPointF logical = &receiver == this ? mouse.position() : receiver.mapTo(this, mouse.position());
  const double twipsPerDevicePixel = 1440.0 / form_.PixelsPerInch();
  pointer.x =
      static_cast<int>(std::lround(std::floor(logical.x() * projection_.devicePixelRatio) * twipsPerDevicePixel));
  pointer.y =
      static_cast<int>(std::lround(std::floor(logical.y() * projection_.devicePixelRatio) * twipsPerDevicePixel));
  return pointer;
}

int FormView::Forward(const table::PointerEvent& event) {
  const int target = form_.OnPointer(event);
  Sync();
  KeepPointerEventsComing();
  return target;
}

bool FormView::ForwardKey(QObject* watched, const QKeyEvent& key) {
  const int control = accessible_->ControlOf(watched);
  if (control == table::kNoControl || watched != QApplication::focusWidget()) return false;
  // Text boxes keep their own keys, for reading and selecting, all but Tab.
  const table::ControlKind kind = form_.controls[control].kind;
  const bool textBox = kind == table::ControlKind::TextBox || kind == table::ControlKind::MultiLineTextBox;
  std::optional<table::Key> formKey;
  switch (key.key()) {
    case Qt::Key_Tab:
      formKey = key.modifiers() & Qt::ShiftModifier ? table::Key::BackTab : table::Key::Tab;
      break;
    case Qt::Key_Backtab:
      formKey = table::Key::BackTab;
      break;
    case Qt::Key_Space:
      formKey = table::Key::Space;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      formKey = table::Key::Enter;
      break;
    case Qt::Key_Left:
      formKey = table::Key::Left;
      break;
    case Qt::Key_Right:
      formKey = table::Key::Right;
      break;
    case Qt::Key_Up:
      formKey = table::Key::Up;
      break;
    case Qt::Key_Down:
      formKey = table::Key::Down;
      break;
    default:
      return false;
  }
  const bool moves = *formKey == table::Key::Tab || *formKey == table::Key::BackTab;
  if (textBox && !moves) return false;
  // A held key clicks once, as a held mouse button does.
  const bool activates = *formKey == table::Key::Space || *formKey == table::Key::Enter;
  if (activates && key.isAutoRepeat()) return true;
  const int focus = form_.OnKey(control, *formKey);
  Sync();
  if (focus != table::kNoControl) WidgetOf(focus)->setFocus(Qt::TabFocusReason);
  return true;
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
    form_.ReleaseCapture();
    Sync();
    KeepPointerEventsComing();
  }
}

void FormView::Sync() {
  ApplyWindow();
  const table::ControlSet& controls = form_.controls;
  changed_.clear();
  for (int id = 0; id < controls.size(); ++id) {
    const table::Control& control = controls[id];
    auto& applied = applied_[static_cast<size_t>(id)];
    if ((applied && *applied == control) || widgets_[static_cast<size_t>(id)] == nullptr) continue;
    ApplyControl(*WidgetOf(id), control, applied ? &*applied : nullptr, projection_);
    applied = control;
    changed_.push_back(id);
  }
  if (appliedStacking_ != form_.controls.StackingVersion()) Restack();
  if (accessible_) accessible_->Apply(changed_);
  if (canvas_) canvas_->Flush();
}

void FormView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ApplyWindow();
}

void FormView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ApplyWindow();
}

QSize FormView::FrameExtra() const {
  if (!isVisible()) return {0, 0};
  return frameGeometry().size() - geometry().size();
}

void FormView::ApplyWindow() {
  const table::WindowRecord& window = form_.window;
  const QSize frame = FrameExtra();
  const bool frameChanged = appliedFrame_ != frame;
  if (appliedWindow_ && *appliedWindow_ == window && !frameChanged) return;
  setWindowTitle(QString::fromStdString(window.Caption));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ResolveColour(window.BackColor));
  setPalette(palette);
  setAutoFillBackground(true);

  // The form's sizes are those of the whole window; the frame, if any, comes off the client area.
  appliedWindow_ = window;
  appliedFrame_ = frame;
  setFixedSize(projection_.ToLogical(window.Width) - frame.width(),
               projection_.ToLogical(window.Height) - frame.height());
  // A move places the whole window, frame included. The form sets the Left once, before the window
  // is shown; a window manager that frames the window afterwards may have placed it elsewhere, so
  // the Left is set again then, and the title bar kept on the screen.
  const int left = projection_.ToLogical(window.Left);
  if (!isVisible()) {
    move(left, pos().y());
  } else if (frameChanged) {
    move(left, std::max(0, frameGeometry().y()));
  }
}

void FormView::Restack() {
  for (int id : form_.controls.Stacking()) {
    if (QWidget* widget = WidgetOf(id)) widget->raise();
  }
  appliedStacking_ = form_.controls.StackingVersion();
}

QPixmap FormView::PixmapFor(const table::PictureRef& picture) {
  const bool file = picture.source == table::PictureRef::Source::File;
  // A file is keyed by its bytes (Latin-1 maps every byte to its own letter), as its name need not
  // be text; built-in pictures live under ":/", where no file path starts.
  const QString key = file ? QString::fromLatin1(picture.path.data(), static_cast<qsizetype>(picture.path.size()))
                           : BuiltInPath(picture);
  auto cached = fileCache_.find(key);
  if (cached != fileCache_.end()) return *cached;
  QPixmap pixmap;
  if (!file) {
    pixmap = QPixmap::fromImage(ReadBuiltInImage(key));
  } else if (const auto contents = ReadFileBytes(std::filesystem::path(picture.path))) {
    pixmap = QPixmap::fromImage(ReadImage(*contents));
  }
  // Pictures keep their own pixel size whatever the scale of the screen.
  pixmap.setDevicePixelRatio(projection_.devicePixelRatio);
  fileCache_.insert(key, pixmap);
  return pixmap;
}

}  // namespace view
