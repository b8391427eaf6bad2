// The context menu through the form's one way in: what it holds wherever the right button or the
// menu keys open it, when it does not open, what its commands do, and "Place a card..." leaving
// the table exactly as a drop does.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/fake_platform.h"

namespace {

using platform::AppliedDpi;
using table::ContextMenu;
using table::Key;
using table::MenuCommand;
using table::MenuItem;
using testing_support::FormFixture;
using Kind = table::PointerEvent::Kind;

constexpr int kCloseUp = 0, kPlaceACard = 1, kReversed = 3, kJournal = 5;

// A right click at a point of the client area: the pointer comes, presses and lets go there.
void RightClick(FormFixture& fixture, int x, int y) {
  fixture.Pointer(Kind::Move, x, y, 0);
  fixture.Pointer(Kind::Down, x, y, table::kRightButton);
  fixture.Pointer(Kind::Up, x, y, table::kRightButton);
}

table::Place Middle(const table::frmReading& form, int control) {
  const table::Place corner = form.ClientPlace(control);
  return {corner.Left + form.controls[control].Width / 2, corner.Top + form.controls[control].Height / 2};
}

void RightClickOn(FormFixture& fixture, int control) {
  const table::Place middle = Middle(*fixture.form, control);
  RightClick(fixture, middle.Left, middle.Top);
}

// A point of the cloth that no control covers.
constexpr int kClothX = 600, kClothY = 600;

// The item of a card in the "Place a card..." submenu.
const MenuItem* CardItem(const ContextMenu& menu, int card) {
  for (const MenuItem& suit : menu.items[kPlaceACard].submenu) {
    for (const MenuItem& item : suit.submenu) {
      if (item.command.card == card) return &item;
    }
  }
  return nullptr;
}

// Chooses the card from the menu that a right click on position p opens.
bool PlaceFromMenu(FormFixture& fixture, int p, int card) {
  RightClickOn(fixture, fixture.form->imgPile[p]);
  const std::optional<ContextMenu> menu = fixture.form->TakeContextMenu();
  if (!menu) return false;
  const MenuItem* item = CardItem(*menu, card);
  if (item == nullptr || !item->enabled) return false;
  EXPECT_EQ(fixture.form->OnMenuCommand(item->command), MenuCommand{});
  return true;
}

void ExpectSameTable(const table::frmReading& dropped, const table::frmReading& chosen) {
  EXPECT_EQ(dropped.PlacedSlot, chosen.PlacedSlot);
  EXPECT_EQ(dropped.DraggedSlot, chosen.DraggedSlot);
  EXPECT_EQ(dropped.reveal.CardsOpened, chosen.reveal.CardsOpened);
  EXPECT_EQ(dropped.controls.Stacking(), chosen.controls.Stacking());
  ASSERT_EQ(dropped.controls.size(), chosen.controls.size());
  for (int id = 0; id < dropped.controls.size(); ++id) {
    EXPECT_TRUE(dropped.controls[id] == chosen.controls[id]) << dropped.controls[id].name;
  }
}

TEST(ContextMenu, ItsItemsAndTheCardsBySuit) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  RightClickOn(fixture, form.imgPile[1]);
  const std::optional<ContextMenu> menu = form.TakeContextMenu();
  ASSERT_TRUE(menu);
  EXPECT_FALSE(form.TakeContextMenu()) << "a menu is taken once";

  const std::vector<std::string> texts = {"Close-up", "Place a card...", "", "Reversed cards", "", "Journal..."};
  ASSERT_EQ(menu->items.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(menu->items[i].text, texts[i]);
    EXPECT_EQ(menu->items[i].separator, texts[i].empty());
  }
  EXPECT_TRUE(menu->items[kReversed].checkable);
  EXPECT_FALSE(menu->items[kReversed].checked);
  EXPECT_EQ(menu->items[kReversed].command.kind, MenuCommand::Kind::ReversedCards);
  EXPECT_EQ(menu->items[kJournal].command.kind, MenuCommand::Kind::Journal);
  EXPECT_TRUE(menu->items[kJournal].enabled);

