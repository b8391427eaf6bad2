// The reading window on a real (offscreen) Qt screen: pixel geometry for the layout mode, the table's
// colour, the backs, and start-up with bad picture files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/system_random.h"
#include "support/fake_platform.h"
#include "view/qt/canvas_widget.h"
#include "view/qt/form_view.h"
#include "view/qt/qt_platform.h"

namespace {

// A started program, as main() wires it, with the picture folder under a temporary folder.
struct Program {
  QTemporaryDir folder;
  std::filesystem::path programFolder = folder.path().toStdString();
  view::QtDisplay display;
  testing_support::FakeShortcut shortcut;
  view::QtPictureFiles pictures;
  platform::SystemRandom random;
  testing_support::FakeSettings settings;
  testing_support::VirtualClock timers;
  std::unique_ptr<table::frmReading> form;
  std::unique_ptr<view::FormView> window;

  QString CardsFolder() const { return folder.filePath("cards"); }

  // Starts the program as main() does and lets the title intro play out in virtual time, leaving the
  // table uncovered.
  void Start() {
    StartWithIntro();
    timers.Advance(testing_support::kTitleIntroMs);
    QApplication::processEvents();
  }

  // Stops as the window appears and the title intro begins, the table's controls built behind the
  // intro's first frame; the virtual clock then drives it.
  void StartWithIntro() {
    Create(view::FormView::Build::IntroFirst);
    window->show();
    form->StartTitleIntro();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->WidgetOf(form->Command1) != nullptr; }));
  }

  void Create(view::FormView::Build build) {
    form = std::make_unique<table::frmReading>(
        table::FormServices{display, display, shortcut, pictures, random, timers, settings, programFolder});
    form->Load();
    window = std::make_unique<view::FormView>(*form, build);
    timers.SetTickHandler([this](table::TimerId id) { window->Tick(id); });
  }

  void WriteBack(const QImage& image) {
    QDir().mkpath(CardsFolder());
    ASSERT_TRUE(image.save(CardsFolder() + "/Bck.bmp", "BMP"));
  }
};

bool IsLarge() { return view::QtDisplay().PixelsPerInch() != 96; }

QImage GreenBack() {
  QImage image(52, 68, QImage::Format_RGB32);
  image.fill(QColor(0, 200, 0));
  return image;
}

TEST(FormView, WindowAndControlsHaveTheirPixelGeometry) {
  Program program;
  program.WriteBack(GreenBack());
  program.Start();
  view::FormView& window = *program.window;
  const double dpr = window.devicePixelRatioF();

  // Device pixels of the whole window, frame included: twips x applied DPI / 1440.
  const QSize device(qRound(window.frameGeometry().width() * dpr), qRound(window.frameGeometry().height() * dpr));
  EXPECT_EQ(device, IsLarge() ? QSize(774, 688) : QSize(687, 611));
  EXPECT_EQ(window.windowTitle(), "Velora's Vudove");
  EXPECT_EQ(qRound(window.frameGeometry().x() * dpr), IsLarge() ? 50 : 100);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());  // cannot be resized

  const struct {
    const char* name;
    QRect standard, large;  // device pixels
  } controls[] = {
      {"Command1", {464, 320, 89, 33}, {550, 358, 91, 41}}, {"Command3", {576, 272, 89, 33}, {660, 298, 91, 41}},
      {"imgBack(0)", {16, 368, 52, 68}, {20, 440, 52, 68}}, {"imgBack(77)", {616, 512, 52, 68}, {695, 580, 52, 68}},
      {"imgPile(0)", {80, 128, 59, 73}, {93, 153, 61, 77}}, {"Label3(0)", {61, 128, 17, 17}, {69, 153, 21, 21}},
  };
  for (const auto& c : controls) {
    QWidget* widget = window.findChild<QWidget*>(c.name);
    ASSERT_NE(widget, nullptr) << c.name;
    const QRect logical = widget->geometry();
    const QRect actual(qRound(logical.x() * dpr), qRound(logical.y() * dpr), qRound(logical.width() * dpr),
                       qRound(logical.height() * dpr));
    const QRect expected = IsLarge() ? c.large : c.standard;
    // Logical pixels are whole numbers, so a scaled screen may be one device pixel off.
    EXPECT_NEAR(actual.x(), expected.x(), IsLarge() ? 1 : 0) << c.name;
    EXPECT_NEAR(actual.y(), expected.y(), IsLarge() ? 1 : 0) << c.name;
    EXPECT_NEAR(actual.width(), expected.width(), IsLarge() ? 1 : 0) << c.name;
    EXPECT_NEAR(actual.height(), expected.height(), IsLarge() ? 1 : 0) << c.name;
  }
}

