#include "view/form_view.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <algorithm>
#include <filesystem>

#include "view/qt_platform.h"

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

FormView::FormView(table::frmReading& form, QWidget* parent) : QWidget(parent), form_(form) {
  // One style on every desktop, so that the buttons show their own back colours.
  if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(":/pictures/icon.png"));
  setAccessibleName("frmReading");

  const double ppi = form_.Services().screen.PixelsPerInch();
  projection_.devicePixelRatio = devicePixelRatioF();
  projection_.logicalPerTwip = ppi / (1440.0 * projection_.devicePixelRatio);
  projection_.pixmapFor = [this](const table::PictureRef& picture) { return PixmapFor(picture); };

  widgets_.resize(static_cast<size_t>(form_.controls.size()), nullptr);
  applied_.resize(widgets_.size());
  for (int id = 0; id < form_.controls.size(); ++id) {
    const table::Control& control = form_.controls[id];
    QWidget* parentWidget = control.parent == table::Control::kWindow ? this : WidgetOf(control.parent);
    widgets_[static_cast<size_t>(id)] = CreateControlWidget(control, parentWidget);
  }
  Sync();
}

int FormView::ControlOf(const QWidget* widget) const {
  for (size_t id = 0; id < widgets_.size(); ++id) {
    if (widgets_[id] == widget) return static_cast<int>(id);
  }
  return platform::MouseCapture::kNobody;
}

void FormView::Sync() {
  ApplyWindow();
  for (int id = 0; id < form_.controls.size(); ++id) {
    const table::Control& control = form_.controls[id];
    auto& applied = applied_[static_cast<size_t>(id)];
    if (applied && *applied == control) continue;
    ApplyControl(*WidgetOf(id), control, projection_);
    applied = control;
  }
  if (appliedStacking_ != form_.controls.StackingVersion()) Restack();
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
  for (int id : form_.controls.Stacking()) WidgetOf(id)->raise();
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
    pixmap.load(key);
  } else if (const auto contents = ReadFileBytes(std::filesystem::path(picture.path))) {
    pixmap.loadFromData(*contents);
  }
  // Pictures keep their own pixel size whatever the scale of the screen.
  pixmap.setDevicePixelRatio(projection_.devicePixelRatio);
  fileCache_.insert(key, pixmap);
  return pixmap;
}

int QtMouseCapture::Holder() const {
  if (view_ == nullptr) return kNobody;
  return view_->ControlOf(QWidget::mouseGrabber());
}

void QtMouseCapture::Take(int control) {
  if (view_ != nullptr) view_->WidgetOf(control)->grabMouse();
}

void QtMouseCapture::Release() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

}  // namespace view
