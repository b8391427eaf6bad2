#pragma once

#include <QImage>
#include <QWidget>

#include "table/canvas_raster.h"

namespace view {

// The intro canvas: shows the form's raster of it, so that what the fireworks drew survives a
// repaint; child widgets (the title letters) lie on top of it.
class CanvasWidget : public QWidget {
 public:
  // The raster holds pixels while the widget shows them; the form also frees them when the intro
  // hides the canvas.
  CanvasWidget(QWidget* parent, table::CanvasRaster& raster, double devicePixelRatio);
  ~CanvasWidget() override;

  // Asks for one repaint of what was drawn on since the last call, if anything.
  void Flush();
  // The raster's pixels as an image, without a copy; null while the canvas holds none.
  QImage Image() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  table::CanvasRaster& raster_;
  double devicePixelRatio_;
};

}  // namespace view
