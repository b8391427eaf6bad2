#include "builtin_set.h"

#include <QPainter>

#include "card_back.h"
#include "card_faces.h"
#include "card_stock.h"
#include "deck_list.h"
#include "palette.h"
#include "shapes.h"

namespace card_art {
namespace {

const QSize kStripSize{26, 34};
const QSize kIconSize{64, 64};

// The one card of the row that is not a face: a harlequin of the program's
// colours, set pixel by pixel in few enough colours for a 256-colour palette.
QImage HarlequinCard() {
  QImage image(kStripSize, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(image.rect(), palette::kTable);
  p.setPen(palette::kInk);
  p.setBrush(palette::kPanelYellow);
  p.drawRect(QRect(0, 0, kStripSize.width() - 1, kStripSize.height() - 1));
  const QColor kDiamonds[3] = {palette::kMagenta, palette::kGreen, palette::kOrange};
  const int cx = kStripSize.width() / 2, cy = kStripSize.height() / 2;
  for (int y = 2; y < kStripSize.height() - 2; ++y) {
    for (int x = 2; x < kStripSize.width() - 2; ++x) {
      // Diamonds 6 pixels across, in diagonal bands of three colours.
      const int u = (x - cx) + (y - cy) + 60, v = (x - cx) - (y - cy) + 60;
      const int band = ((u / 6) + 2 * (v / 6)) % 3;
      image.setPixelColor(x, y, kDiamonds[band]);
    }
  }
  p.setPen(palette::kButtonBlue);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(2, 2, kStripSize.width() - 5, kStripSize.height() - 5));
  p.end();
  return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

QImage Icon() {
  QImage icon(kIconSize, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // Two cards fanned out: the back behind, THE STAR in front.
  const QImage back = DrawBack();
  const QImage star = DrawFace(CardSpec{true, 17, Suit::Cups, "maj17"});
  auto lay = [&](const QImage& card, QPointF centre, double angle, double height) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const double w = height * card.width() / card.height();
    p.drawImage(QRectF(-w / 2, -height / 2, w, height), card);
    p.restore();
  };
  lay(back, {24, 33}, -14, 50);
  lay(star, {40, 32}, 10, 52);
  p.end();
  return icon;
}

}  // namespace

QImage NarrowedCard(const QImage& card, int width) {
  QImage frame(card.size(), QImage::Format_RGB32);
  frame.fill(palette::kTable);
  const QImage narrow =
      card.scaled(width, card.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
  for (int i = 0; i < 3; ++i)
    out.push_back({QString("frame%1.png").arg(i + 2), NarrowedCard(back, kTurnWidths[i])});
  for (int i = 0; i < 7; ++i)
    out.push_back({QString("strip%1.png").arg(i), DrawMajorMiniature(kStripMajors[i], kStripSize)});
  out.push_back({"strip8.png", HarlequinCard()});
  out.push_back({"icon.png", Icon()});
  return out;
}

}  // namespace card_art
