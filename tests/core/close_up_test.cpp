// The close-up of an opened card, through the form's entry points: what it shows and where, how it
// opens and closes by mouse, key and call, where the focus goes, and when it refuses to open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "spreads/position_titles.h"
#include "support/fake_platform.h"

namespace {

using platform::AppliedDpi;
using table::Key;
using Kind = table::PointerEvent::Kind;
using testing_support::FormFixture;

struct Table : FormFixture {
  using FormFixture::FormFixture;
  table::frmReading& f() { return *form; }
  const table::Control& c(int id) { return std::as_const(*form).controls[id]; }

  std::string LargeFile(const std::string& stem) const {
    return (std::filesystem::path("/opt/vv") / "cards" / "large" / (stem + ".bmp")).string();
  }
  // Cards on the first `count` positions of spread s, opened and turned over.
  void LayOutAndOpen(int s, int count, bool largeSet = true, platform::PixelSize face = {59, 73}) {
    Load();
    AllFacesLoad(face);
    if (largeSet) {
      for (const auto& row : form->Cards)
        pictures.loadable[LargeFile(row.ImageStem)] = {face.width * 4, face.height * 4};
    }
    if (s != 0) PickSpread(s);
    for (int p = 0; p < count; ++p) PlaceCard(20 + p, p);
    Click(form->Command1);
    clock.Advance(1000);
  }
  const deck::CardEntry& CardOn(int p) { return form->Cards[form->Cards[form->PlacedSlot[p]].DeckCard]; }
  table::Place Middle(int id) {
    const table::Place corner = form->ClientPlace(id);
    return {corner.Left + c(id).Width / 2, corner.Top + c(id).Height / 2};
  }
  void Press(Kind kind, table::Place at, int button = table::kLeftButton, bool doubleClick = false) {
    form->OnPointer({kind, button, 0, at.Left, at.Top, doubleClick});
  }
  // Two clicks in quick succession, as the window system reports them: the second press is the
  // double click.
  void DoubleClick(int id) {
    const table::Place at = Middle(id);
    Press(Kind::Move, at, 0);
    Press(Kind::Down, at);
    Press(Kind::Up, at);
    Press(Kind::Down, at, table::kLeftButton, true);
    Press(Kind::Up, at);
  }
  void ClickAt(table::Place at, int button = table::kLeftButton) {
    Press(Kind::Move, at, 0);
    Press(Kind::Down, at, button);
    Press(Kind::Up, at, button);
  }
};

// At each scale the face is four times the size the table draws it, the large file when there is
// one; the name and the position's number and title below it; the whole centred over the table and
// inside the window.
TEST(CloseUp, ShowsTheFaceFourTimesItsSizeWithNameAndPositionCentredOverTheTable) {
  const struct {
    int dpi, spread, position;
    bool largeSet;
    platform::PixelSize face;
    int faceWidth, faceHeight;  // twips
  } cases[] = {
      {96, 0, 1, true, {59, 73}, 59 * 4 * 15, 73 * 4 * 15},
      {96, 5, 13, true, {59, 73}, 59 * 4 * 15, 73 * 4 * 15},
      {96, 2, 12, true, {59, 73}, 59 * 4 * 15, 73 * 4 * 15},
      {96, 2, 3, false, {59, 73}, 59 * 4 * 15, 73 * 4 * 15},
      {120, 5, 2, true, {59, 73}, 59 * 4 * 12, 73 * 4 * 12},
      {120, 1, 1, false, {59, 73}, 59 * 4 * 12, 73 * 4 * 12},
      // The Large layout on a scale-2 screen draws pictures 1.6 times their size.
      {192, 0, 2, true, {59, 73}, 378 * 1440 / 192, 467 * 1440 / 192},
      // A deck of one's own with larger faces: shrunk, in proportion, to fit the table.
      {96, 0, 1, false, {200, 300}, 6677 * 200 / 300, 6677},
      {120, 0, 1, false, {200, 300}, 5766 * 200 / 300, 5766},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "dpi " << k.dpi << " spread " << k.spread << " position " << k.position);
    Table t(AppliedDpi::Number(k.dpi), k.dpi);
    t.LayOutAndOpen(k.spread, k.position, k.largeSet, k.face);
    const int p = k.position - 1;
    ASSERT_TRUE(t.f().OpenCloseUp(k.position));
    EXPECT_EQ(t.f().closeUp.position, k.position);

    const table::Control& panel = t.c(t.f().CloseUp);
    const table::Control& face = t.c(t.f().CloseUpFace);
    const table::Control& name = t.c(t.f().CloseUpName);
    const table::Control& place = t.c(t.f().CloseUpPlace);
    EXPECT_TRUE(panel.Visible);
    const std::vector<int>& stacking = t.f().controls.Stacking();
    const std::vector<int> onTop(stacking.end() - 4, stacking.end());
    EXPECT_EQ(onTop, (std::vector<int>{t.f().CloseUp, t.f().CloseUpFace, t.f().CloseUpName, t.f().CloseUpPlace}))
        << "over everything";
    const std::string stem = t.CardOn(p).ImageStem;
    EXPECT_EQ(face.Picture.path.string(), k.largeSet ? t.LargeFile(stem) : t.FaceFile(stem));
    EXPECT_TRUE(face.Stretch);
    EXPECT_NEAR(face.Width, k.faceWidth, 2);
    EXPECT_NEAR(face.Height, k.faceHeight, 2);
    EXPECT_EQ(name.Caption, t.CardOn(p).Name);
    EXPECT_EQ(place.Caption, "Position " + std::to_string(k.position) + ", " +
                                 std::string(*spreads::PositionTitle(k.spread, k.position)));
    EXPECT_GE(name.Font.size, 12) << "a plainly legible size";

    // Centred over the table, left of the side panel, inside the window.
    const int tableWidth = t.f().Constants().shape1Left;
    EXPECT_NEAR(2 * panel.Left + panel.Width, tableWidth, 1);
    EXPECT_GE(panel.Left, 0);
    EXPECT_GE(panel.Top, 0);
    EXPECT_LE(panel.Top + panel.Height, t.f().window.Height - 600);
    EXPECT_NEAR(2 * face.Left + face.Width, panel.Width, 1);
    // Face, name and position one under the other, inside the panel.
    EXPECT_LE(face.Top + face.Height, name.Top);
    EXPECT_LE(name.Top + name.Height, place.Top);
    EXPECT_LE(place.Top + place.Height, panel.Height);
    EXPECT_LE(name.Left + name.Width, panel.Width);

    // What a screen reader hears, and the focus on it.
    EXPECT_EQ(t.f().Focus(), t.f().CloseUpFace);
    t.f().TakeChanges();
    const table::Heard& heard = t.f().HeardAsTaken(t.f().CloseUpFace);
    EXPECT_EQ(heard.name, t.CardOn(p).Name);
    EXPECT_EQ(heard.description, "Close-up of " + place.Caption + ". Esc, Enter or a click closes it");
    EXPECT_EQ(heard.role, table::Role::Picture);
    EXPECT_TRUE(heard.showing);
    EXPECT_TRUE(heard.focusable);
    EXPECT_EQ(t.f().HeardAsTaken(t.f().CloseUpName).name, name.Caption);
    EXPECT_TRUE(t.f().HeardAsTaken(t.f().CloseUpName).showing);
    EXPECT_EQ(t.f().HeardAsTaken(t.f().CloseUpPlace).name, place.Caption);
  }
}

