// The context menu on a real (offscreen) Qt window: a right click and the menu keys pop up a Qt
// menu that shows the form's menu item for item, and what is chosen in it reaches the form.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "deck/suits.h"
#include "support/fake_platform.h"
#include "view/qt/form_view.h"
#include "view/qt/qt_platform.h"

namespace {

using table::MenuItem;
using testing_support::FormFixture;
using Kind = table::PointerEvent::Kind;

int ScreenPpi() { return view::QtDisplay().PixelsPerInch(); }

struct Shown {
  FormFixture fixture{platform::AppliedDpi::Number(ScreenPpi()), ScreenPpi()};
  table::frmReading& form = fixture.Load();
  view::FormView window{form};

  Shown() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  ~Shown() { CloseMenu(); }

  QPoint Middle(int control) const {
    const table::Place corner = form.ClientPlace(control);
    const double perTwip = form.PixelsPerInch() / (1440.0 * window.devicePixelRatioF());
    return QPoint(qRound((corner.Left + form.controls[control].Width / 2) * perTwip),
                  qRound((corner.Top + form.controls[control].Height / 2) * perTwip));
  }
  void RightClick(QPoint at) {
    QTest::mouseMove(&window, at);
    QTest::mousePress(&window, Qt::RightButton, {}, at);
    QTest::mouseRelease(&window, Qt::RightButton, {}, at);
    QApplication::processEvents();
  }
  void Press(int control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    window.WidgetOf(control)->setFocus();
    QTest::keyClick(window.WidgetOf(control), key, modifiers);
    QApplication::processEvents();
  }
  static QMenu* Menu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  static void CloseMenu() {
    while (QMenu* menu = Menu()) menu->close();
    QApplication::processEvents();
  }
  // The menu the form gives for a right click at a control's middle, asked of the form alone.
  std::vector<MenuItem> ModelAt(int control) {
    const table::Place corner = form.ClientPlace(control);
    const int x = corner.Left + form.controls[control].Width / 2, y = corner.Top + form.controls[control].Height / 2;
    fixture.Pointer(Kind::Down, x, y, table::kRightButton);
    fixture.Pointer(Kind::Up, x, y, table::kRightButton);
    return form.TakeContextMenu()->items;
  }
};

// Item for item: text, separators, greyed out, checked, and submenus with their own items.
void ExpectShows(const QMenu& menu, const std::vector<MenuItem>& items) {
  const QList<QAction*> actions = menu.actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size())) << menu.title().toStdString();
  for (size_t i = 0; i < items.size(); ++i) {
    const QAction& action = *actions[static_cast<qsizetype>(i)];
    const MenuItem& item = items[i];
    SCOPED_TRACE(item.text);
    EXPECT_EQ(action.isSeparator(), item.separator);
    if (item.separator) continue;
    EXPECT_EQ(action.text().toStdString(), item.text);
    EXPECT_EQ(action.isEnabled(), item.enabled);
    EXPECT_EQ(action.isCheckable(), item.checkable);
    EXPECT_EQ(action.isChecked(), item.checked);
    EXPECT_EQ(action.menu() != nullptr, item.command.kind == table::MenuCommand::Kind::None);
    if (const QMenu* submenu = action.menu()) ExpectShows(*submenu, item.submenu);
  }
}

