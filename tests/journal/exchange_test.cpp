// The whole journal out to JSON and back in, merged by each reading's id.
#include "journal_fixture.h"

namespace journal_test {
namespace {

using Exchange = JournalFolder;

// Twenty readings holding from 1 to 13 cards each (n % 13 + 1), one holding none, and one whose
// question has quotes, a backslash, a tab, a newline and a character outside the Basic
// Multilingual Plane and whose notes are 100 KiB together cover the export's escaping and its
// size.
TEST_F(Exchange, RoundTripAndImportingTwiceAddsNothing) {
  auto from = OpenOrFail(folder / "from.sqlite3");
  for (int n = 1; n <= 20; ++n) ASSERT_TRUE(from->Keep(Numbered(n, n % 13 + 1)).ok());
  // Numbered(21, 0) has an empty card list, so the export must also carry a reading that has no
  // cards.
  journal::Reading empty = Numbered(21, 0);  // a reading whose cards were never opened
  ASSERT_TRUE(from->Keep(empty).ok());
  ASSERT_TRUE(from->SetQuestion(Numbered(3).id, "Quotes \" ' \\ and 🂡, tab\tnew\nline").ok());
  ASSERT_TRUE(from->SetNotes(Numbered(3).id, std::string(100 * 1024, 'n')).ok());
  auto exported = from->ExportJson();
  ASSERT_TRUE(exported.ok()) << exported.error;

  auto to = OpenOrFail(folder / "to.sqlite3");
  auto added = to->ImportJson(exported.value);
  ASSERT_TRUE(added.ok()) << added.error;
  EXPECT_EQ(added.value, 21);
  EXPECT_EQ(to->List({"", "", 100, 0}).value, from->List({"", "", 100, 0}).value);
  // Exporting again from the journal that was filled by the import must give the same text byte
  // for byte, so nothing was lost or changed on the way in.
  EXPECT_EQ(to->ExportJson().value, exported.value);

  // Every id in the document is now already present, so the second import adds 0 and the count
  // stays at 21.
  added = to->ImportJson(exported.value);
  ASSERT_TRUE(added.ok()) << added.error;
  EXPECT_EQ(added.value, 0);
  EXPECT_EQ(to->Count().value, 21);
}

// A reading already in the journal is left as it is, its notes included; the others come in.
TEST_F(Exchange, ImportMergesWithWhatIsThere) {
  auto from = OpenOrFail(folder / "from.sqlite3");
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(from->Keep(Numbered(n)).ok());
  ASSERT_TRUE(from->SetNotes(Numbered(2).id, "written on the other machine").ok());

  auto to = OpenOrFail(folder / "to.sqlite3");
  ASSERT_TRUE(to->Keep(Numbered(2)).ok());
  ASSERT_TRUE(to->SetNotes(Numbered(2).id, "written here").ok());
  ASSERT_TRUE(to->Keep(Numbered(9)).ok());

  // From holds readings 1 to 3, and to holds 2 and 9. Only 1 and 3 are new, so 2 are added, 4 are
  // kept in all, and reading 2 keeps the notes it had here.
  auto added = to->ImportJson(from->ExportJson().value);
  ASSERT_TRUE(added.ok()) << added.error;
  EXPECT_EQ(added.value, 2);
  EXPECT_EQ(to->Count().value, 4);
  EXPECT_EQ(to->Find(Numbered(2).id).value->notes, "written here");
  EXPECT_EQ(*to->Find(Numbered(3).id).value, Numbered(3));
}

TEST_F(Exchange, WhatIsNotAnExportChangesNothing) {
  auto journal = OpenOrFail();
  ASSERT_TRUE(journal->Keep(Numbered(1)).ok());
  // Each document fails in its own way: it is empty, cut short, an array, of another format, has
  // readings that are not a list, a reading with no id, cards that are not a list, or two cards at
  // one position. All of them get the same plain sentence.
  const std::string kDocuments[] = {
      "",
      "{",
      "[]",
      R"({"format":"something else","version":1,"readings":[]})",
      R"({"format":"velora-vudove journal","version":1,"readings":{}})",
      R"({"format":"velora-vudove journal","version":1,"readings":[{"when":"2026-12-01T10:00:00Z"}]})",
      R"({"format":"velora-vudove journal","version":1,"readings":[{"id":"x","cards":"not a list"}]})",
      R"({"format":"velora-vudove journal","version":1,"readings":[{"id":"new","cards":[{"position":1},{"position":1}]}]})",
  };
  for (const std::string& document : kDocuments) {
    auto added = journal->ImportJson(document);
    EXPECT_FALSE(added.ok()) << document;
    EXPECT_EQ(added.error, "That file is not a journal export: nothing was imported.") << document;
  }
  EXPECT_EQ(journal->Count().value, 1);
  EXPECT_FALSE(journal->Find("new").value);  // nothing of a document refused half-way stays
}

}  // namespace
}  // namespace journal_test
