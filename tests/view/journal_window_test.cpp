// The journal window and the keeping of readings on the offscreen screen, over a real journal
// file: the list, search and card filter, words saved as typed, delete and undo, and a journal that
// cannot be opened.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <filesystem>
#include <fstream>

#include "support/fake_platform.h"
#include "view/qt/journal/journal_access.h"
#include "view/qt/journal/journal_list_model.h"
#include "view/qt/journal/journal_window.h"

namespace {

namespace fs = std::filesystem;

// Builds a test reading with a fresh id, whose spread follows the parity of n: odd n gives "The
// Celtic Cross" with spread number 1, even n gives "The Three-Card Spread" with 0. Cards take
// positions 1, 2, 3… in the order given, titled "Position p", with both flags false; notes stay
// empty.
journal::Reading Reading(int n, const char* when, std::vector<std::string> cards, const char* question = "") {
  journal::Reading reading{journal::NewId(), when, n % 2 ? "The Celtic Cross" : "The Three-Card Spread", n % 2, {},
                           question,         ""};
  // Pre-incremented below, so the first card gets position 1, not 0.
  int p = 0;
  for (const std::string& card : cards)
    reading.cards.push_back({++p, "Position " + std::to_string(p), card, false, false});
  return reading;
}

class JournalView : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the trailing XXXXXX of the writable buffer in place, so every test gets its
    // own empty folder and its own journal file.
    std::string name = (fs::temp_directory_path() / "vv-journal-view-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
    file = folder / "journal.sqlite3";
  }
  // Removes the journal together with anything set aside beside it.
  void TearDown() override { fs::remove_all(folder); }

  // Shared by every JournalAccess a test opens, so a choice made through one access is seen by a
  // later one over the same file.
  testing_support::FakeSettings settings;  // what earlier runs left

  // Three readings, kept in the order of their dates.
  void Fill(view::JournalAccess& access) {
    journal::Journal& j = *access.Get();
    // Kept out of date order on purpose: newest first means n=1 (12-03), then n=2 (12-02), then
    // n=0 (12-01).
    for (const journal::Reading& reading :
         {Reading(0, "2026-12-01T09:00:00Z", {"THE TOWER", "THE FOOL"}, "Shall I move?"),
          Reading(1, "2026-12-03T09:00:00Z", {"ACE OF CUPS", "THE MOON", "THE SUN", "THE STAR"}),
          Reading(2, "2026-12-02T09:00:00Z", {"THE TOWER"}, "The new job")}) {
      ASSERT_TRUE(j.Keep(reading).ok());
      if (!reading.question.empty()) {
        ASSERT_TRUE(j.SetQuestion(reading.id, reading.question).ok());
      }
    }
  }
  // Reads the display text of one column for each row the model holds now, top to bottom; with a
  // paged model that is only the rows fetched so far.
  static QStringList Column(const view::JournalWindow& window, int column) {
    QStringList shown;
    const auto* model = window.List()->model();
    for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, column).data().toString();
    return shown;
  }

  fs::path folder, file;
};

TEST_F(JournalView, ListsNewestFirstAndFindsByWordOrCard) {
  view::JournalAccess access(file, settings);
  Fill(access);
  view::JournalWindow window(access, folder);
  window.show();
  // The newest reading, the Celtic Cross one, has no question, hence the empty first entry.
  EXPECT_EQ(Column(window, view::JournalListModel::kQuestion), (QStringList{"", "The new job", "Shall I move?"}));
  // Four cards: three are named and the fourth is counted as "1 more".
  EXPECT_EQ(Column(window, view::JournalListModel::kCards).first(), "ACE OF CUPS, THE MOON, THE SUN and 1 more");
  EXPECT_FALSE(window.SelectedId().empty()) << "the newest is selected, its sheet shown";
  EXPECT_TRUE(window.findChild<QTextBrowser*>("journalSheet")->toPlainText().contains("ACE OF CUPS"));

  // Typed letter by letter, the list answers each time; any case finds a card's name.
  auto* search = window.findChild<QLineEdit*>("journalSearch");
  QTest::keyClicks(search, "mov");
  EXPECT_EQ(Column(window, view::JournalListModel::kQuestion), QStringList{"Shall I move?"});
  search->clear();
  // Lower case still finds "THE TOWER", which lies in readings 0 and 2, listed newest first.
  QTest::keyClicks(search, "tower");
  EXPECT_EQ(Column(window, view::JournalListModel::kQuestion), (QStringList{"The new job", "Shall I move?"}));
  search->clear();

  auto* filter = window.findChild<QComboBox*>("journalCardFilter");
  // findData picks the item whose data is the card name; only the Celtic Cross reading holds THE
  // MOON.
  filter->setCurrentIndex(filter->findData("THE MOON"));
  EXPECT_EQ(Column(window, view::JournalListModel::kSpread), QStringList{"The Celtic Cross"});
  // Index 0 lifts the filter, as the count of all three rows shows.
  filter->setCurrentIndex(0);
  EXPECT_EQ(window.List()->model()->rowCount(), 3);

  // Everything the keyboard reaches has a name a screen reader says.
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // Only widgets that take focus and are visible within the window must have a name.
    if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(&window)) continue;
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    // For a button, its text counts as its spoken name.
    EXPECT_TRUE(!widget->accessibleName().isEmpty() || (button && !button->text().isEmpty()))
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
  }
}

