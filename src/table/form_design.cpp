// The window's controls as they stand before start-up places them for the layout mode.
#include <string>

#include "table/form.h"

namespace table {
namespace {

// Fore colour of the side panel's title box, Text2.
constexpr Colour kSidePanelTitleGreen = Colour::Bgr(0x008000);
// Fore colour of the side panel's two labels, given by SidePanelLabel.
constexpr Colour kPositionOrange = Colour::Bgr(0x0040C0);
// Back colour of the four table buttons that TableButton builds.
constexpr Colour kTableButtonBlue = Colour::Bgr(0xFF0000);
// Black captions are hard to read on the pure blue of the table's buttons.
constexpr Colour kButtonText = Colour::Bgr(0xFFFFFF);
// Shared by the card names over the piles and the title letters on the intro canvas.
constexpr Colour kCardNameYellow = Colour::Bgr(0x00FFFF);
constexpr Colour kNumberMagenta = Colour::Bgr(0xFF00FF);
// System colours, used as the backs of Prev and Next and of Exit Text.
constexpr Colour kActiveTitleText = Colour::System(9);
constexpr Colour kHighlightedText = Colour::System(14);

// Left is not set here; callers that need one set it themselves.
Control Box(std::string name, ControlKind kind, int top, int width, int height) {
  Control c;
  c.name = std::move(name);
  c.kind = kind;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

// Both side panel labels sit at top 120 with height 252 on the panel colour, the same top as the
// Prev and Next buttons.
Control SidePanelLabel(std::string name, std::string caption, int width, FontSpec font) {
  Control c = Box(std::move(name), ControlKind::Label, 120, width, 252);
  c.Caption = std::move(caption);
  c.BackColor = kPanelColour;
  c.ForeColor = kPositionOrange;
  c.Font = std::move(font);
  return c;
}

// ArrayMember gives element i of the named control array; this adds the top and size, as Box does
// for a lone control.
Control ArrayBox(const char* array, ControlArray which, int i, ControlKind kind, int top, int width, int height) {
  Control c = ArrayMember(array, which, i, kind);
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

Control Button(std::string name, std::string caption, int top, int width, int height, Colour back) {
  Control c = Box(std::move(name), ControlKind::Button, top, width, height);
  c.Caption = std::move(caption);
  c.BackColor = back;
  return c;
}

// Every table button is 1335 twips wide and starts at top 0; its caption colour comes from
// kButtonText, over the blue back.
Control TableButton(std::string name, std::string caption, int height) {
  Control c = Button(std::move(name), std::move(caption), 0, 1335, height, kTableButtonBlue);
  c.Font = {"MS Sans Serif", 9.75, true, false};
  c.ForeColor = kButtonText;
  return c;
}

}  // namespace

// Each control's index is kept in its member as it is added, and later steps rely on earlier ones:
// the strip's miniatures take Frame1 as parent, so Frame1 is added before BuildHelpStrip.
void frmReading::BuildControls() {
  window.Caption = "Velora's Vudove";
  window.BackColor = kTableColour;

  // Added back to front: the order in which they are added is the stacking at start.
  Control shape = Box("Shape1", ControlKind::Shape, 0, 2292, 8772);
  shape.BackColor = kPanelColour;
  Shape1 = controls.Add(shape);

  Control title = Box("Text2", ControlKind::TextBox, 480, 2052, 252);
  title.BackColor = kPanelColour;
  title.ForeColor = kSidePanelTitleGreen;
  title.Font = {"Arial Narrow", 8.25, true, true};
  Text2 = controls.Add(title);

  Control text = Box("Text1", ControlKind::MultiLineTextBox, 720, 2052, 7800);
  text.BackColor = kPanelColour;
  text.Font = {"Microsoft Sans Serif", 8.25, false, false};
  Text1 = controls.Add(text);

  Command5 = controls.Add(Button("Command5", "Prev", 120, 495, 255, kActiveTitleText));
  Command6 = controls.Add(Button("Command6", "Next", 120, 495, 255, kActiveTitleText));
  Label4 = controls.Add(SidePanelLabel("Label4", "Position", 612, {"Arial", 7.5, true, false}));
  Label5 = controls.Add(SidePanelLabel("Label5", "12", 252, {"MS Sans Serif", 8.25, true, false}));
  Command7 = controls.Add(Button("Command7", "Exit Text", 0, 2295, 255, kHighlightedText));

  Control strip = Box("Frame1", ControlKind::Frame, 0, 3015, 495);
  strip.BackColor = kPanelColour;
  Frame1 = controls.Add(strip);

  // The spread menu stacks over the side panel and the strip frame, and under the strip's
  // miniatures and the intro canvas added after it.
  BuildSpreadMenu();

  BuildHelpStrip();
  // The canvas comes before the table buttons, piles, names, numbers and backs, so at start all of
  // these stack over it.
  BuildIntroCanvas();

  Command1 = controls.Add(TableButton("Command1", "Open ", 495));
  Command2 = controls.Add(TableButton("Command2", "Shuffle ", 492));
  Command3 = controls.Add(TableButton("Command3", "Help", 495));
  Command4 = controls.Add(TableButton("Command4", "Outcome", 495));

  auto addPile = [this](int p) {
    Control pile = ArrayBox("imgPile", ControlArray::imgPile, p, ControlKind::ImageBox, 0, 885, 1095);
    pile.Border = true;
    pile.AutoSize = true;
    pile.Visible = false;
    imgPile[p] = controls.Add(pile);
  };
  auto addCardName = [this](int p) {
    Control name = ArrayBox("Label1", ControlArray::Label1, p, ControlKind::Label, 0, 1212, 195);
    name.Align = Alignment::Centre;
    name.Transparent = true;
    name.Visible = false;
    name.ForeColor = kCardNameYellow;
    name.Font = {"Small Fonts", 5, false, false};
    Label1[p] = controls.Add(name);
  };
  // Each card name lies over its pile, except the last position's pile, which covers its name.
  for (int p = 0; p < kPositions - 1; ++p) {
    addPile(p);
    addCardName(p);
  }
  addCardName(kPositions - 1);
  addPile(kPositions - 1);

  // Added after every pile and card name, so each number stacks over them; captions count from 1,
  // so p = 0 shows 1.
  for (int p = 0; p < kPositions; ++p) {
    Control number = ArrayBox("Label3", ControlArray::Label3, p, ControlKind::Label, 0, 255, 255);
    number.Caption = std::to_string(p + 1);
    number.Align = Alignment::Right;
    number.Visible = false;
    number.ForeColor = kNumberMagenta;
    Label3[p] = controls.Add(number);
  }

  // Backs come after the numbers, so any back stacks over every pile, name and number, and back s
  // + 1 over back s.
  for (int s = 0; s < kDeckSlots; ++s) {
    // At design time every back shows the built-in back picture and has its size.
    Control back = ArrayBox("imgBack", ControlArray::imgBack, s, ControlKind::PictureBox, 0,
                            PixelsToTwips(kBackPixelWidth), PixelsToTwips(kBackPixelHeight));
    back.AutoSize = true;
    back.Picture = PictureRef::BuiltInBack();
    imgBack[s] = controls.Add(back);
  }

  // Added last, so whatever these build stacks over the backs at start.
  BuildPositionMarks();
  BuildCloseUp();
}

// Each miniature is 450 twips wide and the next one starts 360 further right, so they overlap by
// 90; the last starts at 2640, 30 twips clear of the one before, which ends at 2610.
void frmReading::BuildHelpStrip() {
  // Miniature cards fanned over the strip, each covering the left edge of the next; the last
  // stands a little apart.
  constexpr std::array<int, kStripPictures> kLefts = {0, 360, 720, 1080, 1440, 1800, 2160, 0, 2640};
  // Element 7 is skipped below, so it stays kNoControl; code that walks Picture3 has to allow for
  // that.
  Picture3.fill(kNoControl);
  // Added right to left, so that each box lies over the left edge of its right-hand neighbour.
  for (int n = kStripPictures - 1; n >= 0; --n) {
    if (n == kMissingStripPicture) continue;
    Control miniature = ArrayBox("Picture3", ControlArray::Picture3, n, ControlKind::PictureBox, 0, 450, 570);
    miniature.parent = Frame1;
    miniature.Left = kLefts[static_cast<size_t>(n)];
    miniature.Border = true;
    miniature.AutoSize = true;
    Picture3[n] = controls.Add(miniature);
    // Sized to its picture with its border: 450 x 570 twips at 96 DPI.
    SetPicture(Picture3[n], PictureRef::StripPicture(n));
  }
}

void frmReading::BuildIntroCanvas() {
  Control canvas = Box("Picture2", ControlKind::Canvas, 0, 10575, 9375);
  Picture2 = controls.Add(canvas);
  // The pixels are sized from the canvas's twips at the form's pixelsPerInch_, so that value has
  // to be set before BuildControls runs.
  canvasPixels_ = CanvasRaster(canvas.Width, canvas.Height, pixelsPerInch_, canvas.BackColor);

  struct Letter {
    const char* text;
    int Left, Top;
  };
  // The first eight letters form a row at top 2280 and the last six a row at 4680.
  constexpr std::array<Letter, kTitleLetters> kLetters = {{{"V", 960, 2280},
                                                           {"e", 1920, 2280},
                                                           {"l", 2760, 2280},
                                                           {"o", 3600, 2280},
                                                           {"r", 4200, 2280},
                                                           {"a", 4920, 2280},
                                                           {"'", 5520, 2280},
                                                           {"s", 5880, 2280},
                                                           {"V", 1320, 4680},
                                                           {"u", 2280, 4680},
                                                           {"d", 3120, 4680},
                                                           {"o", 3840, 4680},
                                                           {"v", 4680, 4680},
                                                           {"e", 5400, 4680}}};
  // Index of the apostrophe, the one letter box 375 twips wide rather than 612.
  constexpr int kApostrophe = 6;
  for (int i = 0; i < kTitleLetters; ++i) {
    const Letter& letter = kLetters[static_cast<size_t>(i)];
    Control box =
        ArrayBox("Text8", ControlArray::Text8, i, ControlKind::TextBox, letter.Top, i == kApostrophe ? 375 : 612, 492);
    // Parented to the canvas, so Left and Top place each letter within it.
    box.parent = Picture2;
    box.Left = letter.Left;
    box.Caption = letter.text;
    box.ForeColor = kCardNameYellow;
    box.Font = {"MS Sans Serif", 24, true, true};
    Text8[i] = controls.Add(box);
  }
}

}  // namespace table
