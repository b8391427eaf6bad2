// Turning the cards over: Open starts one reveal timer per filled position; each tick shows the
// next frame of the flip and the last one the card's face and name.
#include "table/form.h"

namespace table {

void frmReading::Command1_Click() {
  SetCollapsedWidth();
  controls[Frame1].Visible = false;
  reveal.FrameStep.fill(0);
  reveal.CardsOpened = true;
  const int s = menu.SelectedSpread;
  for (int p = 0; p < spreads::PositionCount(s); ++p) {
    if (PlacedSlot[p] >= 0) services_.timers.Start(kFirstRevealTimer + p);
  }
}

void frmReading::StopRevealTimers() {
  for (int p = 0; p < kPositions; ++p) services_.timers.Stop(kFirstRevealTimer + p);
}

void frmReading::RevealTimer_Timer(int p) {
  const TimerId timer = kFirstRevealTimer + p;
  // A reset emptied the position while its timer ran: there is no card to look up.
  if (PlacedSlot[p] < 0) {
    services_.timers.Stop(timer);
    return;
  }
  ++reveal.FrameStep[p];
  SetPicture(imgPile[p], PictureRef::RevealFrame(reveal.FrameStep[p]));
  if (reveal.FrameStep[p] < kRevealFrameCount) return;

  services_.timers.Stop(timer);
  const deck::CardEntry& card = Cards[Cards[PlacedSlot[p]].DeckCard];
  const bool reversed = IsReversed(p + 1);
  PictureRef face = PictureRef::File(PictureFolder() / (card.ImageStem + ".bmp"));
  face.halfTurned = reversed;
  Control& pile = controls[imgPile[p]];
  if (SetPicture(imgPile[p], face)) {
    pile.Border = false;
  } else {
    // A face that will not load: the card stays face-down, never a face of an earlier reading.
    SetPicture(imgPile[p], PictureRef::RevealFrame(1));
    pile.Border = true;
  }
  Control& name = controls[Label1[p]];
  name.Caption = Oriented(card.Name, reversed);
  FitCardName(p, reversed);
  name.Visible = true;
}

}  // namespace table
