// The close-up on a real (offscreen) Qt window with real picture files: a double click shows the
// card four times the size the table draws it, from the large set when there is one and otherwise
// smoothly enlarged from the face; Esc puts it away and the focus is back on the position. Run at
// scales 1, 1.25 and 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "platform/system_random.h"
#include "support/fake_platform.h"
#include "view/qt/form_view.h"
#include "view/qt/qt_platform.h"

namespace {

const QColor kLeftHalf(200, 0, 0), kRightHalf(0, 0, 200), kLargeFace(30, 160, 90);

struct Program {
  QTemporaryDir folder;
  view::QtDisplay display;
  testing_support::FakeShortcut shortcut;
  view::QtPictureFiles pictures;
  platform::SystemRandom random;
  testing_support::FakeSettings settings;
  testing_support::VirtualClock timers;
  std::unique_ptr<table::frmReading> form;
  std::unique_ptr<view::FormView> window;

  // The faces are red on their left half and blue on their right; the large set, when written, is
  // one plain green.
  explicit Program(bool largeSet) {
    const QString cards = folder.filePath("cards");
    QDir().mkpath(cards + "/large");
    QImage face(59, 73, QImage::Format_RGB32);
    for (int x = 0; x < face.width(); ++x) {
      for (int y = 0; y < face.height(); ++y) face.setPixelColor(x, y, x < 30 ? kLeftHalf : kRightHalf);
    }
    QImage large(236, 292, QImage::Format_RGB32);
    large.fill(kLargeFace);
    deck::CardTable catalogue;
    deck::FillCatalogue(catalogue);
    for (const deck::CardEntry& card : catalogue) {
      const QString stem = QString::fromStdString(card.ImageStem);
      EXPECT_TRUE(face.save(cards + "/" + stem + ".bmp", "BMP"));
      if (largeSet) {
        EXPECT_TRUE(large.save(cards + "/large/" + stem + ".bmp", "BMP"));
      }
    }
    form = std::make_unique<table::frmReading>(table::FormServices{display, display, shortcut, pictures, random, timers,
                                                                   settings, folder.path().toStdString()});
    form->Load();
    window = std::make_unique<view::FormView>(*form);
    timers.SetTickHandler([this](table::TimerId id) { window->Tick(id); });
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    form->StartTitleIntro();
    timers.Advance(testing_support::kTitleIntroMs);
  }

  // A card on the first position, opened and turned over.
  void LayOneCardOpen() {
    form->OnKey(form->CurrentBack(), table::Key::Enter);
    form->OnKey(form->Command1, table::Key::Space);
    window->Sync();
    timers.Advance(1000);
    QApplication::processEvents();
  }
  QWidget* Widget(int control) const { return window->WidgetOf(control); }
  QRect DeviceBox(int control) const {
    QWidget* widget = Widget(control);
    const double dpr = window->devicePixelRatioF();
    const QRect logical(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    return QRect(qRound(logical.x() * dpr), qRound(logical.y() * dpr), qRound(logical.width() * dpr),
                 qRound(logical.height() * dpr));
  }
};

TEST(CloseUpView, ShowsTheFaceLargeAndSmoothAtAnyScale) {
  for (bool largeSet : {true, false}) {
    SCOPED_TRACE(largeSet ? "with the large set" : "faces only");
    Program program(largeSet);
    table::frmReading& form = *program.form;
    program.LayOneCardOpen();
    QWidget* pile = program.Widget(form.imgPile[0]);
    ASSERT_TRUE(pile->isVisible());
    QTest::mouseDClick(pile, Qt::LeftButton, {}, pile->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(form.CloseUpOpen());
    ASSERT_TRUE(program.Widget(form.CloseUp)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), program.Widget(form.CloseUpFace));

    // Four times the face as the table draws it: 59 x 73 device pixels, or 1.6 times that in the
    // Large layout on a scale-2 screen.
    const double pictureScale = form.Geometry().pictureScale;
    const QRect face = program.DeviceBox(form.CloseUpFace);
    EXPECT_NEAR(face.width(), std::lround(236 * pictureScale), 2);
    EXPECT_NEAR(face.height(), std::lround(292 * pictureScale), 2);
    const QImage shot = program.window->grab().toImage();
    const int middleY = face.center().y();
    if (largeSet) {
      EXPECT_EQ(shot.pixelColor(face.center()), kLargeFace);
      EXPECT_EQ(shot.pixelColor(face.left() + 3, face.top() + 3), kLargeFace);
    } else {
      // Enlarged smoothly: red and blue meet through shades between them, not in one step.
      EXPECT_EQ(shot.pixelColor(face.left() + face.width() / 4, middleY), kLeftHalf);
      EXPECT_EQ(shot.pixelColor(face.right() - face.width() / 4, middleY), kRightHalf);
      QSet<QRgb> shades;
      for (int x = face.left(); x <= face.right(); ++x) shades.insert(shot.pixel(x, middleY));
      EXPECT_GE(shades.size(), 4);
    }
    const auto* name = program.window->findChild<QLabel*>("CloseUpName");
    EXPECT_EQ(name->text().toStdString(), form.controls[form.CloseUpName].Caption);
    EXPECT_GE(name->font().pixelSize(), 18) << "a plainly legible size";
    EXPECT_EQ(program.Widget(form.CloseUpFace)->accessibleName().toStdString(),
              form.controls[form.CloseUpName].Caption);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(form.CloseUpOpen());
    EXPECT_FALSE(program.Widget(form.CloseUp)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), pile);
  }
}

}  // namespace
