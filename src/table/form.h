#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deck/card_catalogue.h"
#include "platform/seams.h"
#include "platform/settings.h"
#include "spreads/spread_catalogue.h"
#include "table/canvas.h"
#include "table/canvas_raster.h"
#include "table/change_set.h"
#include "table/close_up.h"
#include "table/context_menu.h"
#include "table/controls.h"
#include "table/device_geometry.h"
#include "table/dragging.h"
#include "table/heard.h"
#include "table/input.h"
#include "table/keyboard.h"
#include "table/layout_modes.h"
#include "table/reading_on_table.h"
#include "table/reveal.h"
#include "table/reversed_cards.h"
#include "table/shuffle.h"
#include "table/spread_menu.h"
#include "table/table_reset.h"
#include "table/timers.h"
#include "table/title_intro.h"

namespace table {

// What the form needs of the machine it runs on.
struct FormServices {
  platform::DisplaySettings& display;
  platform::ScreenMetrics& screen;
  platform::DesktopShortcut& shortcut;
  platform::PictureFiles& pictures;
  platform::RandomSource& random;
  TimerDriver& timers;
  platform::Settings& settings;
  std::filesystem::path executableFolder;
};

constexpr int kDeckSlots = deck::kCardCount;
constexpr int kPositions = spreads::kMaxPositions;
constexpr int kBackPixelWidth = 52, kBackPixelHeight = 68;  // the built-in back
constexpr int kMenuItems = spreads::kSpreadCount;
constexpr int kNoControl = -1;
constexpr int kStripPictures = 9, kMissingStripPicture = 7;
constexpr int kTitleLetters = 14;
// The pictures of imlFrames, the flip of a card: frame 1 face-down .. frame 4 edge-on.
constexpr int kRevealFrameCount = 4;

// The help text, joined from its ten pieces with nothing between them.
const std::array<std::string_view, 10>& HelpTextPieces();
const std::string& HelpText();

// "Position 2, The Present" for position p (from 0) of spread s, as the reader would say it.
std::string PositionHeading(int s, int p);

// The reading window as data: its controls, the card catalogue and the reading state. Handlers
// change these records; a view projects them onto real widgets.
class frmReading {
 public:
  explicit frmReading(FormServices services);
  frmReading(const frmReading&) = delete;
  frmReading& operator=(const frmReading&) = delete;

  // The load steps, run before the window is first shown.
  void Load();
  // The last step of program start, once the window is shown: the title intro begins.
  void StartTitleIntro();
  // From its start until the canvas has slid away or been dismissed.
  bool TitleIntroPlaying() const { return services_.timers.IsRunning(kIntroLaunchTimer); }
  // Where the intro canvas's drawing goes; a form that nothing shows draws nowhere.
  void SetCanvas(CanvasSurface* surface) { canvas_ = surface; }
  // The intro canvas's pixels, held here so that any view shows the same memory. A view that shows
  // the canvas makes them (Show); the form frees them when the intro hides the canvas.
  CanvasRaster& CanvasPixels() { return canvasPixels_; }

  // --- the one way in: every event reaches the form through these ---
  // Routes the event to the control holding the mouse capture, else to the topmost control under
  // the pointer, or into the running drag. Gives the control it went to, or kNoControl.
  // A move without the dragging button ends a drag whose release never arrived (the window system
  // took the pointer elsewhere) where the pointer is now, as if the button had been let go there.
  // A right click asks for the context menu (TakeContextMenu).
  int OnPointer(const PointerEvent& event);
  // A click on a button, as a press and release on it gives.
  void OnClick(int control);
  void OnTimer(TimerId id);
  // A key pressed on the control that has the keyboard focus: during the title intro any key,
  // with or without a control, only ends the intro. Space or Enter does what a click does (nothing
  // while a back is being dragged), the arrow keys move among the backs and the spread names, Tab
  // and BackTab go through the focus order, Menu and ShiftF10 open the context menu over the
  // control. A key held down clicks once: its repeats do nothing. Gives the control that has the
  // focus afterwards.
  int OnKey(int control, Key key, bool autoRepeat = false);
  // The window system moved the focus itself (a click into a text box).
  void OnFocus(int control);
  // The window system took the mouse capture away (another window came to the front).
  void OnCaptureLost() { ReleaseCapture(); }
  // Text boxes keep their own mouse (selecting, scrolling) and their own keys but Tab: a view
  // passes these on to its text widget as well.
  bool KeepsOwnMouse(int control) const;
  bool KeepsOwnKey(int control, Key key) const;