QAction* Action(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

TEST(ContextMenuView, ARightClickShowsTheFormsMenuAtThePointer) {
  Shown s;
  s.window.onJournal = [] {};
  s.fixture.AllFacesLoad();
  s.fixture.PlaceCard(30, 0);
  s.window.Sync();
  for (const int control : {s.form.imgPile[1], s.form.imgPile[0], s.form.imgBack[77], s.form.Command2}) {
    SCOPED_TRACE(s.form.controls[control].name);
    const std::vector<MenuItem> model = s.ModelAt(control);
    s.RightClick(s.Middle(control));
    QMenu* menu = Shown::Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "ContextMenu");
    // At the pointer (to a pixel, the form having it in twips), unless that would take it past
    // the screen's right edge.
    const QPoint pointer = s.window.mapToGlobal(s.Middle(control));
    EXPECT_LE(std::abs(menu->y() - pointer.y()), 1);
    if (std::abs(menu->x() - pointer.x()) > 1) {
      EXPECT_LT(menu->x(), pointer.x());
      EXPECT_EQ(menu->geometry().right(), menu->screen()->geometry().right());
    }
    ExpectShows(*menu, model);
    Shown::CloseMenu();
  }
}

// A card chosen from "Place a card..." lands as a drop would: the back leaves its row and the pile
// shows a face-down card; a real click on "Reversed cards" checks it and closes the menu.
TEST(ContextMenuView, ChoosingAnItemReachesTheForm) {
  Shown s;
  const int card = s.form.Cards[50].DeckCard;
  s.RightClick(s.Middle(s.form.imgPile[2]));
  QMenu* menu = Shown::Menu();
  ASSERT_NE(menu, nullptr);
  QString suit;
  for (const deck::Suit& run : deck::kSuits) {
    if (card >= run.first && card < run.first + run.count) suit = QString::fromUtf8(run.name.data(), run.name.size());
  }
  QMenu* cards = Action(*Action(*menu, "Place a card...")->menu(), suit)->menu();
  ASSERT_NE(cards, nullptr);
  QAction* chosen = Action(*cards, QString::fromStdString(s.form.Cards[card].Name));
  ASSERT_NE(chosen, nullptr);
  chosen->trigger();
  Shown::CloseMenu();
  EXPECT_EQ(s.form.PlacedSlot[2], 50);
  EXPECT_FALSE(s.window.WidgetOf(s.form.imgBack[50])->isVisible());
  EXPECT_EQ(s.window.WidgetOf(s.form.imgPile[2])->accessibleName().toStdString(), "Position 3, The Future: face down");

  s.RightClick(s.Middle(s.form.Command1));
  menu = Shown::Menu();
  ASSERT_NE(menu, nullptr);
  QAction* reversed = Action(*menu, "Reversed cards");
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(reversed).center());
  QApplication::processEvents();
  EXPECT_EQ(Shown::Menu(), nullptr);
  EXPECT_TRUE(s.form.ReversedCards());
}

// The menu key and Shift+F10 open it over the focused position; Escape closes it with nothing
// done. "Journal..." is greyed out until the program sets up something for it to open, then handed
// to that.
TEST(ContextMenuView, TheMenuKeysOpenItOverTheFocusedControl) {
  Shown s;
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                       std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    s.Press(s.form.imgPile[1], key, modifiers);
    QMenu* menu = Shown::Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_LE((menu->pos() - s.window.mapToGlobal(s.Middle(s.form.imgPile[1]))).manhattanLength(), 2);
    EXPECT_TRUE(Action(*menu, "Place a card...")->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Shown::Menu(), nullptr);
    EXPECT_EQ(s.form.PlacedSlot[1], -1);
  }
  s.Press(s.form.Command2, Qt::Key_Menu);
  ASSERT_NE(Shown::Menu(), nullptr);
  EXPECT_FALSE(Action(*Shown::Menu(), "Journal...")->isEnabled());
  Shown::CloseMenu();
  int journals = 0;
  s.window.onJournal = [&journals] { ++journals; };
  s.Press(s.form.Command2, Qt::Key_Menu);
  ASSERT_NE(Shown::Menu(), nullptr);
  Action(*Shown::Menu(), "Journal...")->trigger();
  EXPECT_EQ(journals, 1);
  // F10 alone is not the menu's.
  Shown::CloseMenu();
  s.Press(s.form.Command2, Qt::Key_F10);
  EXPECT_EQ(Shown::Menu(), nullptr);
}

}  // namespace