TEST_F(JournalView, QuestionAndNotesAreKeptAsTheyAreTyped) {
  view::JournalAccess access(file, settings);
  Fill(access);
  std::string id;
  {
    view::JournalWindow window(access, folder);
    window.show();
    id = window.SelectedId();
    QTest::keyClicks(window.findChild<QLineEdit*>("journalQuestion"), "Which way?");
    auto* notes = window.findChild<QPlainTextEdit*>("journalNotes");
    QTest::keyClicks(notes, "The left one, \"twice\" ");
    // A multi-byte UTF-8 sequence arrives in one insertion rather than key by key.
    notes->insertPlainText("\xf0\x9f\x8c\x99");  // as an input method gives it
    // In the journal at once, with no button pressed, and in the list.
    const auto kept = access.Get()->Find(id).value;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->question, "Which way?");
    EXPECT_EQ(kept->notes, "The left one, \"twice\" \xf0\x9f\x8c\x99");
    EXPECT_EQ(Column(window, view::JournalListModel::kQuestion).first(), "Which way?");
  }
  // The first window is gone; a new access over the same file shows that the words reached the
  // file.
  view::JournalAccess again(file, settings);
  view::JournalWindow window(again, folder);
  window.Select(id);
  EXPECT_EQ(window.findChild<QLineEdit*>("journalQuestion")->text(), "Which way?");
  EXPECT_EQ(window.findChild<QPlainTextEdit*>("journalNotes")->toPlainText(),
            "The left one, \"twice\" \xf0\x9f\x8c\x99");
}

