// The journal with 10,000 readings: the newest page the journal window shows first, a search typed
// by a card's name, the filter by card, and a search that finds nothing (every row looked at).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "deck/card_catalogue.h"
#include "journal/journal.h"

namespace {

constexpr int kReadings = 10000;

journal::Journal& Filled() {
  // Built once, on the first call, and shared by every benchmark in the process. Any failure while
  // filling aborts, so no timing ever runs on a half-filled journal.
  static std::shared_ptr<journal::Journal> journal = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "vv-journal-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    auto opened = journal::Journal::Open(std::filesystem::path(folder) / "journal.sqlite3");
    if (!opened.ok()) std::abort();
    for (int n = 0; n < kReadings; ++n) {
      // Odd n are Celtic Cross readings of ten cards and even n three-card readings, so half the
      // rows carry ten card names.
      journal::Reading reading{journal::NewId(), "", n % 2 ? "The Celtic Cross" : "Three Cards", n % 8, {}, "", ""};
      char when[40];
      // For n = 4321: year 20 + 1 = 21, month 1 + 14 % 12 = 3, day 1 + 432 % 28 = 13, hour 4321 %
      // 24 = 1, minute 4321 % 60 = 1, giving "2021-03-13T01:01:00Z".
      std::snprintf(when, sizeof when, "20%02d-%02d-%02dT%02d:%02d:00Z", 20 + n / 4000, 1 + n / 300 % 12,
                    1 + n / 10 % 28, n % 24, n % 60);
      reading.when = when;
      const int cards = n % 2 ? 10 : 3;
      // Card names step by 7 per reading and 31 per position, wrapped at kCardCount. A card is
      // reversed when n + p is even.
      for (int p = 1; p <= cards; ++p)
        reading.cards.push_back({p, "Position " + std::to_string(p),
                                 std::string(deck::CardName((n * 7 + p * 31) % deck::kCardCount)), (n + p) % 2 == 0,
                                 false});
      // The notes add n % 5 times 200 letters, from none up to 800.
      reading.notes = "What came of it: " + std::string(static_cast<std::size_t>(n % 5) * 200, 'w');
      if (!opened.value->Restore(reading).ok()) std::abort();
    }
    std::filesystem::remove_all(folder);  // the open file lives on until the program ends
    return opened.value;
  }();
  return *journal;
}

void Run(benchmark::State& state, const journal::Query& query) {
  journal::Journal& journal = Filled();
  for (auto _ : state) {
    auto listed = journal.List(query);
    // Every query but the "zzz" search must fill a page of 50. That search matches nothing, so
    // only its success is checked.
    if (!listed.ok() || (query.text != "zzz" && listed.value.size() != 50u)) state.SkipWithError("wrong answer");
    benchmark::DoNotOptimize(listed);
  }
}

void NewestFifty(benchmark::State& state) { Run(state, {}); }
// The first field is the query's text, the word searched for; the second, used in FilterByCard,
// names one card.
void SearchByCardName(benchmark::State& state) { Run(state, {"tower", "", 50, 0}); }
void FilterByCard(benchmark::State& state) { Run(state, {"", "THE TOWER", 50, 0}); }
void SearchFindingNothing(benchmark::State& state) { Run(state, {"zzz", "", 50, 0}); }

BENCHMARK(NewestFifty)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchByCardName)->Unit(benchmark::kMillisecond);
BENCHMARK(FilterByCard)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchFindingNothing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
