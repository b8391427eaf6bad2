// The journal window over 10,000 readings, on the offscreen screen: the window made, shown and
// painted with the newest readings listed and the newest one's sheet, and a search typed by a
// card's name answered in the list and the sheet.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeView>
#include <filesystem>

#include "deck/card_catalogue.h"
#include "support/fake_platform.h"
#include "view/qt/journal/journal_access.h"
#include "view/qt/journal/journal_window.h"

namespace {

constexpr int kReadings = 10000;

view::JournalAccess& Filled() {
  static view::JournalAccess* access = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "vv-journal-window-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    static testing_support::FakeSettings settings;
    auto* opened = new view::JournalAccess(std::filesystem::path(folder) / "journal.sqlite3", settings);
    journal::Journal* journal = opened->Get();
    if (!journal) std::abort();
    for (int n = 0; n < kReadings; ++n) {
      char when[40];
      std::snprintf(when, sizeof when, "20%02d-%02d-%02dT%02d:%02d:00Z", 20 + n / 4000, 1 + n / 300 % 12,
                    1 + n / 10 % 28, n % 24, n % 60);
      journal::Reading reading{journal::NewId(),
                               when,
                               n % 2 ? "The Celtic Cross" : "The Three-Card Spread",
                               n % 2,
                               {},
                               n % 3 ? "" : "Shall I take the job?",
                               ""};
      for (int p = 1; p <= (n % 2 ? 10 : 3); ++p)
        reading.cards.push_back({p, "Position " + std::to_string(p),
                                 std::string(deck::CardName((n * 7 + p * 31) % deck::kCardCount)), false, false});
      reading.notes = "What came of it: " + std::string(static_cast<std::size_t>(n % 5) * 200, 'w');
      if (!journal->Restore(reading).ok()) std::abort();
    }
    std::filesystem::remove_all(folder);  // the open file lives on until the program ends
    return opened;
  }();
  return *access;
}

void JournalWindowOpens(benchmark::State& state) {
  view::JournalAccess& access = Filled();
  for (auto _ : state) {
    view::JournalWindow window(access, "/nowhere/cards");
    window.show();
    window.repaint();
    QApplication::processEvents();
    if (window.List()->model()->rowCount() == 0) state.SkipWithError("nothing listed");
  }
}

void SearchAnswers(benchmark::State& state) {
  view::JournalAccess& access = Filled();
  view::JournalWindow window(access, "/nowhere/cards");
  window.show();
  QApplication::processEvents();
  auto* search = window.findChild<QLineEdit*>("journalSearch");
  bool tower = false;
  for (auto _ : state) {
    // One letter more or less, as typing and correcting gives: the list and the sheet answer each.
    search->setText((tower = !tower) ? "tower" : "towe");
    window.List()->repaint();
    if (window.List()->model()->rowCount() == 0) state.SkipWithError("nothing found");
  }
}

BENCHMARK(JournalWindowOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchAnswers)->Unit(benchmark::kMillisecond);

}  // namespace
