#include <benchmark/benchmark.h>

#include "QelIAnnFactory.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

constexpr int kColumns = 10;

/// Short strings, one a cell, row after row.
QelListValQelUnicodeString ShortStrings(int rows) {
  QelListValQelUnicodeString strings;
  strings.Items().reserve(static_cast<std::size_t>(rows) * kColumns);
  for (int cell = 0; cell < rows * kColumns; ++cell) {
    strings.Append(QelUnicodeString::FromNumber(cell % 1000));
  }
  return strings;
}

/// A table made from strings and drawn for the first time.
void TableFillAndLayout(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range());
  const QelListValQelUnicodeString strings = ShortStrings(rows);
  const double position[] = {20, 280};
  for (auto _ : state) {
    state.PauseTiming();
    {
      DraftingDocument document;
      const QelIAnnFactory_var factory = document.AddView();
      state.ResumeTiming();
      QelHandle<QelIDftTable> table;
      factory->DuplicateTable(position, rows, kColumns, strings, table);
      if (const QelI2DGeoVisu_var visu = table) benchmark::DoNotOptimize(visu->GiveRep());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range() * kColumns);
}
BENCHMARK(TableFillAndLayout)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