  // The major arcana, then the suits ace to king, every card once, each placing itself on
  // position 2 and named as the table names it.
  const struct {
    const char* suit;
    const char* first;
    const char* last;
  } suits[] = {{"Major Arcana", "THE FOOL", "THE WORLD"},
               {"Cups", "ACE OF CUPS", "KING OF CUPS"},
               {"Pentacles", "ACE OF PENTACLES", "KING OF PENTACLES"},
               {"Swords", "ACE OF SWORDS", "KING OF SWORDS"},
               {"Wands", "ACE OF WANDS", "KING OF WANDS"}};
  const auto& submenu = menu->items[kPlaceACard].submenu;
  ASSERT_EQ(submenu.size(), std::size(suits));
  std::set<int> cards;
  for (size_t n = 0; n < submenu.size(); ++n) {
    EXPECT_EQ(submenu[n].text, suits[n].suit);
    EXPECT_EQ(submenu[n].command.kind, MenuCommand::Kind::None);
    ASSERT_FALSE(submenu[n].submenu.empty());
    EXPECT_EQ(submenu[n].submenu.front().text, suits[n].first);
    EXPECT_EQ(submenu[n].submenu.back().text, suits[n].last);
    for (const MenuItem& card : submenu[n].submenu) {
      EXPECT_EQ(card.command.kind, MenuCommand::Kind::PlaceCard);
      EXPECT_EQ(card.command.position, 2);
      EXPECT_EQ(card.text, form.Cards[card.command.card].Name);
      EXPECT_TRUE(card.enabled);
      EXPECT_TRUE(card.submenu.empty());
      cards.insert(card.command.card);
    }
  }
  EXPECT_EQ(submenu[0].submenu.size(), 22u);
  EXPECT_EQ(cards.size(), 78u);
  EXPECT_EQ(*cards.begin(), 0);
  EXPECT_EQ(*cards.rbegin(), 77);
}

// Where it opens decides which items apply: the cloth, a back in its row, an empty position (its
// pile or number), a card placed face down, an opened card (its face or its name); by the right
// button at the pointer, or by the menu keys over the focused control.
TEST(ContextMenu, WhatAppliesWhereItOpens) {
  enum class By { Mouse, MenuKey, ShiftF10 };
  struct Case {
    const char* place;
    std::function<int(const table::frmReading&)> control;  // kNoControl: the cloth
    By by;
    bool closeUp, placeACard;
    int position;  // from 1, of the commands; 0 where none applies
  };
  const Case cases[] = {
      {"cloth", [](auto&) { return table::kNoControl; }, By::Mouse, false, false, 0},
      {"button", [](auto& f) { return f.Command1; }, By::Mouse, false, false, 0},
      {"button", [](auto& f) { return f.Command2; }, By::MenuKey, false, false, 0},
      {"spread name", [](auto& f) { return f.Picture1[3]; }, By::ShiftF10, false, false, 0},
      {"back in its row", [](auto& f) { return f.imgBack[77]; }, By::Mouse, false, false, 0},
      {"back in its row", [](auto& f) { return f.imgBack[40]; }, By::MenuKey, false, false, 0},
      {"empty pile", [](auto& f) { return f.imgPile[2]; }, By::Mouse, false, true, 3},
      {"empty pile", [](auto& f) { return f.imgPile[2]; }, By::MenuKey, false, true, 3},
      {"empty pile", [](auto& f) { return f.imgPile[2]; }, By::ShiftF10, false, true, 3},
      {"empty position's number", [](auto& f) { return f.Label3[2]; }, By::Mouse, false, true, 3},
      {"face-down card", [](auto& f) { return f.imgPile[1]; }, By::Mouse, false, false, 2},
      {"face-down card", [](auto& f) { return f.imgPile[1]; }, By::MenuKey, false, false, 2},
      {"opened card", [](auto& f) { return f.imgPile[0]; }, By::Mouse, true, false, 1},
      {"opened card", [](auto& f) { return f.imgPile[0]; }, By::ShiftF10, true, false, 1},
      {"opened card's name", [](auto& f) { return f.Label1[0]; }, By::Mouse, true, false, 1},
      {"opened card's number", [](auto& f) { return f.Label3[0]; }, By::Mouse, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.place << " by " << static_cast<int>(c.by));
    FormFixture fixture;
    table::frmReading& form = fixture.Load();
    fixture.AllFacesLoad();
    // Position 1 opened, 2 placed after Open and so face down, 3 empty.
    fixture.PlaceCard(10, 0);
    fixture.Click(form.Command1);
    fixture.clock.Advance(1000);
    fixture.PlaceCard(11, 1);
    ASSERT_TRUE(form.controls[form.Label1[0]].Visible);
    ASSERT_FALSE(form.controls[form.Label1[1]].Visible);

    const int control = c.control(form);
    table::Place at{kClothX, kClothY};
    if (control != table::kNoControl) at = Middle(form, control);
    if (c.by == By::Mouse) {
      ASSERT_EQ(form.HitTest(at.Left, at.Top), control);
      RightClick(fixture, at.Left, at.Top);
    } else {
      EXPECT_EQ(form.OnKey(control, c.by == By::MenuKey ? Key::Menu : Key::ShiftF10), control);
    }
    const std::optional<ContextMenu> menu = form.TakeContextMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->x, at.Left);
    EXPECT_EQ(menu->y, at.Top);
    ASSERT_EQ(menu->items.size(), 6u);
    EXPECT_EQ(menu->items[kCloseUp].enabled, c.closeUp);
    EXPECT_EQ(menu->items[kPlaceACard].enabled, c.placeACard);
    EXPECT_EQ(menu->items[kPlaceACard].submenu.empty(), !c.placeACard);
    EXPECT_EQ(menu->items[kCloseUp].command, (MenuCommand{MenuCommand::Kind::CloseUp, c.position, -1}));
    EXPECT_TRUE(menu->items[kReversed].enabled);
    EXPECT_TRUE(menu->items[kJournal].enabled);
  }
}

