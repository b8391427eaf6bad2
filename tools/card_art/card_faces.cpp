#include "card_faces.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <string>

#include "card_stock.h"
#include "court_emblems.h"
#include "major_emblems.h"
#include "palette.h"
#include "pip_layout.h"
#include "pixel_font.h"
#include "shapes.h"
#include "suit_symbols.h"

namespace card_art {
namespace {

constexpr int kCornerInset = 4;

std::string CornerIndex(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "P";
    case 12: return "Kn";
    case 13: return "Q";
    case 14: return "K";
    default: return std::to_string(rank);
  }
}

// The index in the top-left corner and, turned round, in the bottom-right one,
// so that the card reads the same from either end.
void DrawCornerIndices(QPainter& p, const std::string& text, const QColor& colour) {
  const QPoint origin(kCornerInset, kCornerInset);
  DrawLettering(p, Lettering::Corner, origin, text, colour);
  p.save();
  p.translate(kFaceSize.width(), kFaceSize.height());
  p.rotate(180);
  DrawLettering(p, Lettering::Corner, origin, text, colour);
  p.restore();
}

// A thin line in the suit's colour inside the edge, over a faint wash of it.
void DrawSuitFrame(QPainter& p, Suit suit) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(palette::SuitColour(suit).lighter(150), 1.0));
  const QColor wash = palette::SuitWash(suit);
  const QColor cream = palette::kCream;
  p.setBrush(QColor((wash.red() + 2 * cream.red()) / 3, (wash.green() + 2 * cream.green()) / 3,
                    (wash.blue() + 2 * cream.blue()) / 3));
  p.drawRoundedRect(QRectF(2.5, 2.5, kFaceSize.width() - 5.0, kFaceSize.height() - 5.0), 2, 2);
  p.restore();
}

void DrawAce(QPainter& p, Suit suit) {
  const QPointF centre(kFaceSize.width() / 2.0, kFaceSize.height() / 2.0);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // A burst of light behind the single symbol.
  const QColor suitColour = palette::SuitColour(suit);
  const QColor tint((suitColour.red() + 2 * 255) / 3, (suitColour.green() + 2 * 255) / 3,
                    (suitColour.blue() + 2 * 255) / 3);
  QRadialGradient glow(centre, 25);
  glow.setColorAt(0.0, tint);
  glow.setColorAt(0.6, tint);
  glow.setColorAt(1.0, palette::SuitWash(suit));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawPath(StarPath(centre, 25, 15, 12));
  p.restore();
  const QSizeF box(30, 40);
  DrawSuitSymbol(p, suit, QRectF(centre - QPointF(box.width() / 2, box.height() / 2), box));
}

void DrawPips(QPainter& p, Suit suit, int count) {
  const QSizeF pip(12, 14);
  const QRectF area(17.5, 13.5, 24, 45);  // centres of the outer pips
  for (const QPointF& place : PipPlaces(count)) {
    // Every pip centred on the middle of a pixel, so that all come out alike.
    const QPointF c(std::floor(area.left() + place.x() * area.width()) + 0.5,
                    std::floor(area.top() + place.y() * area.height()) + 0.5);
    DrawSuitSymbol(p, suit, QRectF(c - QPointF(pip.width() / 2, pip.height() / 2), pip));
  }
}

void DrawCourt(QPainter& p, Suit suit, int rank) {
  const QRectF field(12, 5, 35, 63);
  DrawField(p, field, palette::SuitWash(suit), 2.5);
  DrawCourtEmblem(p, static_cast<Court>(rank - 11), QRectF(14, 8, 31, 30), palette::SuitColour(suit));
  DrawSuitSymbol(p, suit, QRectF(22, 41, 15, 21));
}

QImage DrawSuitCard(const CardSpec& card) {
  QImage image(kFaceSize, QImage::Format_RGB32);
  QPainter p(&image);
  DrawCardStock(p, kFaceSize, palette::kCream);
  DrawSuitFrame(p, card.suit);
  if (card.number == 1)
    DrawAce(p, card.suit);
  else if (card.number <= 10)
    DrawPips(p, card.suit, card.number);
  else
    DrawCourt(p, card.suit, card.number);
  DrawCornerIndices(p, CornerIndex(card.number), palette::SuitColour(card.suit).darker(130));
  return image;
}

QImage DrawMajorCard(int number) {
  QImage image(kFaceSize, QImage::Format_RGB32);
  QPainter p(&image);
  DrawCardStock(p, kFaceSize, palette::kCream);
  DrawLetteringCentred(p, Lettering::Numeral, kFaceSize.width() / 2, 4, RomanNumeral(number),
                       palette::kInk);
  const QRectF field(4, 13, 51, 56);
  DrawField(p, field, palette::MajorField(number), 2.0);
  p.setClipRect(field.adjusted(1, 1, -1, -1));
  DrawMajorEmblem(p, number, field.adjusted(1, 1, -1, -1));
  return image;
}

}  // namespace

QImage DrawFace(const CardSpec& card) {
  return card.major ? DrawMajorCard(card.number) : DrawSuitCard(card);
}

QImage DrawMajorMiniature(int number, QSize size, const QColor& surround) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  const QRectF inside = DrawCardStock(p, size, palette::kCream, surround);
  const QRectF field = inside.adjusted(1, 1, -1, -1);
  DrawField(p, field, palette::MajorField(number), 1.0);
  p.setClipRect(field.adjusted(0.5, 0.5, -0.5, -0.5));
  DrawMajorEmblem(p, number, field);
  return image;
}

}  // namespace card_art
