// The way back to a view: after each kind of event the form names exactly the controls that
// changed, in which fields, and which came to the front in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "support/fake_platform.h"

namespace {

using table::PointerEvent;
using testing_support::FormFixture;

// "imgBack(3):geometry+visible" for each changed control, then "raised imgBack(3)".
std::string Describe(const table::frmReading& form, const table::ChangeSet& changes) {
  static const std::pair<std::uint32_t, const char*> kFields[] = {
      {table::kGeometryField, "geometry"}, {table::kVisibleField, "visible"}, {table::kCaptionField, "caption"},
      {table::kPictureField, "picture"},   {table::kBorderField, "border"},   {table::kDownField, "down"},
      {table::kFontField, "font"},         {table::kColourField, "colour"},   {table::kAlignField, "align"}};
  std::string out = changes.window ? "window " : "";
  for (const table::ControlChange& change : changes.controls) {
    out += form.controls[change.control].name;
    char separator = ':';
    for (const auto& [bit, name] : kFields) {
      if ((change.fields & bit) == 0) continue;
      out += separator;
      out += name;
      separator = '+';
    }
    out += ' ';
  }
  for (int id : changes.raised) {
    out += "raised ";
    out += form.controls[id].name;
    out += ' ';
  }
  if (!out.empty()) out.pop_back();
  return out;
}

std::string AllBacksRaised() {
  std::string raised;
  for (int s = 0; s < table::kDeckSlots; ++s) raised += " raised imgBack(" + std::to_string(s) + ")";
  return raised;
}

struct Table : FormFixture {
  Table() {
    Load();
    AllFacesLoad();
    form->TakeChanges();
  }
  table::frmReading& f() { return *form; }
  void Press(int control) {
    const table::Place corner = form->ClientPlace(control);
    Pointer(PointerEvent::Kind::Down, corner.Left + 30, corner.Top + 30);
  }
  std::string Changes() { return Describe(*form, form->TakeChanges()); }
};

TEST(ChangeSet, NamesExactlyWhatEachEventChanged) {
  const struct {
    const char* what;
    std::function<void(Table&)> before, event;
    std::string expected;
  } cases[] = {
      {"a press on Open", [](Table&) {}, [](Table& t) { t.Press(t.f().Command1); }, "Command1:down"},
      {"a press on a back", [](Table&) {}, [](Table& t) { t.Press(t.f().imgBack[30]); }, "raised imgBack(30)"},
      {"a drag move",
       [](Table& t) {
         t.Press(t.f().imgBack[30]);
         t.f().TakeChanges();
       },
       [](Table& t) { t.Pointer(PointerEvent::Kind::Move, 2000, 2000); }, "imgBack(30):geometry"},
      {"a drop on the first position", [](Table&) {}, [](Table& t) { t.PlaceCard(30, 0); },
       "imgPile(0):geometry+picture imgBack(30):geometry+visible raised imgBack(30)"},
      {"a reveal tick",
       [](Table& t) {
         t.PlaceCard(30, 0);
         t.Click(t.f().Command1);
         t.clock.Advance(70);  // frame 1, which the landed card already shows
       },
       [](Table& t) { t.clock.Advance(70); }, "imgPile(0):picture"},
      {"the last reveal tick",
       [](Table& t) {
         t.PlaceCard(30, 0);
         t.Click(t.f().Command1);
         t.clock.Advance(210);
       },
       [](Table& t) { t.clock.Advance(70); }, "imgPile(0):geometry+picture+border Label1(0):visible+caption"},
      {"a shuffle tick", [](Table& t) { t.Click(t.f().Command2); }, [](Table& t) { t.clock.Advance(80); },
       "imgBack(25):visible"},
      {"a reset by a spread name", [](Table& t) { t.PlaceCard(30, 0); }, [](Table& t) { t.PickSpread(1); },
       // The new spread's name is marked, its positions laid out, the back goes home and every back
       // is stacked again in slot order.
       "Label2(0):font+colour Label2(1):font+colour imgPile(0):geometry+picture Label1(0):geometry "
       "imgPile(1):geometry Label1(1):geometry imgPile(2):geometry Label1(2):geometry imgPile(3):geometry+visible "
       "Label1(3):geometry imgPile(4):geometry+visible Label1(4):geometry imgPile(5):geometry+visible "
       "Label1(5):geometry imgPile(6):geometry+visible Label1(6):geometry imgPile(7):geometry+visible "
       "Label1(7):geometry imgPile(8):geometry+visible Label1(8):geometry imgPile(9):geometry+visible "
       "Label1(9):geometry Label3(0):geometry Label3(1):geometry Label3(2):geometry Label3(3):geometry+visible "
       "Label3(4):geometry+visible Label3(5):geometry+visible Label3(6):geometry+visible Label3(7):geometry+visible "
       "Label3(8):geometry+visible Label3(9):geometry+visible imgBack(30):geometry+visible" +
           AllBacksRaised()},
      {"Outcome",
       [](Table& t) {
         t.PlaceCard(30, 0);
         t.Click(t.f().Command1);
         t.clock.Advance(1000);
       },
       [](Table& t) { t.Click(t.f().Command4); },
       // The panel reads position 1, and its card is framed.
       "window Text2:caption Text1:caption Label5:caption ReaderMark(0):geometry+visible "
       "ReaderMark(1):geometry+visible ReaderMark(2):geometry+visible ReaderMark(3):geometry+visible"},
      {"Help", [](Table&) {}, [](Table& t) { t.Click(t.f().Command3); }, "window Text2:caption Text1:caption"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Table t;
    c.before(t);
    t.f().TakeChanges();
    c.event(t);
    EXPECT_EQ(t.Changes(), c.expected);
  }
}

// What a screen reader hears changes with the record it is made of, and with the records it names:
// a pile is named after its card name, Prev and Next after the reader's place.
TEST(ChangeSet, NamesWhoseNamesChangedAndTheControlsNamedAfterThem) {
  Table t;
  t.PlaceCard(30, 0);
  t.Click(t.f().Command1);
  t.clock.Advance(210);
  t.f().TakeChanges();
  t.clock.Advance(70);  // the face and its name appear
  auto heard = t.f().TakeChanges().heard;
  EXPECT_EQ(heard, (std::vector<int>{t.f().imgPile[0], t.f().Label1[0]}));
  EXPECT_EQ(t.f().HeardAsTaken(t.f().imgPile[0]).name,
            "Position 1, The Past: " + t.f().controls[t.f().Label1[0]].Caption);

  t.PlaceCard(31, 1);
  t.Click(t.f().Command1);
  t.clock.Advance(1000);
  t.Click(t.f().Command4);
  t.f().TakeChanges();
  t.Click(t.f().Command6);  // Next: the reader moves to position 2
  heard = t.f().TakeChanges().heard;
  for (int id : {t.f().Command5, t.f().Command6, t.f().Label5}) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), id), heard.end()) << t.f().controls[id].name;
  }
  EXPECT_EQ(t.f().HeardAsTaken(t.f().Command6).description, "Position 2, The Present");
}

// The focus and its ring: a key puts the ring where the focus goes, a press takes it away.
TEST(ChangeSet, TheFocusAndItsRingFollowTheKeyboard) {
  Table t;
  const int spread = t.f().Picture1[0];
  EXPECT_EQ(t.f().Focus(), spread);  // where a reading starts, taken with the first change set
  t.f().OnKey(spread, table::Key::Down);
  auto changes = t.f().TakeChanges();
  EXPECT_EQ(changes.focus, t.f().Picture1[1]);
  EXPECT_TRUE(changes.focusRing);
  EXPECT_TRUE(t.f().FocusRingShown());

  t.Pointer(PointerEvent::Kind::Down, 10, 10);
  changes = t.f().TakeChanges();
  EXPECT_FALSE(changes.focus.has_value());
  EXPECT_TRUE(changes.focusRing);
  EXPECT_FALSE(t.f().FocusRingShown());
  EXPECT_TRUE(t.f().TakeChanges().Empty());
}

}  // namespace
