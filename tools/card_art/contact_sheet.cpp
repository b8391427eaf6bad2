/*
 * Builds one labelled grid image of the whole deck for inspection. It first collects label and
 * image pairs, then sizes the sheet from the column count and the cell size, and draws each entry
 * in reading order with its label beneath it.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QPainter>
#include <vector>

#include "card_back.h"
#include "card_faces.h"
#include "deck_list.h"

namespace card_art {

QImage ContactSheet(int zoom) {
  // The faces on the table are too small to judge at their size: they are enlarged without
  // smoothing. The large set is shown as it is.
  const int enlarge = zoom == 1 ? 3 : 1;
  constexpr int kColumns = 14;
  constexpr int kGap = 12;
  constexpr int kLabel = 18;
  struct Entry {
    QString label;
    QImage image;
  };
  std::vector<Entry> entries;
  // Only the zoom-1 sheet carries the back, so it has 79 entries and the large set has 78.
  if (zoom == 1) entries.push_back({kBackStem, DrawBack()});
  for (const CardSpec& card : AllCards()) entries.push_back({QString::fromStdString(card.stem), DrawFace(card, zoom)});

  const QSize face = kFaceSize * zoom * enlarge;
  const QSize cell(face.width() + kGap, face.height() + kLabel + kGap);
  // Rounds up: 79 entries over 14 columns give (79 + 13) / 14 = 6 rows.
  const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
  QImage sheet(kColumns * cell.width() + kGap, rows * cell.height() + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(128, 64, 0));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  QFont font = p.font();
  font.setPixelSize(13);
  p.setFont(font);
  p.setPen(QColor(255, 255, 0));
  for (size_t i = 0; i < entries.size(); ++i) {
    const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    const QPoint at(kGap + col * cell.width(), kGap + row * cell.height());
    const QImage& image = entries[i].image;
    // The target rectangle is the image size times enlarge, and smooth transforms are off, so at
    // zoom 1 each pixel becomes a 3 x 3 block.
    p.drawImage(QRect(at, image.size() * enlarge), image);
    p.drawText(QRect(at.x(), at.y() + face.height(), face.width(), kLabel), Qt::AlignCenter, entries[i].label);
  }
  return sheet;
}

}  // namespace card_art