// Every way in with every way out: the focus comes back to the position, the table underneath is as
// it was (a press that closes it on a button or a spread name does not reach them), and the next
// click acts as ever.
TEST(CloseUp, OpensByDoubleClickEnterOrCallAndClosesByAnyClickEscOrEnter) {
  using Action = std::function<void(Table&, int p)>;
  const struct {
    const char* name;
    Action act;
  } opens[] = {
      {"double click on the card", [](Table& t, int p) { t.DoubleClick(t.f().imgPile[p]); }},
      {"double click on its name", [](Table& t, int p) { t.DoubleClick(t.f().Label1[p]); }},
      {"Enter on the position", [](Table& t, int p) { t.f().OnKey(t.f().imgPile[p], Key::Enter); }},
      {"the menu's call", [](Table& t, int p) { t.f().OpenCloseUp(p + 1); }},
  };
  const struct {
    const char* name;
    Action act;
  } closes[] = {
      {"click on it", [](Table& t, int) { t.ClickAt(t.Middle(t.f().CloseUpFace)); }},
      {"click on Shuffle beside it", [](Table& t, int) { t.ClickAt(t.Middle(t.f().Command2)); }},
      {"click on a spread name", [](Table& t, int) { t.ClickAt(t.Middle(t.f().Label2[3])); }},
      {"right click", [](Table& t, int) { t.ClickAt(t.Middle(t.f().CloseUpName), table::kRightButton); }},
      {"double click", [](Table& t, int) { t.DoubleClick(t.f().CloseUpFace); }},
      {"Esc", [](Table& t, int) { t.f().OnKey(t.f().Focus(), Key::Escape); }},
      {"Enter", [](Table& t, int) { t.f().OnKey(t.f().Focus(), Key::Enter); }},
      {"the call", [](Table& t, int) { t.f().CloseCloseUp(); }},
  };
  for (int dpi : {96, 120}) {
    for (const auto& open : opens) {
      for (const auto& close : closes) {
        SCOPED_TRACE(testing::Message() << dpi << " DPI, " << open.name << ", " << close.name);
        Table t(AppliedDpi::Number(dpi), dpi);
        t.LayOutAndOpen(0, 3);
        const int p = 1;
        const auto placed = t.f().PlacedSlot;
        open.act(t, p);
        ASSERT_TRUE(t.f().CloseUpOpen());
        EXPECT_EQ(t.f().Focus(), t.f().CloseUpFace);
        // Moves and the release of the opening click leave it be.
        t.Press(Kind::Move, {100, 100}, 0);
        t.Press(Kind::Up, t.Middle(t.f().CloseUpFace));
        ASSERT_TRUE(t.f().CloseUpOpen());

        close.act(t, p);
        EXPECT_FALSE(t.f().CloseUpOpen());
        EXPECT_FALSE(t.c(t.f().CloseUp).Visible);
        EXPECT_EQ(t.f().Focus(), t.f().imgPile[p]);
        EXPECT_EQ(t.f().PlacedSlot, placed);
        EXPECT_EQ(t.f().menu.SelectedSpread, 0);
        EXPECT_EQ(t.f().GetCapture(), table::kNoControl);
        for (table::TimerId timer : table::ShuffleTimers()) EXPECT_FALSE(t.clock.IsRunning(timer));

        // And the table answers again: it opens anew, and Shuffle shuffles.
        EXPECT_TRUE(t.f().OpenCloseUp(p + 1));
        t.f().CloseCloseUp();
        t.Click(t.f().Command2);
        EXPECT_TRUE(t.clock.IsRunning(table::ShuffleTimers().front()));
      }
    }
  }
}