TEST(FormView, ShowsTheBrownTableAndAllBacks) {
  Program program;
  program.WriteBack(GreenBack());
  program.Start();
  view::FormView& window = *program.window;
  const QImage shot = window.grab().toImage();
  const double dpr = window.devicePixelRatioF();
  EXPECT_EQ(shot.pixelColor(qRound(5 * dpr), qRound(5 * dpr)), QColor(128, 64, 0));

  int visibleBacks = 0;
  for (int s = 0; s < table::kDeckSlots; ++s) {
    auto* back = window.findChild<QLabel*>(QString("imgBack(%1)").arg(s));
    ASSERT_NE(back, nullptr);
    if (!back->isVisible()) continue;
    ++visibleBacks;
    // The right-most column of a back is covered by its neighbour, except in the last column.
    const QPoint inside = back->geometry().topLeft() + QPoint(2, 2);
    EXPECT_EQ(shot.pixelColor(qRound(inside.x() * dpr), qRound(inside.y() * dpr)), QColor(0, 200, 0)) << s;
  }
  EXPECT_EQ(visibleBacks, 78);
  auto* back = window.findChild<QLabel*>("imgBack(5)");
  EXPECT_EQ(back->accessibleName(), "Face-down card, top row, card 6");
}

// The program's folder is named in bytes, not text: letters outside ASCII and bytes that are not
// UTF-8 (Latin-1 here) still lead to its back picture, in the form and on the screen.
TEST(FormView, ShowsTheBacksFromAFolderOfAnyName) {
  for (const char* name : {"T\u00e9l\u00e9chargements/\u0422\u0430\u0440\u043e \U0001F0A1", "Caf\xe9 cr\xe8me"}) {
    SCOPED_TRACE(name);
    Program program;
    program.programFolder /= name;
    std::filesystem::create_directories(program.programFolder / "cards");
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    ASSERT_TRUE(GreenBack().save(&buffer, "BMP"));
    std::ofstream(program.programFolder / "cards" / "Bck.bmp", std::ios::binary).write(bitmap.data(), bitmap.size());
    program.Start();

    const int back = program.form->imgBack[0];
    EXPECT_EQ(program.form->controls[back].Picture.source, table::PictureRef::Source::File);
    const QWidget& widget = *program.window->WidgetOf(back);
    const QImage shot = program.window->grab().toImage();
    const double dpr = program.window->devicePixelRatioF();
    const QPoint inside = widget.geometry().topLeft() + QPoint(2, 2);
    EXPECT_EQ(shot.pixelColor(qRound(inside.x() * dpr), qRound(inside.y() * dpr)), QColor(0, 200, 0));
  }
}

// Whatever lies where "Bck.bmp" should be, the program starts and the backs keep the built-in back.
TEST(FormView, BadBackPictureKeepsTheBuiltInBack) {
  const struct {
    const char* what;
    std::function<void(const QString& cards)> prepare;
  } cases[] = {
      {"no picture folder", [](const QString&) {}},
      {"no file", [](const QString& cards) { QDir().mkpath(cards); }},
      {"empty file",
       [](const QString& cards) {
         QDir().mkpath(cards);
         QFile(cards + "/Bck.bmp").open(QIODevice::WriteOnly);
       }},
      {"truncated bitmap",
       [](const QString& cards) {
         QDir().mkpath(cards);
         GreenBack().save(cards + "/Bck.bmp", "BMP");
         QFile file(cards + "/Bck.bmp");
         file.resize(60);
       }},
      {"not a bitmap",
       [](const QString& cards) {
         QDir().mkpath(cards);
         QFile file(cards + "/Bck.bmp");
         file.open(QIODevice::WriteOnly);
         file.write("this is not a picture at all\n");
       }},
      {"a folder", [](const QString& cards) { QDir().mkpath(cards + "/Bck.bmp"); }},
      {"unreadable file",
       [](const QString& cards) {
         QDir().mkpath(cards);
         GreenBack().save(cards + "/Bck.bmp", "BMP");
         QFile(cards + "/Bck.bmp").setPermissions(QFileDevice::Permissions());
       }},
  };
  for (const auto& c : cases) {
    if (std::string(c.what) == "unreadable file" && ::geteuid() == 0) continue;  // root reads everything
    Program program;
    c.prepare(program.CardsFolder());
    program.Start();
    for (int id : program.form->imgBack) {
      const table::Control& back = program.form->controls[id];
      EXPECT_EQ(back.Picture, table::PictureRef::BuiltInBack()) << c.what;
      EXPECT_EQ(back.Width, 885) << c.what;
      EXPECT_TRUE(program.window->WidgetOf(id)->isVisible()) << c.what;
    }
  }
}

