// Loading of the reading window: the shortcut, the layout mode and the placing of every control.
#include "platform/picture_limits.h"
#include "table/form.h"

namespace table {

frmReading::frmReading(FormServices services)
    : services_(std::move(services)), pixelsPerInch_(platform::SanePixelsPerInch(services_.screen.PixelsPerInch())) {
  // Every position starts empty, -1 meaning no deck slot lies there.
  PlacedSlot.fill(-1);
  BuildControls();
}

void frmReading::Load() {
  services_.shortcut.Write();
  menu.SelectedSpread = 0;
  // Spreads of the title intro: particles fan up to about 6 degrees and 30 speed steps around
  // their rocket, and a burst scatters up to about 60 degrees around straight down; HalfSize is a
  // particle's half side.
  AngleSpread = 6;
  BurstSpread = 60;
  SpeedSpread = 30;
  HalfSize = 5;
  // The mode is chosen from the display's DPI before ApplyLayoutMode reads its constants through
  // Constants().
  ChooseLayoutMode();
  ApplyLayoutMode();
  // The catalogue is filled before ResetTable, which writes each slot's DeckCard in the new deck
  // order.
  deck::FillCatalogue(Cards);
  // Read before the reset, so that its DrawOrientations follows the kept choice; with no kept
  // value the cards stay upright.
  orientation.ReversedCards = services_.settings.ReadBool(kReversedCardsSetting).value_or(false);
  ResetTable();
  // The title intro plays over the whole table until it slides away.
  controls.BringToFront(Picture2);
}

void frmReading::StartTitleIntro() {
  services_.timers.Start(kIntroStepTimer);
  services_.timers.Start(kIntroLaunchTimer);
}

void frmReading::ChooseLayoutMode() { LayoutMode = table::ChooseLayoutMode(services_.display.ReadAppliedDpi()); }

// Copies the current mode's constants onto the window and the side-panel controls; an optional
// width or font left empty keeps the control's current one.
void frmReading::ApplyLayoutMode() {
  const ModeConstants& k = Constants();
  window.Width = k.windowWidthCollapsed;
  window.Height = k.windowHeight;
  window.Left = k.windowLeft;

  controls[Shape1].Left = k.shape1Left;
  controls[Frame1].Left = k.frame1Left;
  controls[Text2].Left = k.text2Left;
  if (k.text2Width) controls[Text2].Width = *k.text2Width;
  controls[Text1].Left = k.text1Left;
  if (k.text1Width) controls[Text1].Width = *k.text1Width;
  controls[Text1].Height = k.text1Height;
  controls[Command5].Left = k.command5Left;
  controls[Command6].Left = k.command6Left;
  controls[Label4].Left = k.label4Left;
  if (k.label4FontSize) controls[Label4].Font.size = *k.label4FontSize;
  controls[Label5].Left = k.label5Left;
  controls[Command7].Left = k.command7Left;
  controls[Command7].Top = k.command7Top;
  if (k.command7Width) controls[Command7].Width = *k.command7Width;

  // The four table buttons share one width and differ only in place.
  const std::array<std::pair<int, Place>, 4> buttons = {
      {{Command1, k.command1}, {Command2, k.command2}, {Command3, k.command3}, {Command4, k.command4}}};
  for (const auto& [id, place] : buttons) {
    controls[id].Width = k.tableButtonWidth;
    controls[id].Left = place.Left;
    controls[id].Top = place.Top;
  }

  // LayOutSpread and RowPlace read these offsets, so they are set before the layouts below.
  OffsetX = k.OffsetX;
  OffsetY = k.OffsetY;
  LabelOffsetX = k.LabelOffsetX;
  LabelOffsetY = k.LabelOffsetY;
  RowLift = k.RowLift;
  SpacingCut = k.SpacingCut;

  LoadBackPictures();
  // The help strip's miniatures were sized before the mode was known.
  for (int n = 0; n < kStripPictures; ++n) {
    if (n != kMissingStripPicture) SetPicture(Picture3[n], PictureRef::StripPicture(n));
  }

  for (int id : Label1) {
    if (k.cardNameFont) controls[id].Font.name = *k.cardNameFont;
    controls[id].Font.size = k.cardNameFontSize;
    controls[id].Width = k.cardNameWidth;
  }

  LayOutSpreadMenu();
  // Spread 0, matching the selection made in Load.
  LayOutSpread(0);
}

// Decodes the back picture once and gives it to all the back boxes, each first set to the mode's
// size.
void frmReading::LoadBackPictures() {
  const ModeConstants& k = Constants();
  PictureRef back = PictureRef::File(PictureFolder() / "Bck.bmp");
  // One reading of the file serves all 78 backs: they all show the same picture.
  back.decoded = services_.pictures.Load(back.path);
  const bool showable = back.decoded && platform::IsShowableSize(back.decoded->Size());
  for (int id : imgBack) {
    Control& box = controls[id];
    box.Border = false;
    box.Width = k.backWidthBeforePicture;
    box.Height = k.backHeightBeforePicture;
    // When the file fails to decode or its size is not showable, the boxes keep the size set
    // above, with no picture.
    if (showable) SetPicture(id, back, back.decoded->Size());
  }
}

}  // namespace table
