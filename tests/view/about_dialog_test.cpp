// The About box on the offscreen screen: what it shows, shown as plain text, and one box however
// often it is asked for.
#include "view/qt/about_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

namespace {

QStringList ShownTexts(const QWidget& dialog) {
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts << label->text();
  }
  return texts;
}

TEST(AboutDialog, ShowsEveryLineOfTheTextAsItIs) {
  // A folder's name may look like markup; it is shown letter for letter.
  const program::AboutText text{"About Velora's Vudove",
                                "Velora's Vudove 1.1.0",
                                "Tarot readings on the desktop.\nMIT licence",
                                {{"Settings", "/home/<b>ana</b>/.config/velora-vudove"}, {"Reading journal", "none"}},
                                "This version keeps no settings."};
  QWidget window;
  view::ShowAboutDialog(window, text);
  view::ShowAboutDialog(window, text);
  const auto boxes = window.findChildren<view::AboutDialog*>();
  ASSERT_EQ(boxes.size(), 1) << "a second Shift+F1 opens a second box";
  const view::AboutDialog& box = *boxes.front();
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(box.windowTitle(), "About Velora's Vudove");
  const QStringList shown = ShownTexts(box);
  for (const QString expected : {"Velora's Vudove 1.1.0", "Tarot readings on the desktop.\nMIT licence",
                                 "Settings:", "/home/<b>ana</b>/.config/velora-vudove", "Reading journal:", "none",
                                 "This version keeps no settings."}) {
    EXPECT_TRUE(shown.contains(expected)) << expected.toStdString();
  }
  for (const QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text().contains("<b>")) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
  }

  // Closed, it is gone, and the next call makes a new one.
  boxes.front()->reject();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.findChildren<view::AboutDialog*>().isEmpty());
  view::ShowAboutDialog(window, text);
  EXPECT_EQ(window.findChildren<view::AboutDialog*>().size(), 1);
}

}  // namespace