// Opening with the intro, the window is at first the canvas and its letters alone; once that frame
// is drawn the rest follows, and the window is then the one a whole build makes, widget for widget,
// in the same stacking order and to the pixel, whatever input came before.
TEST(FormView, DrawsTheIntroFirstThenTheSameWindowAsAWholeBuild) {
  Program first;
  first.Create(view::FormView::Build::IntroFirst);
  const table::frmReading& form = *first.form;
  for (int id = 0; id < form.controls.size(); ++id) {
    const bool onCanvas = id == form.Picture2 || form.controls[id].parent == form.Picture2;
    EXPECT_EQ(first.window->WidgetOf(id) != nullptr, onCanvas) << form.controls[id].name;
  }
  first.window->show();
  // A click and a key before the rest is built.
  QTest::mouseClick(first.window->WidgetOf(form.Text8[0]), Qt::LeftButton);
  QTest::keyClick(first.window.get(), Qt::Key_Tab);
  ASSERT_EQ(first.window->WidgetOf(form.Command1), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.window->WidgetOf(form.Command1) != nullptr; }));

  Program whole;
  whole.Create(view::FormView::Build::Whole);
  whole.window->show();
  QApplication::processEvents();
  auto stacking = [](const QWidget& window) {
    QStringList names;
    for (const QObject* child : window.children()) {
      if (child->objectName() != "focusRing") names << child->objectName();
    }
    return names;
  };
  EXPECT_EQ(stacking(*first.window), stacking(*whole.window));
  for (int id = 0; id < form.controls.size(); ++id) {
    const QWidget& built = *first.window->WidgetOf(id);
    const QWidget& expected = *whole.window->WidgetOf(id);
    const std::string& name = form.controls[id].name;
    EXPECT_STREQ(built.metaObject()->className(), expected.metaObject()->className()) << name;
    EXPECT_EQ(built.geometry(), expected.geometry()) << name;
    EXPECT_EQ(built.isVisibleTo(first.window.get()), expected.isVisibleTo(whole.window.get())) << name;
    EXPECT_EQ(built.font(), expected.font()) << name;
    EXPECT_EQ(built.accessibleName(), expected.accessibleName()) << name;
    EXPECT_EQ(built.focusPolicy(), expected.focusPolicy()) << name;
  }
  EXPECT_EQ(first.window->grab().toImage(), whole.window->grab().toImage());
}

// The intro canvas keeps what the fireworks drew in a backing image, so a repaint (a grab paints the
// widget afresh) still shows it; the title letters stay on top of the drawing, and a box smaller
// than a pixel still covers one device pixel.
TEST(FormView, IntroCanvasShowsTheFireworksBehindTheLetters) {
  Program program;
  program.StartWithIntro();
  program.timers.Advance(300);  // one rocket, its particles all still rising
  QApplication::processEvents();
  const table::frmReading& form = *program.form;
  auto* canvas = program.window->findChild<view::CanvasWidget*>("Picture2");
  ASSERT_NE(canvas, nullptr);
  const double devicePerTwip = form.PixelsPerInch() / 1440.0;
  auto device = [&](int twips) { return static_cast<int>(std::floor(twips * devicePerTwip)); };

  const QImage shot = canvas->grab().toImage();
  const table::IntroState& intro = form.intro;
  int rising = 0, seen = 0;
  for (int i = 0; i < table::kParticles; ++i) {
    if (!intro.ParticleActive[i] || intro.ParticleAngle[i] > 180) continue;
    ++rising;
    const QColor colour(intro.ParticleColour[0][i], intro.ParticleColour[1][i], intro.ParticleColour[2][i]);
    seen += shot.pixelColor(device(intro.ParticleX[i]), device(intro.ParticleY[i])) == colour;
  }
  EXPECT_EQ(rising, table::kParticles);
  EXPECT_GT(seen, rising / 4);  // particles of one rocket overlap and erase each other's dots

  program.form->CanvasPixels().FillBox(0, 0, 10575, 9375, table::Colour::Rgb(255, 255, 255));
  program.form->CanvasPixels().FillBox(20, 20, 25, 25, table::Colour::Rgb(255, 0, 0));
  program.window->Sync();
  const QImage painted = canvas->grab().toImage();
  const table::Control& letter = form.controls[form.Text8[0]];
  EXPECT_EQ(painted.pixelColor(device(letter.Left) + 1, device(letter.Top) + 1), QColor(128, 64, 0));
  EXPECT_EQ(painted.pixelColor(device(letter.Left) - 2, device(letter.Top) + 1), QColor(255, 255, 255));
  EXPECT_EQ(canvas->Image().pixelColor(device(20), device(20)), QColor(255, 0, 0));
}