  // --- the way back to a view ---
  // What changed since the last call. A view that has just applied every record calls it once
  // and drops the answer; after that it applies exactly what each call gives.
  ChangeSet TakeChanges();
  // Everything a screen reader is told of a control.
  Heard HowHeard(int control) const;
  // The same, as the last TakeChanges() found it: what a view applying that change set shows.
  const Heard& HeardAsTaken(int control) const {
    assert(control >= 0 && control < static_cast<int>(takenHeard_.size()) && takenHeard_[static_cast<size_t>(control)]);
    return *takenHeard_[static_cast<size_t>(control)];
  }
  // Some part of the control lies inside the window's client area.
  bool InWindow(int control) const;
  // Whether a view built on widgets shows the control's widget: as its record says, except where
  // it lies wholly outside the window, drawn nowhere anyway, and a text box out of sight, whose
  // widget a toolkit announces to screen readers whenever it shows (their text interfaces are the
  // toolkit's own, which cannot be told otherwise).
  bool WidgetShown(int control) const;
  // The control that has the keyboard focus, or kNoControl.
  int Focus() const { return keyboard.focus; }
  // The ring that shows where the focus is, while the keyboard is in use: from a key until a
  // mouse press, and at the start, so that a keyboard user finds the focus.
  bool FocusRingShown() const;

  // --- what assistive technology is told, and where the keyboard goes ---
  // A control is in sight when it and its containers are visible and its middle lies inside the
  // window: the side panel beyond the collapsed width is not.
  bool InSight(int control) const;
  // In sight once the title intro is over: what the keyboard can reach.
  bool Reachable(int control) const;
  bool Focusable(int control) const;
  // Every control that can take the focus, in the order Tab visits them.
  std::vector<int> FocusOrder() const;
  // Where the focus goes when nothing has it: the selected spread's name, once the intro is over.
  int InitialFocus() const;
  // The back that Tab reaches, or kNoControl when every back has been placed.
  int CurrentBack() const;
  std::string AccessibleName(int control) const;
  std::string AccessibleDescription(int control) const;

  // --- hit-testing and the mouse capture ---
  // The topmost visible control under a point of the client area that takes mouse events.
  int HitTest(int x, int y) const;
  int GetCapture() const { return captureHolder_; }
  void SetCapture(int control);
  // Also what the view calls when the window system takes the capture away.
  void ReleaseCapture();
  // Whether pointer events must keep reaching the form wherever the pointer goes.
  bool WantsPointerGrab() const { return captureHolder_ != kNoControl || drag.active; }
  // A control's corner in the window's client area.
  Place ClientPlace(int control) const;

  // --- the close-up of an opened card ---
  // Shows the card on position (from 1) large over the table, with its name and the position's
  // number and title, and gives it the focus. Only a card lying face up, and not while the title
  // intro plays or a back is carried; answers whether it opened.
  bool OpenCloseUp(int position);
  // Puts the close-up away; the focus returns to its position.
  void CloseCloseUp();
  bool CloseUpOpen() const { return closeUp.position != 0; }
  // --- the context menu ---
  // The menu an event asked for, once: a view shows it and hands the chosen command back.
  std::optional<ContextMenu> TakeContextMenu();
  // Carries out a chosen command. The journal is a window of the view's own: its command is given
  // back for the view to open it; every other command gives back None.
  MenuCommand OnMenuCommand(const MenuCommand& chosen);
  // Card (a catalogue row) placed on position (from 1) of the selected spread, as a drop of the
  // back it lies under: false, with nothing changed, when that back is not in its row any more or
  // the position is not an empty one of the spread.
  bool PlaceCard(int position, int card);
  // The same for a card of a kept reading laid out again: it lies as it lay then, reversed or not
  // (while reversed cards are on), and placed by hand or dealt.
  bool PlaceCardAsKept(int position, int card, bool reversed, bool placedByHand);
  // --- the reading as a person sees it, for the journal and the reading sheet ---
  TableReading ReadingOnTable() const;

  void ResetTable();
  bool IsInArray() const;

  // --- reversed cards ---
  // Off by default and kept in the settings. Turned on, it holds from the next table reset, which
  // turns about one card in two; turned off, every card on the table shows upright at once.
  bool ReversedCards() const { return orientation.ReversedCards; }
  void SetReversedCards(bool on);
  // Whether the card on a position (from 1) of the selected spread lies reversed: never for an
  // empty position or while reversed cards are off.
  bool IsReversed(int position) const;
  void LayOutSpread(int s);
  void StyleMenuNames(int s);

