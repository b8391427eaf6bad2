// Keeping, changing, finding and removing readings in a real journal file.
#include <algorithm>
#include <set>

#include "journal_fixture.h"

namespace journal_test {
namespace {

using journal::Query;
using journal::Reading;

// A failed listing is reported here and yields an empty list, so the comparison in the calling
// test fails as well.
std::vector<std::string> Ids(const journal::Result<std::vector<Reading>>& listed) {
  EXPECT_TRUE(listed.ok()) << listed.error;
  std::vector<std::string> ids;
  for (const Reading& reading : listed.value) ids.push_back(reading.id);
  return ids;
}

using Store = JournalFolder;

TEST_F(Store, CardsOpenedLaterUpdateTheSameEntryAndKeepItsWords) {
  auto journal = OpenOrFail();
  Reading reading = Numbered(7, 1);
  ASSERT_TRUE(journal->Keep(reading).ok());
  ASSERT_TRUE(journal->SetQuestion(reading.id, "Will it rain?").ok());
  ASSERT_TRUE(journal->SetNotes(reading.id, "It did.").ok());

  // Numbered(7, 5) has an empty question and notes; Keep must leave the words set earlier in
  // place.
  reading = Numbered(7, 5);  // the same reading, four more cards opened
  ASSERT_TRUE(journal->Keep(reading).ok());
  // Closing and reopening shows what reached the file, not what the open journal holds in memory.
  journal.reset();

  journal = OpenOrFail();
  // Keeping the same id again updates the entry instead of adding a second one.
  EXPECT_EQ(journal->Count().value, 1);
  reading.question = "Will it rain?";
  reading.notes = "It did.";
  auto found = journal->Find(reading.id);
  ASSERT_TRUE(found.ok() && found.value) << found.error;
  EXPECT_EQ(*found.value, reading);
  // This card exists only in the later Keep, so flags of newly added cards are stored too.
  EXPECT_TRUE(found.value->cards[1].placedByHand);
  EXPECT_FALSE(journal->Find("no such id").value);
}

// People's own words go in and come out byte for byte, and are found by any part of them.
TEST_F(Store, TextOfAnyKindIsKeptAsWritten) {
  // Quotes and a statement separator, non-ASCII and emoji, the characters %, _ and backslash, 100
  // kB of text, an embedded NUL (its length given as 3, since a C string would stop at the NUL)
  // and an empty text.
  const std::string kTexts[] = {
      "It's \"done\"; DROP TABLE readings; --",  "Ünïcödé, 日本語 and 🃏🔮 emoji", "100% sure_or\\not",
      std::string(100 * 1024, 'x') + " the end", std::string("a\0b", 3),         "",
  };
  auto journal = OpenOrFail();
  int n = 0;
  for (const std::string& text : kTexts) {
    // The pre-increment numbers the readings 1 to 6 in kTexts order, which the List checks below
    // rely on.
    Reading reading = Numbered(++n);
    reading.question = text;
    // Doubled, so notes and question never hold the same text.
    reading.notes = text + text;
    reading.spread = text;
    reading.cards[0].card = text;
    reading.cards[0].title = text;
    ASSERT_TRUE(journal->Keep(reading).ok());
    // Question and notes go through their own setters, since Keep alone left them unchanged in the
    // test above.
    ASSERT_TRUE(journal->SetQuestion(reading.id, reading.question).ok());
    ASSERT_TRUE(journal->SetNotes(reading.id, reading.notes).ok());
    auto found = journal->Find(reading.id);
    ASSERT_TRUE(found.value);
    EXPECT_EQ(*found.value, reading) << "text " << n;
  }
  // Search text is matched literally: were "_" a wildcard, "e_o" would also match "emo" in reading
  // 2, not only "sure_or" in reading 3.
  EXPECT_EQ(Ids(journal->List({"DROP TABLE readings;", "", 50, 0})), std::vector<std::string>{Numbered(1).id});
  EXPECT_EQ(Ids(journal->List({"🔮", "", 50, 0})), std::vector<std::string>{Numbered(2).id});
  EXPECT_EQ(Ids(journal->List({"100%", "", 50, 0})), std::vector<std::string>{Numbered(3).id});
  EXPECT_EQ(Ids(journal->List({"e_o", "", 50, 0})), std::vector<std::string>{Numbered(3).id});
  EXPECT_EQ(Ids(journal->List({"the end", "", 50, 0})), std::vector<std::string>{Numbered(4).id});
  // The reading with empty texts still counts as an entry.
  EXPECT_EQ(journal->Count().value, 6);
  EXPECT_EQ(journal->IntegrityCheck().value, "ok");
}

TEST_F(Store, ListsNewestFirstPageByPage) {
  auto journal = OpenOrFail();
  for (int n : {3, 1, 4, 2, 5}) {
    Reading reading = Numbered(n);
    // These timestamps sort as text in the same order as in time, and List is expected to return
    // the newest first.
    reading.when = "2026-12-0" + std::to_string(n) + "T10:00:00Z";
    ASSERT_TRUE(journal->Keep(reading).ok());
  }
  std::vector<std::string> newestFirst;
  for (int n : {5, 4, 3, 2, 1}) newestFirst.push_back(Numbered(n).id);
  EXPECT_EQ(Ids(journal->List()), newestFirst);
  // The last two fields are limit and offset: skipping two of 5,4,3,2,1 and taking two gives
  // readings 3 and 2.
  EXPECT_EQ(Ids(journal->List({"", "", 2, 2})),
            std::vector<std::string>(newestFirst.begin() + 2, newestFirst.begin() + 4));
}

// Search as you type over card names, spreads, questions and notes; and the filter by card.
TEST_F(Store, SearchAndFilterByCard) {
  auto journal = OpenOrFail();
  // Fields in order: id, time, spread, a number, cards, question, notes.
  Reading tower{"a", "2026-12-01T10:00:00Z", "Three Cards", 1, {{1, "Past", "The Tower", false, false}}, "", ""};
  Reading fool{
      "b", "2026-12-02T10:00:00Z", "The Celtic Cross", 0, {{1, "Present", "The Fool", true, true}}, "Should I move?",
      ""};
  Reading both{"c",
               "2026-12-03T10:00:00Z",
               "Three Cards",
               1,
               {{1, "Past", "The Fool", false, false}, {3, "Future", "The Tower", true, false}},
               "",
               "the tower again, upright this time"};
  for (const Reading& reading : {tower, fool, both}) ASSERT_TRUE(journal->Keep(reading).ok());
  // Question and notes are stored through their setters, as Keep is not relied on for them.
  ASSERT_TRUE(journal->SetQuestion("b", fool.question).ok());
  ASSERT_TRUE(journal->SetNotes("c", both.notes).ok());

  // Each expected list is newest first; "tow" matches the card name in a and c, and c's notes as
  // well.
  const struct {
    Query query;
    std::vector<std::string> ids;
  } kCases[] = {
      {{"", "", 50, 0}, {"c", "b", "a"}},
      {{"tow", "", 50, 0}, {"c", "a"}},      // a card's name, in any case
      {{"celtic", "", 50, 0}, {"b"}},        // a spread
      {{"MOVE", "", 50, 0}, {"b"}},          // a question
      {{"upright this", "", 50, 0}, {"c"}},  // notes
      {{"Past", "", 50, 0}, {}},             // position titles are not searched
      {{"nowhere", "", 50, 0}, {}},
      {{"", "The Tower", 50, 0}, {"c", "a"}},  // every reading where the Tower came up
      {{"", "The Fool", 50, 0}, {"c", "b"}},
      {{"", "The Tow", 50, 0}, {}},           // the filter takes a whole name
      {{"three", "The Fool", 50, 0}, {"c"}},  // both at once
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Ids(journal->List(c.query)), c.ids) << "text '" << c.query.text << "', card '" << c.query.card << "'";
}

TEST_F(Store, DeleteAndUndo) {
  auto journal = OpenOrFail();
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(journal->Keep(Numbered(n)).ok());
  ASSERT_TRUE(journal->SetNotes(Numbered(2).id, "worth keeping").ok());

  // Delete returns the whole removed reading, notes included, which Restore later takes back as an
  // undo.
  auto deleted = journal->Delete(Numbered(2).id);
  ASSERT_TRUE(deleted.ok()) << deleted.error;
  EXPECT_EQ(deleted.value.notes, "worth keeping");
  EXPECT_EQ(journal->Count().value, 2);
  // The deleted reading's notes are no longer found by a search.
  EXPECT_TRUE(Ids(journal->List({"worth", "", 50, 0})).empty());
  // A second delete of the same id fails, and so does editing it; the setter gives this message
  // rather than bringing the reading back.
  EXPECT_FALSE(journal->Delete(Numbered(2).id).ok());
  EXPECT_EQ(journal->SetNotes(Numbered(2).id, "typed in another window").error,
            "That reading is no longer in the journal.");

  ASSERT_TRUE(journal->Restore(deleted.value).ok());
  // Restoring an id that is already present leaves a single entry, so the count stays 3.
  ASSERT_TRUE(journal->Restore(deleted.value).ok());  // undo pressed twice: still one
  EXPECT_EQ(journal->Count().value, 3);
  EXPECT_EQ(*journal->Find(deleted.value.id).value, deleted.value);

  ASSERT_TRUE(journal->DeleteAll().ok());
  EXPECT_EQ(journal->Count().value, 0);
  EXPECT_EQ(journal->IntegrityCheck().value, "ok");
}

TEST(Journal, IdsTimesAndTheDefaultPlace) {
  std::set<std::string> ids;
  // A thousand draws must all differ, and each must be 32 lowercase hex digits.
  for (int i = 0; i < 1000; ++i) ids.insert(journal::NewId());
  EXPECT_EQ(ids.size(), 1000u);
  for (const std::string& id : ids) {
    EXPECT_EQ(id.size(), 32u) << id;
    EXPECT_TRUE(std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) << id;
  }
  EXPECT_EQ(Shape(journal::UtcNow()), "9999-99-99T99:99:99Z");

  platform::UserFiles files;
  // Without a journal folder there is no default file; with one, it is journal.sqlite3 inside that
  // folder.
  EXPECT_FALSE(journal::DefaultFile(files));
  files.journal = "/home/ana/.local/share/velora-vudove";
  EXPECT_EQ(journal::DefaultFile(files), fs::path("/home/ana/.local/share/velora-vudove/journal.sqlite3"));
}

}  // namespace
}  // namespace journal_test
