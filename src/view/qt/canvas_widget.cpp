#include "view/qt/canvas_widget.h"

#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

namespace view {

CanvasWidget::CanvasWidget(QWidget* parent, table::CanvasRaster& raster, double devicePixelRatio)
    : QWidget(parent), raster_(raster), devicePixelRatio_(devicePixelRatio) {
  raster_.Show();
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Nothing shows the pixels any more.
CanvasWidget::~CanvasWidget() { raster_.Hide(); }

void CanvasWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Hidden itself, not merely with the window (minimised, say), which keeps the drawing.
  if (isHidden()) raster_.Hide();
}

void CanvasWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  raster_.Show();
}

QImage CanvasWidget::Image() const {
  if (raster_.Pixels() == nullptr) return {};
  QImage image(reinterpret_cast<const uchar*>(raster_.Pixels()), raster_.Width(), raster_.Height(),
               raster_.BytesPerLine(), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio_);
  return image;
}

void CanvasWidget::Flush() {
  const table::PixelBox drawn = raster_.TakeDrawn();
  if (drawn.Empty()) return;
  // Only the part drawn on is painted again: a rocket covers a small part of the canvas.
  const double ratio = devicePixelRatio_;
  update(QRectF(drawn.left / ratio, drawn.top / ratio, (drawn.right - drawn.left + 1) / ratio,
                (drawn.bottom - drawn.top + 1) / ratio)
             .toAlignedRect());
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  const QImage image = Image();
  if (image.isNull()) return;
  const QRect area = event->rect();
  const double ratio = devicePixelRatio_;
  QPainter painter(this);
  painter.drawImage(area, image,
                    QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

}  // namespace view
