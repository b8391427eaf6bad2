// Real Qt mouse events on the real window: the menu and the backs answer them as the form routes
// them, whichever widget Qt would have handed them to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "support/fake_platform.h"
#include "view/qt/form_view.h"

namespace {

struct Window {
  testing_support::FormFixture fixture;
  table::frmReading& form = fixture.Load();
  view::FormView view{form};

  Window() {
    view.show();
    QApplication::processEvents();
  }

  // A point of the client area in twips, in the window's logical pixels.
  QPoint At(int x, int y) const {
    const double perTwip = form.PixelsPerInch() / (1440.0 * view.devicePixelRatioF());
    return QPoint(qRound(x * perTwip), qRound(y * perTwip));
  }
  QPoint Middle(int control) const {
    const table::Place corner = form.ClientPlace(control);
    return At(corner.Left + form.controls[control].Width / 2, corner.Top + form.controls[control].Height / 2);
  }
  void Move(QPoint at) { QTest::mouseMove(&view, at); }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(&view, button, {}, at); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(&view, button, {}, at); }
  bool Shown(const char* name) const { return view.findChild<QWidget*>(name)->isVisible(); }
};

TEST(Pointer, PressOnANameMovedOffAndReleasedOutsideSelectsNothing) {
  Window window;
  const QPoint name = window.Middle(window.form.Label2[3]);
  window.Move(name);
  EXPECT_TRUE(window.Shown("Line1(12)"));
  window.Press(name);
  window.Move(name + QPoint(0, 60));  // off the item, still holding the button
  EXPECT_FALSE(window.Shown("Line1(12)"));
  window.Release(window.At(6000, 1000));
  EXPECT_EQ(window.form.menu.SelectedSpread, 0);
  EXPECT_FALSE(window.Shown("Label3(3)"));
}

TEST(Pointer, ClickOnTheCalendarSpreadLaysOutThirteenPositions) {
  Window window;
  const QPoint name = window.Middle(window.form.Label2[5]);
  window.Move(name);
  window.Press(name, Qt::RightButton);
  window.Release(name, Qt::RightButton);
  EXPECT_EQ(window.form.menu.SelectedSpread, 5);
  for (int p = 0; p < 13; ++p) EXPECT_TRUE(window.Shown(qPrintable(QString("imgPile(%1)").arg(p)))) << p;
  EXPECT_EQ(window.view.findChild<QLabel*>("Label2(5)")->font().italic(), false);
}

TEST(Pointer, BackDraggedOntoAPositionLandsAndOneDroppedOnBareTableReturns) {
  Window window;
  table::frmReading& form = window.form;
  QWidget* back = window.view.findChild<QWidget*>("imgBack(77)");
  const QPoint grab = window.At(9240 + 300, 7680 + 300);
  // A little inside the drop window, so that rounding to whole pixels cannot take it out.
  const int left = form.controls[form.imgPile[0]].Left + 40, top = form.controls[form.imgPile[0]].Top + 40;
  const QPoint drop = window.At(left + 300, top + 300);
  window.Move(grab);
  window.Press(grab);
  for (int step = 1; step <= 4; ++step) window.Move(grab + (drop - grab) * step / 4);
  // The widget follows the pointer while the button is held.
  EXPECT_LE((back->geometry().topLeft() - window.At(left, top)).manhattanLength(), 2);
  window.Release(drop);
  EXPECT_EQ(form.PlacedSlot[0], 77);
  EXPECT_FALSE(back->isVisible());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

  QWidget* other = window.view.findChild<QWidget*>("imgBack(76)");
  const QRect home = other->geometry();
  const QPoint grab2 = window.At(8880 + 300, 7680 + 300);
  window.Move(grab2);
  window.Press(grab2);
  window.Move(window.At(6000, 1000));
  window.Release(window.At(6000, 1000));
  EXPECT_EQ(other->geometry(), home);
  EXPECT_TRUE(other->isVisible());
  EXPECT_EQ(form.PlacedSlot[1], -1);
}

}  // namespace
