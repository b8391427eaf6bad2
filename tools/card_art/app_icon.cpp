/*
 * Paints the program icon with one routine, DrawAppIcon, on a 64-unit square, and sends that
 * drawing either to a raster image of any size or to an SVG file. AppIcon scales the painter so
 * that the 64 units fill the requested pixels. WriteAppIconSvg gives the SVG generator a 64 by 64
 * view box, so both outputs show the same drawing.
 */
#include "app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include "card_stock.h"
#include "major_emblems.h"
#include "palette.h"
#include "shapes.h"

namespace card_art {
namespace {

constexpr int kDrawingSize = 64;

void DrawAppIcon(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPen edge(palette::kInk, 1.2);

  p.save();
  // The back card, centred at (25, 33) and turned 18 degrees anticlockwise, is painted first so
  // that the front card covers it.
  p.translate(25, 33);
  p.rotate(-18);
  const QRectF back(-18, -25, 36, 50);
  p.setPen(edge);
  p.setBrush(palette::kGold);
  p.drawRoundedRect(back, 3, 3);
  p.setPen(QPen(palette::kDeepGold, 1.0));
  p.setBrush(palette::kBackViolet);
  p.drawRoundedRect(back.adjusted(3, 3, -3, -3), 1.5, 1.5);
  p.setPen(QPen(palette::kInk, 0.6));
  p.setBrush(palette::kGold);
  p.drawPath(StarPath({-3, 0}, 9, 3.6, 8));
  p.restore();

  p.save();
  p.translate(40, 31);
  p.rotate(10);
  const QRectF front(-19, -26, 38, 52);
  const QRectF field = front.adjusted(3, 3, -3, -3);
  const QRectF fieldEdge = field.adjusted(0.5, 0.5, -0.5, -0.5);
  DrawField(p, field, palette::MajorField(17), 1.5);
  DrawMajorEmblem(p, 17, field);
  // The emblem spills a little past its field. The card's cream mat, laid over it, trims it
  // instead of a clip, which an SVG file from QSvgGenerator would not keep.
  QPainterPath mat;
  mat.addRoundedRect(front, 3, 3);
  // The two nested rounded rectangles share one path, which fills with QPainterPath's default
  // odd-even rule, so only the ring between the card edge and the field is painted.
  mat.addRoundedRect(fieldEdge, 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kCream);
  p.drawPath(mat);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette::MajorField(17).darker(160), 1.0));
  p.drawRoundedRect(fieldEdge, 1.5, 1.5);
  p.setPen(edge);
  p.drawRoundedRect(front, 3, 3);
  p.restore();
}

}  // namespace

QImage AppIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  // For size 32 the scale is 0.5, so the 64-unit drawing lands in 32 pixels.
  p.scale(double(size) / kDrawingSize, double(size) / kDrawingSize);
  DrawAppIcon(p);
  p.end();
  return icon;
}

bool WriteAppIconSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize({kDrawingSize, kDrawingSize});
  svg.setViewBox(QRect(0, 0, kDrawingSize, kDrawingSize));
  svg.setTitle("Velora's Vudove");
  QPainter p;
  // If the painter cannot begin on the generator, false is returned and nothing is drawn.
  if (!p.begin(&svg)) return false;
  DrawAppIcon(p);
  return p.end();
}

}  // namespace card_art
