// The side panel on a real (offscreen) Qt screen: the window's two widths, the panel's controls
// where the mode table puts them, the help strip's eight miniatures and the text box's reading.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "support/fake_platform.h"
#include "view/qt/form_view.h"
#include "view/qt/qt_platform.h"

namespace {

using testing_support::FormFixture;

int ScreenPpi() { return view::QtDisplay().PixelsPerInch(); }
bool IsLarge() { return ScreenPpi() != 96; }

// A form at the screen's own DPI (Large at a scale of 1.25), shown in its window.
struct Shown {
  FormFixture fixture{platform::AppliedDpi::Number(ScreenPpi()), ScreenPpi()};
  table::frmReading& form = fixture.Load();
  view::FormView window{form};

  Shown() {
    window.show();
    Settle();
  }
  void Settle() {
    window.Sync();
    QApplication::processEvents();
  }
  void Click(int control) {
    fixture.Click(control);
    Settle();
  }
  double Dpr() const { return window.devicePixelRatioF(); }
  int DeviceWidth() const { return qRound(window.frameGeometry().width() * Dpr()); }
  QRect DeviceRect(const QWidget& widget) const {
    const QRect r(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return {qRound(r.x() * Dpr()), qRound(r.y() * Dpr()), qRound(r.width() * Dpr()), qRound(r.height() * Dpr())};
  }
  QWidget& Widget(const char* name) {
    QWidget* widget = window.findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
};

TEST(ReaderView, WindowWidthsCollapsedAndExpanded) {
  Shown s;
  const int collapsed = IsLarge() ? 774 : 687, expanded = IsLarge() ? 933 : 831;
  const int tolerance = IsLarge() ? 1 : 0;  // logical pixels are whole numbers on a scaled screen
  EXPECT_NEAR(s.DeviceWidth(), collapsed, tolerance);
  s.Click(s.form.Command3);  // Help
  EXPECT_NEAR(s.DeviceWidth(), expanded, tolerance);
  s.Click(s.form.Command7);  // Exit Text
  EXPECT_NEAR(s.DeviceWidth(), collapsed, tolerance);
  s.Click(s.form.Command1);  // Open
  s.Click(s.form.Command4);  // Outcome
  EXPECT_NEAR(s.DeviceWidth(), expanded, tolerance);
  s.Click(s.form.Command1);  // Open closes the panel
  EXPECT_NEAR(s.DeviceWidth(), collapsed, tolerance);
  EXPECT_NEAR(qRound(s.window.frameGeometry().height() * s.Dpr()), IsLarge() ? 688 : 611, tolerance);
}

TEST(ReaderView, PanelControlsStandWhereTheModeTablePutsThem) {
  Shown s;
  s.Click(s.form.Command1);
  s.Click(s.form.Command4);
  const struct {
    const char* name;
    QRect standard, large;  // device pixels: twips x DPI / 1440
  } controls[] = {
      {"Shape1", {680, 0, 153, 585}, {767, 0, 191, 731}},  {"Text2", {688, 32, 137, 17}, {771, 40, 158, 21}},
      {"Text1", {688, 48, 137, 520}, {771, 60, 158, 578}}, {"Command5", {687, 8, 33, 17}, {773, 10, 41, 21}},
      {"Label4", {727, 8, 41, 17}, {817, 10, 51, 21}},     {"Label5", {773, 8, 17, 17}, {867, 10, 21, 21}},
      {"Command6", {789, 8, 33, 17}, {883, 10, 41, 21}},   {"Command7", {681, 568, 153, 17}, {769, 637, 158, 21}},
      {"Frame1", {680, 0, 201, 33}, {768, 0, 251, 41}},
  };
  const int tolerance = IsLarge() ? 1 : 0;
  for (const auto& c : controls) {
    const QRect actual = s.DeviceRect(s.Widget(c.name));
    const QRect expected = IsLarge() ? c.large : c.standard;
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << c.name;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << c.name;
    EXPECT_NEAR(actual.width(), expected.width(), tolerance) << c.name;
    EXPECT_NEAR(actual.height(), expected.height(), tolerance) << c.name;
  }
  // At the expanded width the texts lie inside the window; at the collapsed width beyond its edge.
  const int text1Right = s.DeviceRect(s.Widget("Text1")).right();
  EXPECT_LT(text1Right, s.DeviceWidth());
  EXPECT_EQ(s.Widget("Label5").property("text").toString(), "1");
  s.Click(s.form.Command7);
  // In the Large mode the panel's Left (9250) lies 40 twips inside the collapsed width (9290), which
  // counts the window's frame: without a frame its first three pixels show.
  const int clientWidth = qRound(s.window.width() * s.Dpr());
  EXPECT_GE(s.DeviceRect(s.Widget("Text1")).left(), clientWidth - (IsLarge() ? 3 : 0));
}

// Each miniature is its 26 x 34 picture inside a sunken border of two pixels, 30 x 38 in all.
TEST(ReaderView, StripShowsItsEightPicturesWithTheirBorders) {
  Shown s;
  s.Click(s.form.Command3);
  ASSERT_TRUE(s.Widget("Frame1").isVisible());
  for (int n : {0, 1, 2, 3, 4, 5, 6, 8}) {
    SCOPED_TRACE(n);
    const QString name = QString("Picture3(%1)").arg(n);
    QWidget* box = s.window.findChild<QWidget*>(name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(qRound(box->width() * s.Dpr()), 30);
    EXPECT_EQ(qRound(box->height() * s.Dpr()), 38);
    const QImage drawn = box->grab().toImage();
    QImage picture(QString(":/pictures/strip%1.png").arg(n));
    ASSERT_FALSE(picture.isNull());
    picture = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(26, 34));
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(drawn.pixelColor(1, 1), QColor(0, 0, 0));
    // At a scale of 1.25 the box is 37.5 device pixels high (30 logical): its last row is cut.
    const int bottom = IsLarge() ? 36 : 37;
    EXPECT_EQ(drawn.pixelColor(29, bottom), QColor(255, 255, 255));
    EXPECT_EQ(drawn.pixelColor(28, bottom - 1), QColor(192, 192, 192));
    int differing = 0;
    for (int y = 0; y < bottom - 3; ++y)
      for (int x = 0; x < 26; ++x) differing += drawn.pixelColor(x + 2, y + 2) != picture.pixelColor(x, y);
    EXPECT_EQ(differing, 0);
  }
  // In the window: box 0 lies over the left edge of box 1, and the frame cuts the boxes off at
  // its height of 33 pixels (41 at 120 DPI), where the yellow panel goes on. Box 1 starts 24 pixels
  // after box 0 (Lefts 0 and 360 twips), under box 0's last six columns; at 120 DPI 360 twips are
  // 30 pixels, the width of a box, and the boxes stand side by side.
  const QImage shot = s.window.grab().toImage();
  const QRect box1 = s.DeviceRect(s.Widget("Picture3(1)"));
  const QRect box0 = s.DeviceRect(s.Widget("Picture3(0)"));
  EXPECT_NEAR(box1.x() - box0.x(), IsLarge() ? 30 : 24, IsLarge() ? 1 : 0);
  if (!IsLarge()) {
    const QImage strip1 = QImage(":/pictures/strip1.png").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.pixelColor(box1.x() + 4, box1.y() + 10), QColor(192, 192, 192)) << "box 0's inner right edge";
    EXPECT_EQ(shot.pixelColor(box1.x() + 5, box1.y() + 10), QColor(255, 255, 255)) << "box 0's outer right edge";
    EXPECT_EQ(shot.pixelColor(box1.x() + 6, box1.y() + 10), strip1.pixelColor(4, 8)) << "box 1's picture";
  }
  const QRect frame = s.DeviceRect(s.Widget("Frame1"));
  EXPECT_EQ(shot.pixelColor(frame.x() + 5, frame.bottom() + 1), QColor(255, 255, 0));
}

TEST(ReaderView, TextWrapsAndEveryNewTextStartsAtTheTop) {
  Shown s;
  auto* text = s.window.findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(text, nullptr);
  // The two longest interpretations, so that both need the scroll bar.
  std::vector<int> cards(78);
  for (int c = 0; c < 78; ++c) cards[c] = c;
  std::sort(cards.begin(), cards.end(),
            [&](int a, int b) { return s.form.Cards[a].Meaning.size() > s.form.Cards[b].Meaning.size(); });
  s.form.Cards[0].DeckCard = static_cast<std::int16_t>(cards[0]);
  s.form.Cards[1].DeckCard = static_cast<std::int16_t>(cards[1]);
  s.fixture.PlaceCard(0, 0);
  s.fixture.PlaceCard(1, 1);
  s.Click(s.form.Command1);
  s.Click(s.form.Command4);
  EXPECT_EQ(text->toPlainText().toStdString(), s.form.Cards[cards[0]].Meaning);
  EXPECT_TRUE(text->verticalScrollBar()->isVisible());
  EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
  EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
  EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(text->verticalScrollBar()->value(), 0);

  text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());  // the reader scrolls down
  QApplication::processEvents();
  s.Click(s.form.Command6);  // Next: the second long text
  EXPECT_EQ(text->toPlainText().toStdString(), s.form.Cards[cards[1]].Meaning);
  EXPECT_EQ(text->verticalScrollBar()->value(), 0);
  EXPECT_EQ(text->textCursor().position(), 0);

  text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
  s.Click(s.form.Command3);  // Help
  EXPECT_EQ(text->toPlainText().toStdString(), table::HelpText());
  EXPECT_EQ(text->verticalScrollBar()->value(), 0);
  EXPECT_EQ(text->accessibleName(), "Help");
}

}  // namespace
