// How long a table reset takes, deck-order draw included, with the real random source.
#include <benchmark/benchmark.h>

#include "platform/system_random.h"
#include "support/fake_platform.h"

namespace {

void TableReset(benchmark::State& state) {
  testing_support::FormFixture fixture;
  platform::SystemRandom random;
  table::frmReading form({fixture.display, fixture.display, fixture.shortcut, fixture.pictures, random, fixture.clock,
                          fixture.settings, "/opt/vv"});
  form.Load();
  for (auto _ : state) {
    form.ResetTable();
    benchmark::DoNotOptimize(form.Cards[77].DeckCard);
  }
}
BENCHMARK(TableReset)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
