// The interpretations as a reader sees them: in the side panel's text box, at its width and font.
// With VV_SCREENSHOT_DIR set, each card's panel is also saved there as a picture to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "support/fake_platform.h"
#include "view/qt/form_view.h"

namespace {

TEST(SidePanelText, EveryMeaningWrapsWithinTheTextBox) {
  testing_support::FormFixture fixture;
  table::frmReading& form = fixture.Load();
  view::FormView window(form);
  form.window.Width = form.Constants().windowWidthExpanded;
  window.show();

  const QString screenshots = qEnvironmentVariable("VV_SCREENSHOT_DIR");
  auto* text = window.findChild<QPlainTextEdit*>("Text1");
  ASSERT_NE(text, nullptr);
  for (int c = 0; c < deck::kCardCount; ++c) {
    form.controls[form.Text2].Caption = form.Cards[c].Name;
    form.controls[form.Text1].Caption = form.Cards[c].Meaning;
    window.Sync();
    QApplication::processEvents();
    EXPECT_EQ(text->toPlainText().toStdString(), form.Cards[c].Meaning);
    EXPECT_FALSE(text->horizontalScrollBar()->isVisible()) << form.Cards[c].Name;
    EXPECT_GT(text->verticalScrollBar()->maximum() + text->viewport()->height(), 0);
    if (!screenshots.isEmpty()) {
      const QWidget* shape = window.findChild<QWidget*>("Shape1");
      window.grab(shape->geometry()).save(QString("%1/%2.png").arg(screenshots).arg(c, 2, 10, QChar('0')));
    }
  }
}

}  // namespace
