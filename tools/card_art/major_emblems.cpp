/*
 * Looks up the painter for a major arcanum number in a table ordered by card number, and runs it
 * under a transform that centres the 100 x 110 design field in the target rectangle at the largest
 * uniform scale that fits.
 */
#include "major_emblems.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "major_emblem_list.h"

namespace card_art {
namespace {

using namespace emblem;

// Indexed by the card's number, 0 to 21.
using Emblem = void (*)(QPainter&, const Ink&);
constexpr std::array<Emblem, 22> kEmblems = {
    Fool,    Magician,  HighPriestess, Empress,    Emperor, Hierophant, Lovers, Chariot, Strength, Hermit,    Wheel,
    Justice, HangedMan, Death,         Temperance, Devil,   Tower,      Star,   Moon,    SunCard,  Judgement, World,
};

}  // namespace

void DrawMajorEmblem(QPainter& painter, int number, const QRectF& field) {
  const double scale = std::min(field.width() / kUnitsWide, field.height() / kUnitsHigh);
  const bool fine = painter.deviceTransform().m11() >= 2.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate(field.center());
  painter.scale(scale, scale);
  painter.translate(-kUnitsWide / 2, -kUnitsHigh / 2);
  // at() throws for a number outside 0..21 instead of reading past the table. Example: a 200 x 220
  // field gives scale 2 and unitsPerPixel 0.5.
  kEmblems.at(static_cast<size_t>(number))(painter, Ink{1.0 / scale, fine});
  painter.restore();
}

}  // namespace card_art