// A key or a click during the intro ends it in the window too: the canvas gone and the keyboard's
// focus on the selected spread, even for a key that comes while only the canvas is built. A modifier
// alone leaves the intro playing.
TEST(FormView, AKeyOrAClickDuringTheIntroEndsIt) {
  enum class Way { KeyBeforeTheRestIsBuilt, KeyAfter, ClickOnTheCanvas, ShiftAlone };
  for (Way way : {Way::KeyBeforeTheRestIsBuilt, Way::KeyAfter, Way::ClickOnTheCanvas, Way::ShiftAlone}) {
    SCOPED_TRACE(static_cast<int>(way));
    Program program;
    program.Create(view::FormView::Build::IntroFirst);
    view::FormView& window = *program.window;
    const table::frmReading& form = *program.form;
    window.show();
    window.activateWindow();
    program.form->StartTitleIntro();
    if (way == Way::KeyBeforeTheRestIsBuilt) {
      ASSERT_EQ(window.WidgetOf(form.Command1), nullptr);
      QTest::keyClick(&window, Qt::Key_Escape);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.WidgetOf(form.Command1) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    program.timers.Advance(1000);
    if (way == Way::KeyAfter) QTest::keyClick(&window, Qt::Key_A);
    if (way == Way::ClickOnTheCanvas) QTest::mouseClick(window.WidgetOf(form.Picture2), Qt::LeftButton);
    if (way == Way::ShiftAlone) QTest::keyPress(&window, Qt::Key_Shift);
    QApplication::processEvents();

    if (way == Way::ShiftAlone) {
      EXPECT_TRUE(form.TitleIntroPlaying());
      EXPECT_TRUE(window.WidgetOf(form.Picture2)->isVisible());
      continue;
    }
    EXPECT_FALSE(form.TitleIntroPlaying());
    EXPECT_FALSE(window.WidgetOf(form.Picture2)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.WidgetOf(form.Picture1[0]));
    // The keys now act on the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.WidgetOf(form.Picture1[1]));
  }
}

}  // namespace

namespace {

QImage Filled(int width, int height, const QColor& colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Faces are read as they are when they are shown: replaced on disk between two readings, the
// second reading shows the new pictures at their own size, never the old ones in a new box.
TEST(FormView, FacesReplacedOnDiskShowAsTheyAreNow) {
  Program program;
  program.WriteBack(GreenBack());
  auto writeFaces = [&program](const QImage& face) {
    for (const auto& card : program.form->Cards) {
      ASSERT_TRUE(face.save(program.CardsFolder() + "/" + QString::fromStdString(card.ImageStem) + ".bmp", "BMP"));
    }
  };
  program.Start();
  table::frmReading& form = *program.form;
  const double ratio = program.window->devicePixelRatioF();
  const struct { QImage face; } readings[] = {{Filled(59, 73, Qt::red)}, {Filled(40, 50, Qt::blue)}};
  for (const auto& reading : readings) {
    writeFaces(reading.face);
    form.OnKey(form.Picture1[0], table::Key::Enter);  // a new reading
    form.OnKey(form.imgBack[0], table::Key::Enter);
    form.OnClick(form.Command1);
    program.window->Sync();
    program.timers.Advance(1000);
    const auto* pile = qobject_cast<QLabel*>(program.window->WidgetOf(form.imgPile[0]));
    const QPixmap shown = pile->pixmap();
    EXPECT_EQ(shown.size(), reading.face.size());
    EXPECT_EQ(shown.toImage().pixelColor(5, 5), reading.face.pixelColor(5, 5));
    EXPECT_EQ(pile->width(), qRound(reading.face.width() / ratio));
  }
}

// A reversed card's face is drawn turned half round, pixel for pixel the picture file upside down;
// an upright card's face beside it is drawn as the file is.
TEST(FormView, AReversedCardsFaceIsDrawnTurnedHalfRound) {
  Program program;
  program.settings.values[std::string(table::kReversedCardsSetting)] = true;
  program.WriteBack(GreenBack());
  QImage face(59, 73, QImage::Format_RGB32);
  for (int y = 0; y < face.height(); ++y) {
    for (int x = 0; x < face.width(); ++x) face.setPixelColor(x, y, QColor(x * 4, y * 3, 128));
  }
  program.Start();
  table::frmReading& form = *program.form;
  for (const auto& card : form.Cards) {
    ASSERT_TRUE(face.save(program.CardsFolder() + "/" + QString::fromStdString(card.ImageStem) + ".bmp", "BMP"));
  }
  // New readings until the first back lies reversed and the second upright: one in four.
  for (int tries = 0; !form.orientation.Reversed[0] || form.orientation.Reversed[1]; ++tries) {
    ASSERT_LT(tries, 200);
    form.OnKey(form.Picture1[0], table::Key::Enter);
  }
  form.OnKey(form.imgBack[0], table::Key::Enter);
  form.OnKey(form.imgBack[1], table::Key::Enter);
  form.OnClick(form.Command1);
  program.window->Sync();
  program.timers.Advance(1000);
  ASSERT_TRUE(form.IsReversed(1));
  ASSERT_FALSE(form.IsReversed(2));

  const QImage shot = program.window->grab().toImage();
  const double dpr = program.window->devicePixelRatioF();
  // The mismatched pixels of the face in its box, above its name, which lies over the face's lower
  // edge; a scaled screen may place the box a device pixel off and draw only whole device pixels
  // inside it.
  auto mismatches = [&](int p, const QImage& expected) {
    const QRect box = program.window->WidgetOf(form.imgPile[p])->geometry();
    const int rows = qFloor((program.window->WidgetOf(form.Label1[p])->geometry().top() - box.top()) * dpr) - 1;
    const int columns = std::min(expected.width(), qFloor(box.width() * dpr));
    int fewest = columns * rows;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint corner(qRound(box.x() * dpr) + dx, qRound(box.y() * dpr) + dy);
        int wrong = 0;
        for (int y = 0; y < rows; ++y) {
          for (int x = 0; x < columns; ++x) wrong += shot.pixel(corner + QPoint(x, y)) != expected.pixel(x, y);
        }
        fewest = std::min(fewest, wrong);
      }
    }
    return fewest;
  };
  EXPECT_EQ(mismatches(0, face.mirrored(true, true)), 0) << "the reversed card";
  EXPECT_EQ(mismatches(1, face), 0) << "the upright card";
  const auto* name = qobject_cast<QLabel*>(program.window->WidgetOf(form.Label1[0]));
  EXPECT_TRUE(name->text().endsWith(", reversed")) << name->text().toStdString();
}

