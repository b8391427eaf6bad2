#include "view/qt/canvas_widget.h"

#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "view/qt/control_widgets.h"

namespace view {

CanvasWidget::CanvasWidget(QWidget* parent, int widthTwips, int heightTwips, int pixelsPerInch, double devicePixelRatio,
                           const QColor& background)
    : QWidget(parent), devicePixelRatio_(devicePixelRatio), background_(background), pixelsPerInch_(pixelsPerInch) {
  const auto covering = [pixelsPerInch](int twips) {
    return static_cast<int>(std::ceil(static_cast<double>(twips) * pixelsPerInch / 1440.0));
  };
  deviceSize_ = QSize(covering(widthTwips), covering(heightTwips));
  MakeImage();
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::MakeImage() {
  image_ = QImage(deviceSize_, QImage::Format_RGB32);
  image_.setDevicePixelRatio(devicePixelRatio_);
  image_.fill(background_);
}

void CanvasWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Hidden by the form, not merely with the window (minimised, say), which keeps the drawing.
  if (isHidden()) {
    image_ = QImage();
    drawn_ = QRect();
  }
}

void CanvasWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (image_.isNull()) MakeImage();
}

int CanvasWidget::ToDevice(int twips) const {
  return static_cast<int>(std::floor(static_cast<double>(twips) * pixelsPerInch_ / 1440.0));
}

void CanvasWidget::FillBox(int left, int top, int right, int bottom, table::Colour colour) {
  const int x1 = std::max(ToDevice(left), 0), x2 = std::min(ToDevice(right), image_.width() - 1);
  const int y1 = std::max(ToDevice(top), 0), y2 = std::min(ToDevice(bottom), image_.height() - 1);
  if (x1 > x2 || y1 > y2) return;  // wholly outside the canvas
  const QRgb rgb = ResolveColour(colour).rgb();
  for (int y = y1; y <= y2; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + x1, line + x2 + 1, rgb);
  }
  drawn_ |= QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void CanvasWidget::Flush() {
  if (drawn_.isEmpty()) return;
  // Only the part drawn on is painted again: a rocket covers a small part of the canvas.
  const double ratio = image_.devicePixelRatio();
  update(
      QRectF(drawn_.x() / ratio, drawn_.y() / ratio, drawn_.width() / ratio, drawn_.height() / ratio).toAlignedRect());
  drawn_ = QRect();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  const QRect area = event->rect();
  const double ratio = image_.devicePixelRatio();
  QPainter painter(this);
  painter.drawImage(area, image_,
                    QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

}  // namespace view