  // --- the window and its controls ---
  WindowRecord window;
  ControlSet controls;
  std::array<int, kDeckSlots> imgBack{};
  std::array<int, kPositions> imgPile{};
  std::array<int, kPositions> Label1{};  // card names
  std::array<int, kPositions> Label3{};  // position numbers
  int Shape1 = -1, Frame1 = -1, Text1 = -1, Text2 = -1, Label4 = -1, Label5 = -1;
  int Command1 = -1, Command2 = -1, Command3 = -1, Command4 = -1;
  int Command5 = -1, Command6 = -1, Command7 = -1;
  std::array<int, kMenuItems> Picture1{};      // spread menu item boxes
  std::array<int, kMenuItems> Label2{};        // spread names, inside their boxes
  std::array<int, 4 * kMenuItems> Line1{};     // hover frames, four lines per item
  std::array<int, kStripPictures> Picture3{};  // the help strip's miniatures; element 7 does not exist
  int Picture2 = -1;                           // the intro canvas
  std::array<int, kTitleLetters> Text8{};      // the title letters on it
  // A frame round the position a carried back would land on if let go now: top, bottom, left, right.
  std::array<int, 4> DropMark{};
  // A frame round the card whose position the side panel is showing.
  std::array<int, 4> ReaderMark{};
  // The close-up: a panel over the table holding the large face, the card's name and the position.
  int CloseUp = -1, CloseUpFace = -1, CloseUpName = -1, CloseUpPlace = -1;

  // --- the card catalogue and the reading state ---
  deck::CardTable Cards;
  std::array<std::int16_t, kPositions> PlacedSlot;
  // Laid there through PlaceCard, from a physical deck, rather than dealt from the table's rows.
  std::array<bool, kPositions> PlacedByHand{};
  std::int16_t DraggedSlot = 0;
  std::int16_t CurrentPosition = 0;
  MenuState menu;
  DeckDrawState draw;
  ShuffleState shuffle;
  RevealState reveal;
  DragState drag;
  IntroState intro;
  KeyboardState keyboard;
  CloseUpState closeUp;
  ContextMenuState contextMenu;
  OrientationState orientation;

  // --- the layout mode and its offsets ---
  Layout LayoutMode = Layout::Standard;
  std::int16_t OffsetX = 0, OffsetY = 0, LabelOffsetX = 0, LabelOffsetY = 0;
  std::array<std::int16_t, 3> RowLift{};
  std::int16_t SpacingCut = 0;

  // --- the title intro's parameters ---
  std::int16_t AngleSpread = 0, BurstSpread = 0, SpeedSpread = 0, HalfSize = 0;

  // Where deck slot s stands in its row, with the current mode's lift and spacing.
  Place RowPlace(int s) const;
  std::filesystem::path PictureFolder() const;
  const ModeConstants& Constants() const { return ConstantsFor(LayoutMode); }
  const FormServices& Services() const { return services_; }

  void SetCollapsedWidth();

  // Shows a picture in a picture or image box; a box that takes the size of its picture is
  // resized to it. A file that cannot be loaded leaves the box as it was and gives false.
  bool SetPicture(int id, const PictureRef& picture);

  int PixelsPerInch() const { return pixelsPerInch_; }
  // The twips and pixels of this screen and layout mode; a view adds its own pixel ratio.
  DeviceGeometry Geometry() const;

