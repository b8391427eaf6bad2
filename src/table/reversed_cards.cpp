// Reversed cards. Their orientations are drawn after the deck order, and only while they are on,
// so that a table without them draws exactly the numbers it always has.
#include <utility>

#include "table/form.h"

namespace table {
namespace {

constexpr std::string_view kReversedSuffix = ", reversed";
// What ", reversed" adds to the longest card name in the name labels' small font.
constexpr int kReversedNameExtra = 240;

}  // namespace

std::string Oriented(std::string_view text, bool reversed) {
  std::string shown(text);
  if (reversed) shown += kReversedSuffix;
  return shown;
}

// One in two, each card on its own.
void frmReading::DrawOrientations() {
  if (!orientation.ReversedCards) return;
  for (bool& reversed : orientation.Reversed) reversed = services_.random.Uniform() < 0.5;
}

bool frmReading::IsReversed(int position) const {
  if (!orientation.ReversedCards || position < 1 || position > spreads::PositionCount(menu.SelectedSpread)) {
    return false;
  }
  const int slot = PlacedSlot[static_cast<size_t>(position - 1)];
  return slot >= 0 && orientation.Reversed[static_cast<size_t>(slot)];
}

// Turned on, the cards already dealt keep the orientation they were shown with, upright: turning
// half of them over in front of the person would change a reading under their eyes.
void frmReading::SetReversedCards(bool on) {
  if (on == orientation.ReversedCards) return;
  orientation.ReversedCards = on;
  services_.settings.WriteBool(kReversedCardsSetting, on);
  if (on) return;
  orientation.Reversed.fill(false);
  ShowUpright();
}

void frmReading::FitCardName(int p, bool reversed) {
  const int left = CardNameLeft(menu.SelectedSpread, p) - (reversed ? kReversedNameExtra / 2 : 0);
  const int width = Constants().cardNameWidth + (reversed ? kReversedNameExtra : 0);
  const Control& now = std::as_const(controls)[Label1[p]];
  if (now.Left == left && now.Width == width) return;
  Control& name = controls[Label1[p]];
  name.Left = left;
  name.Width = width;
}

// Only what was shown reversed is written to, so that nothing else counts as changed.
void frmReading::ShowUpright() {
  auto upright = [this](int id) {
    if (!std::as_const(controls)[id].Caption.ends_with(kReversedSuffix)) return false;
    std::string& caption = controls[id].Caption;
    caption.erase(caption.size() - kReversedSuffix.size());
    return true;
  };
  for (int p = 0; p < kPositions; ++p) {
    if (std::as_const(controls)[imgPile[p]].Picture.halfTurned) controls[imgPile[p]].Picture.halfTurned = false;
    if (upright(Label1[p])) FitCardName(p, false);
  }
  upright(Text2);
}

}  // namespace table