// A back covers the box its layout is made for, whatever the scale of the screen: 780 x 1020 twips
// in the Standard layout, 624 x 816 in the Large (pictures of 120 DPI), drawn larger on finer
// screens. Run at scales 1, 1.25 and 2.
TEST(FormView, BacksFillTheirBoxesAtAnyScale) {
  Program program;
  program.WriteBack(GreenBack());
  program.Start();
  const table::frmReading& form = *program.form;
  const table::Control& back = form.controls[form.imgBack[25]];  // the last of its row: wholly seen
  const bool standard = form.LayoutMode == table::Layout::Standard;
  const int width = standard ? 780 : 624, height = standard ? 1020 : 816;
  const double devicePerTwip = form.PixelsPerInch() / 1440.0;
  auto device = [&](int twips) { return static_cast<int>(std::floor(twips * devicePerTwip)); };

  const QImage shot = program.window->grab().toImage();
  ASSERT_EQ(shot.width(), qRound(program.window->width() * program.window->devicePixelRatioF()));
  int missing = 0;
  // Within a device pixel of the box's edges, for the rounding of the two sizes.
  for (int y = device(back.Top) + 1; y < device(back.Top + height) - 1; ++y) {
    for (int x = device(back.Left) + 1; x < device(back.Left + width) - 1; ++x) {
      missing += shot.pixelColor(x, y) != QColor(0, 200, 0);
    }
  }
  EXPECT_EQ(missing, 0);
  // and no further: the table's brown right of it
  EXPECT_EQ(shot.pixelColor(device(back.Left + width) + 2, device(back.Top) + 5), QColor(128, 64, 0));
}

// A back too large for its row still shows and is still carried wherever it reaches into the
// window: what is drawn follows the form's records, not where a screen reader is told it lies.
TEST(FormView, BacksTooLargeForTheRowStillShow) {
  Program program;
  program.WriteBack(Filled(500, 500, Qt::darkMagenta));
  program.Start();
  table::frmReading& form = *program.form;
  int shown = 0;
  for (int id : form.imgBack) {
    if (form.InWindow(id)) {
      EXPECT_TRUE(program.window->WidgetOf(id)->isVisible()) << form.controls[id].name;
      ++shown;
    }
  }
  EXPECT_GT(shown, 50);
  EXPECT_FALSE(form.HowHeard(form.imgBack[77]).showing);  // its middle lies off the window
}

}  // namespace
