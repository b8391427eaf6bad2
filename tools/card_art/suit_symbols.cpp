#include "suit_symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "palette.h"
#include "shapes.h"

namespace card_art {
namespace {

// Every symbol is designed in a box of 20 x 28 units.
constexpr double kUnitsWide = 20.0;
constexpr double kUnitsHigh = 28.0;

QColor Lighter(const QColor& c, int percent) { return c.lighter(percent); }

void DrawCup(QPainter& p, const QColor& colour, const QPen& outline) {
  // A deep bowl on a short stem and a small foot, so that even a pip reads as a chalice.
  QPainterPath bowl;
  bowl.moveTo(1, 2.5);
  bowl.lineTo(19, 2.5);
  bowl.cubicTo(19, 12.5, 15, 17, 10, 17);
  bowl.cubicTo(5, 17, 1, 12.5, 1, 2.5);
  QPainterPath stem;
  stem.addRect(9, 16, 2, 8);
  stem.addEllipse(QPointF(10, 20), 2.2, 1.4);
  QPainterPath foot;
  foot.moveTo(4.5, 27);
  foot.cubicTo(5, 24.5, 8, 23.5, 10, 23.5);
  foot.cubicTo(12, 23.5, 15, 24.5, 15.5, 27);
  foot.closeSubpath();
  QPainterPath whole = bowl.united(stem).united(foot);
  p.setPen(outline);
  p.setBrush(colour);
  p.drawPath(whole);
  // The gold rim and a glint of light on the bowl.
  p.setBrush(palette::kGold);
  p.drawRect(QRectF(1, 1, 18, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(Lighter(colour, 170));
  p.drawEllipse(QRectF(4, 6, 2.6, 6));
}

void DrawPentacle(QPainter& p, const QColor& colour, const QPen& outline) {
  const QPointF centre(10, 14);
  p.setPen(outline);
  p.setBrush(colour);
  p.drawEllipse(centre, 9.6, 9.6);
  p.setBrush(Lighter(colour, 135));
  p.drawEllipse(centre, 7.2, 7.2);
  p.setBrush(QColor(150, 30, 20));
  QPen starPen = outline;
  starPen.setWidthF(outline.widthF() * 0.6);
  p.setPen(starPen);
  p.drawPath(StarPath(centre, 6.9, 2.8, 5, 0));
}

void DrawSword(QPainter& p, const QColor& colour, const QPen& outline) {
  p.setPen(outline);
  QPainterPath blade;
  blade.moveTo(10, 0.5);
  blade.lineTo(13.2, 4.5);
  blade.lineTo(13.2, 19);
  blade.lineTo(6.8, 19);
  blade.lineTo(6.8, 4.5);
  blade.closeSubpath();
  p.setBrush(QColor(226, 230, 240));
  p.drawPath(blade);
  QPen fuller = outline;
  fuller.setWidthF(outline.widthF() * 0.5);
  fuller.setColor(QColor(150, 156, 176));
  p.setPen(fuller);
  p.drawLine(QPointF(10, 4), QPointF(10, 17.5));
  p.setPen(outline);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(8.5, 20.5, 3, 5), 0.8, 0.8);   // grip
  p.drawRoundedRect(QRectF(2, 18.5, 16, 3.2), 1.6, 1.6);  // cross-guard
  p.setBrush(palette::kGold);
  p.drawEllipse(QPointF(10, 26.2), 1.9, 1.7);  // pommel
}

void DrawWand(QPainter& p, const QColor& colour, const QPen& outline) {
  const QColor leaf(56, 156, 40);
  // Leaning a little, so that even a small one reads as a staff and not a cross.
  p.translate(10, 14);
  p.rotate(16);
  p.translate(-10, -14);
  p.setPen(outline);
  // Leaves first, so the staff lies over their stalks.
  p.setBrush(leaf);
  auto drawLeaf = [&](QPointF base, double angleDeg) {
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath l;
    l.moveTo(0, 0);
    l.cubicTo(2.2, -2.4, 6.0, -2.4, 8.0, 0);
    l.cubicTo(6.0, 2.4, 2.2, 2.4, 0, 0);
    p.drawPath(l);
    p.restore();
  };
  drawLeaf(QPointF(11.5, 6.5), -40);
  drawLeaf(QPointF(8.5, 12), 210);
  drawLeaf(QPointF(11.5, 18), -25);
  // The staff: a rod with a rounded head and a cut foot.
  QPainterPath staff;
  staff.moveTo(7.6, 3.5);
  staff.cubicTo(7.6, 0.5, 12.4, 0.5, 12.4, 3.5);
  staff.lineTo(12.6, 27);
  staff.lineTo(7.4, 27);
  staff.closeSubpath();
  p.setBrush(colour);
  p.drawPath(staff);
  p.setPen(Qt::NoPen);
  p.setBrush(Lighter(colour, 150));
  p.drawRect(QRectF(8.6, 4, 1.3, 21.5));
}

}  // namespace

void DrawSuitSymbol(QPainter& painter, Suit suit, const QRectF& box) {
  const double scale = std::min(box.width() / kUnitsWide, box.height() / kUnitsHigh);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(box.center());
  painter.scale(scale, scale);
  painter.translate(-kUnitsWide / 2, -kUnitsHigh / 2);
  // About one device pixel on a pip, a little more on an ace.
  const double outlinePixels = std::clamp(scale * 1.6, 0.85, 1.5);
  QPen outline(palette::kInk, outlinePixels / scale);
  outline.setJoinStyle(Qt::RoundJoin);
  const QColor colour = palette::SuitColour(suit);
  switch (suit) {
    case Suit::Cups:
      DrawCup(painter, colour, outline);
      break;
    case Suit::Pentacles:
      DrawPentacle(painter, colour, outline);
      break;
    case Suit::Swords:
      DrawSword(painter, colour, outline);
      break;
    case Suit::Wands:
      DrawWand(painter, colour, outline);
      break;
  }
  painter.restore();
}

}  // namespace card_art
