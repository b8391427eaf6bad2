#pragma once

#include <QImage>
#include <QWidget>

#include "table/canvas.h"

namespace view {

// The intro canvas: what the form draws on it goes into a backing image in device pixels, so that
// it survives a repaint; child widgets (the title letters) lie on top of it.
class CanvasWidget : public QWidget, public table::CanvasSurface {
 public:
  // The canvas's size in twips and the screen's pixels per inch and device pixel ratio.
  CanvasWidget(QWidget* parent, int widthTwips, int heightTwips, int pixelsPerInch, double devicePixelRatio,
               const QColor& background);

  // Every box covers at least one device pixel, so that boxes smaller than a pixel still show.
  void FillBox(int left, int top, int right, int bottom, table::Colour colour) override;
  // Asks for one repaint of what was drawn on since the last call, if anything.
  void Flush();
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The backing image lives only while the canvas is shown: the intro hides it for good, and its
  // pixels are the largest single piece of the program's memory.
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int ToDevice(int twips) const;
  void MakeImage();

  QSize deviceSize_;
  double devicePixelRatio_;
  QColor background_;
  QImage image_;
  int pixelsPerInch_;
  QRect drawn_;  // device pixels drawn on since the last Flush()
};

}  // namespace view