// Only a card lying face up opens, and not while the intro plays or a back is carried.
TEST(CloseUp, RefusesWhatIsNotAnOpenedCard) {
  const struct {
    const char* name;
    std::function<void(Table&)> set;
    int position;
  } cases[] = {
      {"face-down card",
       [](Table& t) {
         t.Load();
         t.AllFacesLoad();
         t.PlaceCard(5, 0);
       },
       1},
      {"mid-turn",
       [](Table& t) {
         t.Load();
         t.AllFacesLoad();
         t.PlaceCard(5, 0);
         t.Click(t.f().Command1);
         t.clock.Advance(150);
       },
       1},
      {"face that would not load",
       [](Table& t) {
         t.Load();
         t.PlaceCard(5, 0);
         t.Click(t.f().Command1);
         t.clock.Advance(1000);
       },
       1},
      {"empty position", [](Table& t) { t.LayOutAndOpen(0, 1); }, 2},
      {"no position 0", [](Table& t) { t.LayOutAndOpen(0, 1); }, 0},
      {"beyond the spread", [](Table& t) { t.LayOutAndOpen(0, 1); }, 14},
      {"title intro",
       [](Table& t) {
         t.LayOutAndOpen(0, 1);
         t.f().StartTitleIntro();
       },
       1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Table t;
    k.set(t);
    const int p = k.position - 1;
    EXPECT_FALSE(t.f().OpenCloseUp(k.position));
    if (p >= 0 && p < table::kPositions && !t.f().TitleIntroPlaying()) {
      t.DoubleClick(t.f().imgPile[p]);
      EXPECT_FALSE(t.f().CloseUpOpen());
      t.f().OnKey(t.f().imgPile[p], Key::Enter);
      EXPECT_FALSE(t.f().CloseUpOpen());
    }
    EXPECT_FALSE(t.c(t.f().CloseUp).Visible);
  }

  // A back carried over an opened card: the second press of a double click goes to the drag.
  Table t;
  t.LayOutAndOpen(0, 1);
  const table::Control& back = t.c(t.f().imgBack[40]);
  const table::Place grab{back.Left + 100, back.Top + 100};
  t.Press(Kind::Move, grab, 0);
  t.Press(Kind::Down, grab);
  t.Press(Kind::Move, t.Middle(t.f().imgPile[0]), table::kLeftButton);
  t.Press(Kind::Down, t.Middle(t.f().imgPile[0]), table::kLeftButton, true);
  EXPECT_FALSE(t.f().OpenCloseUp(1));
  EXPECT_FALSE(t.f().CloseUpOpen());
  EXPECT_TRUE(t.f().drag.active);

  // One click on an opened card does nothing.
  Table single;
  single.LayOutAndOpen(0, 1);
  single.Click(single.f().imgPile[0]);
  EXPECT_FALSE(single.f().CloseUpOpen());
}

// The keys while it shows: a held Enter does not close what it opened, Tab and arrows go nowhere;
// and Esc on the table without a close-up is not the table's key at all.
TEST(CloseUp, KeysWhileItShows) {
  Table t;
  t.LayOutAndOpen(0, 2);
  t.f().OnKey(t.f().imgPile[1], Key::Enter);
  ASSERT_TRUE(t.f().CloseUpOpen());
  for (Key key : {Key::Tab, Key::BackTab, Key::Left, Key::Down, Key::Space, Key::Other}) {
    EXPECT_EQ(t.f().OnKey(t.f().CloseUpFace, key), t.f().CloseUpFace);
  }
  EXPECT_EQ(t.f().OnKey(t.f().CloseUpFace, Key::Enter, true), t.f().CloseUpFace);
  EXPECT_TRUE(t.f().CloseUpOpen());
  EXPECT_EQ(t.f().OnKey(t.f().CloseUpFace, Key::Escape), t.f().imgPile[1]);
  EXPECT_FALSE(t.f().CloseUpOpen());

  // After a mouse press the focus ring is away; an Esc leaves it away and the focus where it is.
  t.Click(t.f().imgPile[0]);
  ASSERT_FALSE(t.f().FocusRingShown());
  EXPECT_EQ(t.f().OnKey(t.f().imgPile[1], Key::Escape), t.f().imgPile[1]);
  EXPECT_FALSE(t.f().FocusRingShown());
}

// A view hears it open: the panel raised over the backs, the focus moved to it, and what it says.
TEST(CloseUp, TheChangeSetRaisesItAndMovesTheFocus) {
  Table t;
  t.LayOutAndOpen(0, 2);
  t.f().TakeChanges();
  t.DoubleClick(t.f().imgPile[0]);
  const table::ChangeSet opened = t.f().TakeChanges();
  const std::vector<int> raised{t.f().CloseUp, t.f().CloseUpFace, t.f().CloseUpName, t.f().CloseUpPlace};
  EXPECT_EQ(opened.raised, raised);
  EXPECT_EQ(opened.focus, t.f().CloseUpFace);
  for (int id : {t.f().CloseUp, t.f().CloseUpFace, t.f().CloseUpName, t.f().CloseUpPlace}) {
    EXPECT_NE(std::find(opened.heard.begin(), opened.heard.end(), id), opened.heard.end()) << id;
  }
  t.f().OnKey(t.f().CloseUpFace, Key::Escape);
  const table::ChangeSet closed = t.f().TakeChanges();
  EXPECT_EQ(closed.focus, t.f().imgPile[0]);
  EXPECT_FALSE(t.f().HeardAsTaken(t.f().CloseUpFace).showing);
  EXPECT_TRUE(t.c(t.f().CloseUpFace).Picture == table::PictureRef::None()) << "the large picture let go";
}

}  // namespace
