#include "card_faces.h"

#include <QPainter>
#include <string>

#include "card_stock.h"
#include "major_emblems.h"
#include "minor_scenes.h"
#include "palette.h"
#include "pixel_font.h"
#include "suit_symbols.h"

namespace card_art {
namespace {

std::string RankIndex(int rank) {
  switch (rank) {
    case 1:
      return "A";
    case 11:
      return "P";
    case 12:
      return "Kn";
    case 13:
      return "Q";
    case 14:
      return "K";
    default:
      return std::to_string(rank);
  }
}

// The field the scene or emblem fills, below the numbering, on every face alike.
const QRectF kSceneField(4, 13, 51, 56);

// A suit card is numbered like a major arcanum, at the top, with the suit's sign either side
// of the rank so that the suit reads before the scene does.
void DrawSuitCard(QPainter& p, const CardSpec& card) {
  DrawCardStock(p, kFaceSize, palette::kCream);
  const QColor suitColour = palette::SuitColour(card.suit);
  const std::string index = RankIndex(card.number);
  const int centre = kFaceSize.width() / 2;
  DrawLetteringCentred(p, Lettering::Corner, centre, 5, index, suitColour.darker(130));
  const double gap = LetteringWidth(Lettering::Corner, index) / 2.0 + 5.5;
  for (double side : {-1.0, 1.0}) DrawSuitSymbol(p, card.suit, QRectF(centre + side * gap - 3, 3.5, 6, 8.5));
  p.save();
  p.setClipRect(kSceneField.adjusted(1, 1, -1, -1));
  DrawMinorScene(p, card.suit, card.number, kSceneField.adjusted(1, 1, -1, -1));
  p.restore();
  // The suit's colour round the scene, so that the four suits part at a glance.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(suitColour, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kSceneField.adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
  p.restore();
}

void DrawMajorCard(QPainter& p, int number) {
  DrawCardStock(p, kFaceSize, palette::kCream);
  DrawLetteringCentred(p, Lettering::Numeral, kFaceSize.width() / 2, 4, RomanNumeral(number), palette::kInk);
  DrawField(p, kSceneField, palette::MajorField(number), 2.0);
  p.setClipRect(kSceneField.adjusted(1, 1, -1, -1));
  DrawMajorEmblem(p, number, kSceneField.adjusted(1, 1, -1, -1));
}

}  // namespace

QImage DrawFace(const CardSpec& card, int zoom) {
  QImage image(kFaceSize * zoom, QImage::Format_RGB32);
  QPainter p(&image);
  p.scale(zoom, zoom);
  if (card.major)
    DrawMajorCard(p, card.number);
  else
    DrawSuitCard(p, card);
  return image;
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
