/*
 * Draws the four court-card figures as vector paths. DrawCourtEmblem maps a 40-unit design square
 * onto the centre of the given box and builds an ink pen whose width cancels that scale. It then
 * hands the painter to one of four private routines. Each routine paints in design units, later
 * shapes covering earlier ones, and gives the accent colour to exactly one element. The painter is
 * saved and restored around the whole figure.
 */
#include "court_emblems.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "palette.h"

namespace card_art {
namespace {

// Court figures are designed in a box of 40 x 40 units.
constexpr double kUnits = 40.0;

// The page's brooch and the king's cap use kVelvet; the plume, the queen's pearls and the ermine
// band use kPearl.
const QColor kVelvet(178, 24, 48);
const QColor kPearl(250, 250, 244);

void DrawPageCap(QPainter& p, const QPen& ink, const QColor& accent) {
  p.setPen(ink);
  // The plume sweeps up behind the cap.
  QPainterPath plume;
  plume.moveTo(24, 20);
  plume.cubicTo(26, 10, 31, 4, 38, 2);
  plume.cubicTo(36, 9, 32, 16, 27, 21);
  plume.closeSubpath();
  p.setBrush(kPearl);
  p.drawPath(plume);
  // The quill line is stroked over the filled plume, giving it a central rib.
  p.drawLine(QPointF(25.5, 20), QPointF(36, 4));
  // A soft beret, tilted, with a band.
  QPainterPath cap;
  cap.moveTo(4, 27);
  cap.cubicTo(4, 14, 32, 11, 36, 24);
  cap.cubicTo(30, 27, 12, 29, 4, 27);
  p.setBrush(accent);
  p.drawPath(cap);
  // The band is drawn after the cap so that it lies over the cap's lower edge.
  p.setBrush(palette::kGold);
  QPainterPath band;
  band.moveTo(8, 27.5);
  band.cubicTo(16, 28.5, 26, 27.5, 32, 25.5);
  band.lineTo(32, 30);
  band.cubicTo(26, 32, 16, 33, 8, 32);
  band.closeSubpath();
  p.drawPath(band);
  p.setBrush(kVelvet);
  p.drawEllipse(QPointF(22, 25.5), 2.4, 2.4);  // the brooch holding the plume
}

void DrawHorseHead(QPainter& p, const QPen& ink, const QColor& accent) {
  QPainterPath head;
  // The outline starts at the bottom of the neck's front and runs to the muzzle at the left. It
  // then climbs over the two ear points at (15, 2) and (22, 3) and comes down the back of the neck
  // to y = 39.
  head.moveTo(11, 39);
  head.cubicTo(12, 33, 15, 30, 17, 27);
  head.lineTo(9, 25);
  head.cubicTo(5, 24, 3, 21, 4.5, 18);
  head.lineTo(13, 9);
  head.lineTo(15, 2);
  head.lineTo(19, 7);
  head.lineTo(22, 3);
  head.lineTo(24, 8);
  head.cubicTo(32, 11, 35, 22, 33, 39);
  head.closeSubpath();
  p.setPen(ink);
  p.setBrush(QColor(236, 228, 214));
  p.drawPath(head);
  // Mane along the neck.
  QPainterPath mane;
  mane.moveTo(24, 8);
  // The mane's outer edge repeats the head's back curve exactly, so it lies flush with the
  // outline.
  mane.cubicTo(32, 11, 35, 22, 33, 39);
  mane.lineTo(29, 39);
  mane.cubicTo(31, 24, 28, 14, 22, 9.5);
  mane.closeSubpath();
  p.setBrush(QColor(96, 56, 28));
  p.drawPath(mane);
  // Bridle and reins.
  QPen rein = ink;
  rein.setColor(accent);
  // The reins are drawn 1.4 times as wide as the outline, in the accent colour.
  rein.setWidthF(ink.widthF() * 1.4);
  p.setPen(rein);
  p.drawLine(QPointF(8, 19.5), QPointF(19, 14));
  p.drawLine(QPointF(19, 14), QPointF(21, 26));
  // The eye and nostril are filled with no outline.
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kInk);
  p.drawEllipse(QPointF(14.2, 13.5), 1.5, 1.5);  // eye
  p.drawEllipse(QPointF(6.2, 20.5), 0.9, 0.9);   // nostril
}

void DrawQueenCrown(QPainter& p, const QPen& ink, const QColor& accent) {
  p.setPen(ink);
  // The veil falls from under the crown to both shoulders.
  QPainterPath veil;
  veil.moveTo(9, 20);
  veil.cubicTo(5, 28, 3, 34, 2, 39);
  veil.lineTo(38, 39);
  veil.cubicTo(37, 34, 35, 28, 31, 20);
  veil.closeSubpath();
  p.setBrush(QColor(226, 234, 252));
  p.drawPath(veil);
  // The fold lines use 0.6 of the ink width in a pale blue.
  QPen fold = ink;
  fold.setWidthF(ink.widthF() * 0.6);
  fold.setColor(QColor(150, 160, 200));
  p.setPen(fold);
  p.drawLine(QPointF(12, 26), QPointF(9, 38));
  p.drawLine(QPointF(28, 26), QPointF(31, 38));
  p.drawLine(QPointF(20, 27), QPointF(20, 38));
  // A circlet of five points, each tipped with a pearl.
  p.setPen(ink);
  QPainterPath crown;
  crown.moveTo(8, 26);
  crown.lineTo(6, 12);
  crown.lineTo(12, 18);
  crown.lineTo(14, 9);
  crown.lineTo(17, 17);
  crown.lineTo(20, 6);
  crown.lineTo(23, 17);
  crown.lineTo(26, 9);
  crown.lineTo(28, 18);
  crown.lineTo(34, 12);
  crown.lineTo(32, 26);
  // Closing joins the right base (32, 26) back to (8, 26), giving the circlet a flat bottom edge.
  crown.closeSubpath();
  p.setBrush(palette::kGold);
  p.drawPath(crown);
  p.setBrush(kPearl);
  // Each pearl sits one unit above a crown point; for example (6, 11) sits over the point at (6,
  // 12).
  for (QPointF tip : {QPointF(6, 11), QPointF(14, 8), QPointF(20, 5), QPointF(26, 8),
                      QPointF(34, 11)})
    p.drawEllipse(tip, 1.8, 1.8);
  p.setBrush(accent);
  p.drawEllipse(QPointF(20, 21.5), 2.4, 2.4);
}

void DrawKingCrown(QPainter& p, const QPen& ink, const QColor& accent) {
  p.setPen(ink);
  // Red velvet cap inside the crown, a cross on an orb above it.
  p.setBrush(kVelvet);
  // The cap is drawn before the crown, so only its top shows above the dips between the crown's
  // points.
  p.drawEllipse(QRectF(9, 9, 22, 18));
  p.setBrush(palette::kGold);
  p.drawEllipse(QPointF(20, 9), 2.6, 2.6);
  p.drawRect(QRectF(18.6, 0.5, 2.8, 7));
  p.drawRect(QRectF(16, 2.6, 8, 2.6));
  QPainterPath crown;
  crown.moveTo(6, 31);
  crown.lineTo(5, 14);
  crown.lineTo(11, 21);
  crown.lineTo(14, 12);
  crown.lineTo(20, 19);
  crown.lineTo(26, 12);
  crown.lineTo(29, 21);
  crown.lineTo(35, 14);
  crown.lineTo(34, 31);
  crown.closeSubpath();
  p.drawPath(crown);
  // Ermine band.
  p.setBrush(kPearl);
  p.drawRoundedRect(QRectF(4, 29, 32, 7), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kInk);
  // Four small black marks are spaced along the ermine band.
  for (double x : {9.0, 16.0, 24.0, 31.0}) p.drawRect(QRectF(x - 0.8, 31, 1.6, 3));
  p.setBrush(accent);
  p.drawEllipse(QPointF(20, 24.5), 2.4, 2.4);
}

}  // namespace

void DrawCourtEmblem(QPainter& painter, Court court, const QRectF& box, const QColor& accent) {
  // The smaller side sets the scale: a 60 x 40 box gives 1.0, and the figure stays square and is
  // centred across the width.
  const double scale = std::min(box.width(), box.height()) / kUnits;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(box.center());
  painter.scale(scale, scale);
  // Shifts the origin so that the design square's centre (20, 20) lands on the box centre.
  painter.translate(-kUnits / 2, -kUnits / 2);
  // Dividing by the scale keeps the outline 1 wide in the coordinates the caller gave box in; at
  // scale 2 the pen is 0.5 units.
  QPen ink(palette::kInk, 1.0 / scale);
  ink.setJoinStyle(Qt::RoundJoin);
  switch (court) {
    case Court::Page: DrawPageCap(painter, ink, accent); break;
    case Court::Knight: DrawHorseHead(painter, ink, accent); break;
    case Court::Queen: DrawQueenCrown(painter, ink, accent); break;
    case Court::King: DrawKingCrown(painter, ink, accent); break;
  }
  painter.restore();
}

}  // namespace card_art