// Nothing opens over the title intro, which the press or key only ends; nor while a back is
// carried, nor when the right button carried a back away; a text box keeps its own menu; other
// buttons open nothing.
TEST(ContextMenu, WhereNothingOpens) {
  struct Case {
    const char* what;
    long introMs;  // how far into the intro it comes; -1: after it
    std::function<void(FormFixture&)> act;
  };
  auto carrying = [](FormFixture& f) {
    const table::Control& back = f.form->controls[f.form->imgBack[77]];
    f.Pointer(Kind::Move, back.Left + 100, back.Top + 100, 0);
    f.Pointer(Kind::Down, back.Left + 100, back.Top + 100);
    f.Pointer(Kind::Move, 3000, 3000, table::kLeftButton);
  };
  const Case cases[] = {
      {"right click on the intro", 0, [](auto& f) { RightClick(f, kClothX, kClothY); }},
      {"right click as the intro slides", 9000, [](auto& f) { RightClickOn(f, f.form->imgPile[0]); }},
      {"right click just before its end", 17900, [](auto& f) { RightClickOn(f, f.form->Command1); }},
      {"menu key on the intro", 100, [](auto& f) { f.form->OnKey(table::kNoControl, Key::Menu); }},
      {"Shift+F10 on the intro", 12000, [](auto& f) { f.form->OnKey(table::kNoControl, Key::ShiftF10); }},
      {"right click while a back is carried", -1,
       [&](auto& f) {
         carrying(f);
         f.Pointer(Kind::Down, 3000, 3000, table::kRightButton);
         f.Pointer(Kind::Up, 3000, 3000, table::kRightButton);
         f.Pointer(Kind::Up, 3000, 3000, table::kLeftButton);
       }},
      {"menu key while a back is carried", -1,
       [&](auto& f) {
         carrying(f);
         f.form->OnKey(f.form->imgPile[0], Key::Menu);
         f.Pointer(Kind::Up, 3000, 3000, table::kLeftButton);
       }},
      {"a back carried by the right button", -1,
       [](auto& f) {
         const table::Control& back = f.form->controls[f.form->imgBack[77]];
         f.Pointer(Kind::Down, back.Left + 100, back.Top + 100, table::kRightButton);
         f.Pointer(Kind::Move, back.Left + 400, back.Top - 600, table::kRightButton);
         f.Pointer(Kind::Up, back.Left + 400, back.Top - 600, table::kRightButton);
       }},
      {"right button let go far from its press", -1,
       [](auto& f) {
         f.Pointer(Kind::Down, kClothX, kClothY, table::kRightButton);
         f.Pointer(Kind::Up, kClothX + 200, kClothY, table::kRightButton);
       }},
      {"right click on the help text", -1,
       [](auto& f) {
         f.Click(f.form->Command3);
         RightClickOn(f, f.form->Text1);
       }},
      {"a release with no press", -1, [](auto& f) { f.Pointer(Kind::Up, kClothX, kClothY, table::kRightButton); }},
      {"left click", -1, [](auto& f) { f.Click(f.form->imgPile[0]); }},
      {"middle click", -1,
       [](auto& f) {
         f.Pointer(Kind::Down, kClothX, kClothY, table::kMiddleButton);
         f.Pointer(Kind::Up, kClothX, kClothY, table::kMiddleButton);
       }},
      {"held menu key repeating", -1, [](auto& f) { f.form->OnKey(f.form->imgPile[0], Key::Menu, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FormFixture fixture;
    if (c.introMs < 0) {
      fixture.Load();
    } else {
      fixture.LoadWithIntro();
      fixture.clock.Advance(c.introMs);
      ASSERT_TRUE(fixture.form->TitleIntroPlaying());
    }
    c.act(fixture);
    EXPECT_FALSE(fixture.form->TakeContextMenu());
    EXPECT_FALSE(fixture.form->TitleIntroPlaying());
    EXPECT_FALSE(fixture.form->drag.active);
  }
}

// A few pixels of a shaky hand between press and release still make a click, at any DPI.
TEST(ContextMenu, ARightClickAllowsTheWindowSystemsDragThreshold) {
  for (const int dpi : {96, 120, 192}) {
    FormFixture fixture(AppliedDpi::Number(dpi), dpi);
    table::frmReading& form = fixture.Load();
    const int slop = (4 * 1440 + dpi / 2) / dpi;
    for (const auto& [dx, opens] : {std::pair{slop, true}, std::pair{slop + 1, false}}) {
      fixture.Pointer(Kind::Down, kClothX, kClothY, table::kRightButton);
      fixture.Pointer(Kind::Up, kClothX + dx, kClothY - dx, table::kRightButton);
      EXPECT_EQ(form.TakeContextMenu().has_value(), opens) << dpi << " dpi, " << dx << " twips";
    }
  }
}

TEST(ContextMenu, CommandsReversedCardsJournalAndCloseUp) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.AllFacesLoad();
  fixture.PlaceCard(5, 0);
  fixture.Click(form.Command1);
  fixture.clock.Advance(1000);
  form.TakeChanges();
  auto menuOn = [&](int control) {
    form.OnKey(control, Key::Menu);
    return *form.TakeContextMenu();
  };

  // "Reversed cards" is checked once chosen, and not after a second time; the choice is kept.
  for (const bool checked : {true, false}) {
    EXPECT_EQ(form.OnMenuCommand(menuOn(form.Command1).items[kReversed].command), MenuCommand{});
    EXPECT_EQ(menuOn(form.imgPile[0]).items[kReversed].checked, checked);
    EXPECT_EQ(form.ReversedCards(), checked);
    EXPECT_EQ(fixture.settings.values["ReversedCards"], checked);
  }
  // The journal is the view's to open: given back as chosen.
  const MenuCommand journal = menuOn(form.imgPile[0]).items[kJournal].command;
  EXPECT_EQ(form.OnMenuCommand(journal), journal);
  // "Close-up" shows the card it was opened on.
  EXPECT_EQ(form.OnMenuCommand(menuOn(form.imgPile[0]).items[kCloseUp].command), MenuCommand{});
  EXPECT_EQ(form.closeUp.position, 1);
  // A right click on the close-up only puts it away: no menu comes with it.
  const table::Place face = form.ClientPlace(form.CloseUp);
  for (const auto kind : {table::PointerEvent::Kind::Down, table::PointerEvent::Kind::Up})
    form.OnPointer({kind, table::kRightButton, 0, face.Left + 30, face.Top + 30});
  EXPECT_FALSE(form.CloseUpOpen());
  EXPECT_FALSE(form.TakeContextMenu());
}

// Each spread filled card by card from the menu, in both layouts, beside the same reading done by
// dropping the backs: after each card and after Open the two tables are the same. A card on the
// table is greyed out for the positions still empty; a full spread offers no card.
TEST(PlaceACard, LeavesTheTableAsADropOnEveryPositionOfEverySpread) {
  for (const int dpi : {96, 120}) {
    for (int s = 0; s < spreads::kSpreadCount; ++s) {
      SCOPED_TRACE(testing::Message() << "dpi " << dpi << " spread " << s);
      FormFixture dropped(AppliedDpi::Number(dpi), dpi), chosen(AppliedDpi::Number(dpi), dpi);
      for (FormFixture* f : {&dropped, &chosen}) {
        f->Load();
        f->AllFacesLoad();
        f->PickSpread(s);
      }
      ASSERT_EQ(dropped.form->Cards[0].DeckCard, chosen.form->Cards[0].DeckCard);
      const int count = spreads::PositionCount(s);
      std::vector<int> onTable;
      // The positions out of order, backs from every row.
      for (int n = 0; n < count; ++n) {
        const int p = (count - 1 - n + s) % count;
        const int slot = (n * 29 + s * 7) % 78;
        const int card = chosen.form->Cards[slot].DeckCard;
        dropped.PlaceCard(slot, p);
        ASSERT_EQ(dropped.form->PlacedSlot[p], slot);
        ASSERT_TRUE(PlaceFromMenu(chosen, p, card));
        ExpectSameTable(*dropped.form, *chosen.form);
        onTable.push_back(card);
        // Greyed out on a position still empty: every card on the table, and no other.
        if (n + 1 < count) {
          const int empty = (count - 2 - n + s) % count;
          RightClickOn(chosen, chosen.form->imgPile[empty]);
          const ContextMenu menu = *chosen.form->TakeContextMenu();
          int greyed = 0;
          for (const int c : onTable) EXPECT_FALSE(CardItem(menu, c)->enabled) << c;
          for (int c = 0; c < 78; ++c) greyed += CardItem(menu, c)->enabled ? 0 : 1;
          EXPECT_EQ(greyed, n + 1);
        }
      }
      // Full: every position offers no card, and no card can be placed.
      for (int p = 0; p < count; ++p) {
        RightClickOn(chosen, chosen.form->imgPile[p]);
        const ContextMenu menu = *chosen.form->TakeContextMenu();
        EXPECT_FALSE(menu.items[kPlaceACard].enabled);
        EXPECT_TRUE(menu.items[kPlaceACard].submenu.empty());
        for (int c = 0; c < 78; ++c) EXPECT_FALSE(chosen.form->PlaceCard(p + 1, c));
      }
      // Open turns the same faces, and the reader reads the same cards.
      for (FormFixture* f : {&dropped, &chosen}) {
        f->Click(f->form->Command1);
        f->clock.Advance(1000);
        f->Click(f->form->Command4);
        f->Click(f->form->Command6);
      }
      ExpectSameTable(*dropped.form, *chosen.form);
    }
  }
}

// A card whose back has left its row, a filled position, one outside the spread, a card or a
// position that is no such thing, a back being carried: false, and the table as it was.
TEST(PlaceACard, RefusesAndChangesNothing) {
  FormFixture fixture;
  table::frmReading& form = fixture.Load();
  fixture.PlaceCard(20, 0);  // the Three-Card Spread: position 1 filled
  const int placedCard = form.Cards[20].DeckCard;
  const int freeCard = form.Cards[21].DeckCard;
  const struct {
    const char* what;
    int position, card;
    bool carrying;
  } cases[] = {
      {"card already on the table", 2, placedCard, false},
      {"filled position", 1, freeCard, false},
      {"position beyond the spread", 4, freeCard, false},
      {"position 13", 13, freeCard, false},
      {"position 0", 0, freeCard, false},
      {"card -1", 2, -1, false},
      {"card 78", 2, 78, false},
      {"while a back is carried", 2, freeCard, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.carrying) {
      const table::Control& back = form.controls[form.imgBack[60]];
      fixture.Pointer(Kind::Down, back.Left + 100, back.Top + 100);
      fixture.Pointer(Kind::Move, 4000, 4000, table::kLeftButton);
    }
    form.TakeChanges();
    const auto placed = form.PlacedSlot;
    const auto dragged = form.DraggedSlot;
    EXPECT_FALSE(form.PlaceCard(c.position, c.card));
    EXPECT_EQ(form.PlacedSlot, placed);
    EXPECT_EQ(form.DraggedSlot, dragged);
    const table::ChangeSet changes = form.TakeChanges();
    EXPECT_TRUE(changes.controls.empty());
    EXPECT_TRUE(changes.raised.empty());
    if (c.carrying) fixture.Pointer(Kind::Up, 4000, 4000);
  }
  EXPECT_TRUE(form.PlaceCard(2, freeCard));
  EXPECT_EQ(form.PlacedSlot[1], 21);
}

}  // namespace