 private:
  // Handlers, by control and event.
  void Picture1_MouseMove(int i, int button, int shift, int x, int y);
  void Picture1_MouseUp(int i);
  void Label2_MouseMove(int i, int button, int shift, int x, int y);
  void Label2_MouseUp(int i);
  void SelectSpread(int i);
  void imgBack_MouseDown(int i, const PointerEvent& event);
  void DragTo(const PointerEvent& event);
  void DropDraggedBack();
  // The empty position whose drop window holds the carried back's corner, or -1.
  int DropPosition() const;
  void BuildPositionMarks();
  // Frames position p's card (its name with it, once shown); p < 0 takes the frame away.
  void MarkPosition(const std::array<int, 4>& frame, int p);
  void LandOnPosition(int p);
  int FirstEmptyPosition() const;
  void PlaceBack(int slot);
  void PlaceBackOn(int slot, int p);
  int KeyOn(int control, Key key);
  int BackTowards(int slot, Key key) const;
  int NextInFocusOrder(int control, int step) const;
  int FocusAfterClick(int button) const;
  std::string PositionName(int p) const;
  void ReturnToRow(int slot);
  void LayBackInRow(int s);
  void StackBacksInSlotOrder();
  // Open, the reveal timers Timer8 + p, and the reset's stopping of them.
  void Command1_Click();
  void RevealTimer_Timer(int p);
  void StopRevealTimers();
  // The reader: Outcome, Next, Prev, Exit Text and the position they show.
  void Command4_Click();
  void Command6_Click();
  void Command5_Click();
  void Command7_Click();
  void ShowPosition(int k);
  // The position the side panel shows in sight, or -1 (folded away, showing help, nothing read).
  int PositionRead() const;
  // The reader's frame moved to the position read; run as every event ends.
  void FollowReader() { MarkPosition(ReaderMark, PositionRead()); }
  // Help.
  void Command3_Click();
  // The close-up.
  void BuildCloseUp();
  // Whether position p (from 0) shows its card's face.
  bool FaceUp(int p) const;
  // The panel's controls placed round a face of the given size in pixels, centred over the table.
  void LayOutCloseUp(platform::PixelSize face);
  // The card as the close-up names it.
  std::string CloseUpCardLine(int p) const;
  // Hides the close-up without handing the focus anywhere (the table under it was reset).
  void PutAwayCloseUp();
  // While the close-up shows, pointer events and keys act on it alone.
  void CloseUpPointer(const PointerEvent& event);
  int CloseUpKey(Key key, bool autoRepeat);
  // The context menu.
  void WatchRightButton(const PointerEvent& event, bool menuMayOpen);
  void OpenContextMenuOn(int control);
  void OpenContextMenu(int control, int x, int y);
  std::vector<MenuItem> ContextMenuItems(int control) const;
  int PositionAt(int control) const;
  int SlotOfCard(int card) const;
  bool SlotPlaced(int slot) const;

  void Command2_Click();
  void ShuffleTimer_Timer(TimerId id);
  void StopShuffleTimers();
  void ShowBack(int s);
  void Timer31_Timer();
  void Timer32_Timer();
  void EndTitleIntro();
  void DrawParticle(int i, int halfSide, Colour colour);

  int RoutedPointer(const PointerEvent& event);
  void RoutePointer(int control, const PointerEvent& event);
  void PressButton(int control, const PointerEvent& event);
  void BuildControls();
  void BuildSpreadMenu();
  void BuildHelpStrip();
  void BuildIntroCanvas();
  void LayOutSpreadMenu();
  void ChooseLayoutMode();
  void ApplyLayoutMode();
  void LoadBackPictures();
  void SetPicture(int id, const PictureRef& picture, platform::PixelSize size);
  int PixelsToTwips(int pixels) const;
  void TakeNewCandidate();
  void DrawDeckOrder();
  void DrawOrientations();
  // Every face and name on the table, and the reader's title line, shown upright again.
  void ShowUpright();
  // Where position p's card name starts in spread s, at its usual width.
  int CardNameLeft(int s, int p) const;
  // Gives position p's card name its usual place and width, or a wider one about the same middle
  // for the longer name of a reversed card.
  void FitCardName(int p, bool reversed);

  FormServices services_;
  int pixelsPerInch_ = 96;
  int captureHolder_ = kNoControl;
  CanvasSurface* canvas_ = nullptr;
  CanvasRaster canvasPixels_;

  // What a view was last told, to find what changed since.
  struct HeardContext {
    int width = 0, height = 0;
    bool intro = false, help = false;
    int spread = 0, currentBack = 0;
    std::array<std::int16_t, kPositions> placed{};
    int closeUp = 0;
    bool operator==(const HeardContext&) const = default;
  };
  HeardContext HeardContextNow() const;
  void TakeHeardChanges(ChangeSet& changes);
  WindowRecord takenWindow_;
  std::optional<HeardContext> takenContext_;
  int takenCarried_ = kNoControl;  // the back carried when the last change set was taken
  std::vector<std::optional<Heard>> takenHeard_;
  int takenFocus_ = kNoControl;
  struct RingTaken {
    bool shown = false;
    int control = kNoControl;
    Place corner{0, 0};
    int width = 0, height = 0;
    bool operator==(const RingTaken&) const = default;
  };
  RingTaken RingNow() const;
  RingTaken takenRing_;
};

}  // namespace table
