// The keyboard and assistive technology on a real (offscreen) Qt window: the order in which Tab
// visits the controls, the names the widgets carry, and keys that act through the form.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "view/qt/form_view.h"
#include "view/qt/qt_platform.h"

namespace {

using testing_support::FormFixture;

int ScreenPpi() { return view::QtDisplay().PixelsPerInch(); }

// A form at the screen's own DPI, past its title intro, in an active window.
struct Shown {
  FormFixture fixture{platform::AppliedDpi::Number(ScreenPpi()), ScreenPpi()};
  table::frmReading& form = fixture.Load();
  view::FormView window{form};

  Shown() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QWidget* Focused() const { return QApplication::focusWidget(); }
  std::string FocusedName() const { return Focused() ? Focused()->objectName().toStdString() : std::string(); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
    QApplication::processEvents();
  }
  QWidget* Widget(int control) const { return window.WidgetOf(control); }
};

// The focus starts on the selected spread; Tab goes through the menu, the buttons row by row, one
// back and the positions of the spread, and round again, never into the panel out of sight; once
// Outcome has widened the window, the panel's controls follow the positions.
TEST(KeyboardView, TabVisitsTheControlsInSightInReadingOrder) {
  Shown s;
  std::vector<std::string> visited{s.FocusedName()};
  for (int n = 0; n < 16; ++n) {
    s.Press(Qt::Key_Tab);
    visited.push_back(s.FocusedName());
  }
  const std::vector<std::string> expected = {"Picture1(0)", "Picture1(1)", "Picture1(2)", "Picture1(3)", "Picture1(4)",
                                             "Picture1(5)", "Picture1(6)", "Picture1(7)", "Command2",    "Command3",
                                             "Command1",    "Command4",    "imgBack(0)",  "imgPile(0)",  "imgPile(1)",
                                             "imgPile(2)",  "Picture1(0)"};
  EXPECT_EQ(visited, expected);
  s.Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(s.FocusedName(), "imgPile(2)");

  for (const char* panel : {"Command5", "Command6", "Command7", "Text1", "Text2"}) {
    QWidget* widget = s.window.findChild<QWidget*>(panel);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(widget)->state().invisible) << panel;
    EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << panel;
  }

  s.Widget(s.form.imgBack[0])->setFocus();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return}) s.Press(key);
  s.Widget(s.form.Command1)->setFocus();
  s.Press(Qt::Key_Space);  // Open
  s.fixture.clock.Advance(1000);
  s.Widget(s.form.Command4)->setFocus();
  s.Press(Qt::Key_Enter);  // Outcome
  EXPECT_EQ(s.FocusedName(), "Command6");
  visited = {s.FocusedName()};
  for (int n = 0; n < 4; ++n) {
    s.Press(Qt::Key_Tab);
    visited.push_back(s.FocusedName());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Command6", "Text2", "Text1", "Command7", "Picture1(0)"}));
}

// Widgets carry what the form says a person hears, and keep the form's names as object names.
TEST(KeyboardView, WidgetsCarryTheNamesAPersonHears) {
  Shown s;
  EXPECT_EQ(s.window.accessibleName(), "Velora's Vudove");
  EXPECT_EQ(s.Widget(s.form.Command2)->accessibleName(), "Shuffle");
  EXPECT_EQ(s.Widget(s.form.imgBack[30])->accessibleName(), "Face-down card, middle row, card 5");
  EXPECT_EQ(s.Widget(s.form.Picture1[0])->accessibleDescription(), "Selected spread");
  QWidget* pile = s.Widget(s.form.imgPile[0]);
  EXPECT_EQ(pile->accessibleName(), "Position 1, The Past: empty");

  // Enter on the focused back: it goes, the position says so and the focus moves to the next back.
  s.Widget(s.form.imgBack[4])->setFocus();
  s.Press(Qt::Key_Right);
  EXPECT_EQ(s.FocusedName(), "imgBack(5)");
  s.Press(Qt::Key_Return);
  EXPECT_FALSE(s.Widget(s.form.imgBack[5])->isVisible());
  EXPECT_EQ(pile->accessibleName(), "Position 1, The Past: face down");
  EXPECT_EQ(s.FocusedName(), "imgBack(6)");
  EXPECT_EQ(s.Focused()->accessibleDescription(), "Enter places it on Position 2, The Present");
}

}  // namespace

namespace {

// The ring marks the focus while the keyboard is in use: at the start, gone with a mouse press,
// back with the next key.
TEST(KeyboardView, FocusRingShowsWhileTheKeyboardIsInUse) {
  Shown s;
  auto* ring = s.window.findChild<QWidget*>("focusRing");
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  QTest::mouseClick(&s.window, Qt::LeftButton, {}, QPoint(5, 5));  // bare table
  EXPECT_FALSE(ring->isVisible());
  s.Press(Qt::Key_Tab);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->geometry().center(), s.Focused()->geometry().center());
}

}  // namespace