TEST_F(JournalView, ADeleteCanBeUndoneUntilTheWindowCloses) {
  view::JournalAccess access(file, settings);
  Fill(access);
  // Made on the heap with WA_DeleteOnClose so that close() destroys it, and with it any undo it
  // held.
  auto* window = new view::JournalWindow(access, folder);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "keys reach the shortcuts of an active window";
  const std::string newest = window->SelectedId();
  window->List()->setFocus();
  // The delete reaches the file at once: the count goes from 3 to 2.
  QTest::keyClick(window->List(), Qt::Key_Delete);
  EXPECT_EQ(access.Get()->Count().value, 2);
  EXPECT_FALSE(access.Get()->Find(newest).value);
  EXPECT_NE(window->SelectedId(), newest) << "the next reading is selected";
  // Ctrl+Z brings back the same id and selects it again.
  QTest::keyClick(window->List(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(access.Get()->Find(newest).value);
  EXPECT_EQ(window->SelectedId(), newest);

  ASSERT_TRUE(window->DeleteSelected());
  window->close();
  // Runs the deferred deletion now, so the closed window is destroyed before a new one opens.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  view::JournalWindow reopened(access, folder);
  // A fresh window has nothing to undo, so the second delete stays and the count remains 2.
  EXPECT_FALSE(reopened.UndoDelete());
  EXPECT_EQ(access.Get()->Count().value, 2);

  EXPECT_TRUE(reopened.DeleteAllReadings());
  EXPECT_EQ(reopened.List()->model()->rowCount(), 0);
}

TEST_F(JournalView, ALongJournalIsListedAPageAtATimeAsItIsScrolled) {
  view::JournalAccess access(file, settings);
  for (int n = 0; n < 120; ++n) {
    char when[40];
    // Day 1 for n below 60 and day 2 from then on, hour n/10%6, minute n%60; n=75 gives
    // "2026-11-02T01:15:00Z". The stamps are unique and rise with n.
    std::snprintf(when, sizeof when, "2026-11-%02dT%02d:%02d:00Z", 1 + n / 60, n / 10 % 6, n % 60);
    ASSERT_TRUE(access.Get()->Keep(Reading(n, when, {"THE FOOL"})).ok());
  }
  view::JournalWindow window(access, folder);
  window.show();
  view::JournalListModel& model = *window.Model();
  // Opening reads fewer than all 120, and whole pages of kPage rows each.
  EXPECT_LT(model.rowCount(), 120) << "not every reading is read to open the window";
  EXPECT_EQ(model.rowCount() % view::JournalListModel::kPage, 0);
  window.List()->scrollToBottom();
  while (model.canFetchMore({})) model.fetchMore({});
  ASSERT_EQ(model.rowCount(), 120);
  // ISO stamps of one format compare as text in time order, so a strictly greater string means
  // newer, and newest comes first.
  for (int row = 1; row < 120; ++row) EXPECT_GT(model.ReadingAt(row - 1).when, model.ReadingAt(row).when) << row;
}

TEST_F(JournalView, ExportAndImportMoveTheJournalWithoutDuplicates) {
  view::JournalAccess access(file, settings);
  Fill(access);
  view::JournalWindow window(access, folder);
  const QString exported = QString::fromStdString((folder / "backup.json").string());
  ASSERT_TRUE(window.ExportTo(exported));
  view::JournalAccess other(folder / "other" / "journal.sqlite3", settings);
  view::JournalWindow elsewhere(other, folder);
  // The first import adds the three readings; the second adds none because those ids are already
  // present.
  EXPECT_EQ(elsewhere.ImportFrom(exported), 3);
  EXPECT_EQ(elsewhere.ImportFrom(exported), 0);
  EXPECT_EQ(elsewhere.List()->model()->rowCount(), 3);
  std::ofstream(folder / "not.json") << "{ nothing like a journal";
  // A file that is not a journal export yields -1, with no rows added.
  EXPECT_EQ(elsewhere.ImportFrom(QString::fromStdString((folder / "not.json").string())), -1);
}

TEST_F(JournalView, TheTableIsKeptUnlessKeepingIsOff) {
  view::JournalAccess access(file, settings);
  access.SetKeeping(true);
  table::TableReading onTable{0, "The Three-Card Spread", {{1, "The Past", 2, "THREE OF CUPS", false, false}}};
  // With keeping on, the reading on the table becomes an entry as soon as it is seen.
  access.Observe(onTable);
  EXPECT_EQ(access.Get()->Count().value, 1);
  onTable.cards.push_back({2, "The Present", 5, "SIX OF CUPS", false, false});
  // A card added to the same table updates the current entry, which then holds two cards.
  access.Observe(onTable);
  const auto kept = access.Get()->Find(access.CurrentId()).value;
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->cards.size(), 2u);
  EXPECT_EQ(kept->spread, "The Three-Card Spread");

  // An empty table ends the current reading, so the next one seen would be a new entry.
  access.Observe({0, "The Three-Card Spread", {}});  // the table reset
  access.SetKeeping(false);
  EXPECT_FALSE(view::JournalAccess(file, settings).Keeping()) << "the choice lasts";
  access.Observe(onTable);
  // Keeping is off, so the table seen again adds nothing and the count stays 1.
  EXPECT_EQ(access.Get()->Count().value, 1);
  access.SetKeeping(true);
}

TEST_F(JournalView, AJournalThatCannotBeOpenedSaysWhyAndIsSetAsideOnlyWhenAsked) {
  // 4096 bytes of 'x', which SQLite cannot open as a database.
  std::ofstream(file) << std::string(4096, 'x');  // not a journal
  view::JournalAccess access(file, settings);
  QSignalSpy failed(&access, &view::JournalAccess::KeepingFailed);
  const table::TableReading onTable{0, "The Three-Card Spread", {{1, "The Past", 2, "THREE OF CUPS", false, false}}};
  access.Observe(onTable);
  access.Observe(onTable);
  // Two events, one signal: the failure is reported only once.
  ASSERT_EQ(failed.size(), 1) << "said once, not at every event";
  EXPECT_TRUE(failed.front().front().toString().contains("is damaged or is not a journal"));

  view::JournalWindow window(access, folder);
  window.show();
  auto* problem = window.findChild<QLabel*>("journalProblem");
  EXPECT_TRUE(problem->isVisible());
  EXPECT_TRUE(problem->text().contains(QString::fromStdString(file.string())));
  // The damaged file keeps its size while no one has asked to set it aside.
  EXPECT_EQ(fs::file_size(file), 4096u) << "left exactly as it was";

  ASSERT_TRUE(access.SetAsideAndStartAfresh());
  EXPECT_FALSE(problem->isVisible());
  int beside = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    beside += entry.path().filename().string().starts_with("journal.sqlite3.damaged-") && fs::file_size(entry) == 4096u;
  EXPECT_EQ(beside, 1);
  access.Observe(onTable);
  // The fresh journal records again.
  EXPECT_EQ(access.Get()->Count().value, 1);

  // A folder where the file should be is never moved.
  view::JournalAccess folderAccess(folder, settings);
  // A folder at the journal's path gives no journal, and it cannot be set aside.
  EXPECT_EQ(folderAccess.Get(), nullptr);
  EXPECT_FALSE(folderAccess.CanSetAside());
  EXPECT_TRUE(folderAccess.Problem().contains("is a folder"));
}

}  // namespace
