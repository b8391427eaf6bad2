#include "builtin_set.h"

#include <QPainter>
#include <QPainterPath>

#include "app_icon.h"
#include "card_back.h"
#include "card_faces.h"
#include "card_stock.h"
#include "deck_list.h"
#include "major_emblems.h"
#include "palette.h"
#include "shapes.h"

namespace card_art {
namespace {

const QSize kStripSize{26, 34};
constexpr int kWindowIconSize = 64;

// The one card of the row that is not a face: a harlequin of the program's
// colours around a star, kept to a 256-colour palette.
QImage HarlequinCard() {
  QImage image(kStripSize, QImage::Format_RGB32);
  QPainter p(&image);
  const QRectF inside = DrawCardStock(p, kStripSize, palette::kCream, palette::kPanelYellow);
  const QRectF field = inside.adjusted(1, 1, -1, -1);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setClipRect(field);
  p.fillRect(field, palette::kMagenta);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kOrange);
  const QPointF c = field.center();
  for (int i = -4; i <= 4; ++i) {
    for (int j = -4; j <= 4; ++j) {
      // Diamonds tile the field; each orange one has magenta neighbours on all four sides.
      if ((i + j) % 2 != 0 || (i + 4) % 2 == 0) continue;
      const QPointF d = c + QPointF(i * 4.0, j * 5.0);
      QPainterPath diamond;
      diamond.moveTo(d + QPointF(0, -5));
      diamond.lineTo(d + QPointF(4, 0));
      diamond.lineTo(d + QPointF(0, 5));
      diamond.lineTo(d + QPointF(-4, 0));
      diamond.closeSubpath();
      p.drawPath(diamond);
    }
  }
  p.setClipping(false);
  p.setPen(QPen(palette::kInk, 0.8));
  p.setBrush(palette::kButtonBlue);
  p.drawEllipse(c, 7, 7);
  p.setBrush(palette::kGreen);
  p.drawPath(StarPath(c, 6, 2.6, 5));
  p.end();
  return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

QImage NarrowedCard(const QImage& card, int width) {
  QImage frame(card.size(), QImage::Format_RGB32);
  frame.fill(palette::kTable);
  const QImage narrow = card.scaled(width, card.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter p(&frame);
  const int left = (card.width() - width) / 2;
  p.drawImage(left, 0, narrow);
  // The further the card turns away, the less light its face catches.
  const int shade = 90 * (card.width() - width) / card.width();
  p.fillRect(QRect(left, 0, width, card.height()), QColor(0, 0, 0, shade));
  // Put back the table where the rounded corners left it showing.
  for (int y = 0; y < card.height(); ++y)
    for (int x = left; x < left + width; ++x)
      if (narrow.pixelColor(x - left, y) == palette::kTable) frame.setPixelColor(x, y, palette::kTable);
  return frame;
}

std::vector<NamedPicture> BuiltinPictures() {
  std::vector<NamedPicture> out;
  const QImage back = DrawBack();
  out.push_back({"back.png", back});
  out.push_back({"frame1.png", back});
  for (int i = 0; i < 3; ++i) out.push_back({QString("frame%1.png").arg(i + 2), NarrowedCard(back, kTurnWidths[i])});
  for (int i = 0; i < 7; ++i)
    out.push_back(
        {QString("strip%1.png").arg(i), DrawMajorMiniature(kStripMajors[i], kStripSize, palette::kPanelYellow)});
  out.push_back({"strip8.png", HarlequinCard()});
  out.push_back({"icon.png", AppIcon(kWindowIconSize)});
  return out;
}

}  // namespace card_art
