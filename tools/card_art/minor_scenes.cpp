/*
 * Draws one suit card's scene: picks the suit's scene table, fits its kUnitsWide by kUnitsHigh
 * design into field, centred and uniformly scaled, and calls the rank's entry.
 */
#include "minor_scenes.h"

#include <QPainter>
#include <algorithm>

#include "minor_scene_list.h"

namespace card_art {

void DrawMinorScene(QPainter& painter, Suit suit, int rank, const QRectF& field) {
  using namespace emblem;
  const double scale = std::min(field.width() / kUnitsWide, field.height() / kUnitsHigh);
  const SuitScenes& scenes = suit == Suit::Cups        ? kCupsScenes
                             : suit == Suit::Pentacles ? kPentaclesScenes
                             : suit == Suit::Swords    ? kSwordsScenes
                                                       : kWandsScenes;
  const QTransform device = painter.deviceTransform();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(field.center());
  painter.scale(scale, scale);
  painter.translate(-kUnitsWide / 2, -kUnitsHigh / 2);
  // Index rank - 1 maps ace (1) to entry 0; at() throws std::out_of_range for ranks outside the
  // table.
  scenes.at(static_cast<size_t>(rank - 1))(painter, Ink{1.0 / scale, device.m11() >= 2.0});
  painter.restore();
}

}  // namespace card_art
