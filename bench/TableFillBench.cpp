#include <benchmark/benchmark.h>

#include "QelIAnnFactory.h"
#include "bench/CreateAndDraw.h"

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

/// A table made from strings and drawn for the first time; items are its cells.
void TableFillAndLayout(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range());
  const QelListValQelUnicodeString strings = ShortStrings(rows);
  MeasureInNewDocuments(state, rows * kColumns, [&](DraftingDocument&, const QelIView_var& view) {
    const double position[] = {20, 280};
    QelHandle<QelIDftTable> table;
    QelIAnnFactory_var(view)->DuplicateTable(position, rows, kColumns, strings, table);
    if (const QelI2DGeoVisu_var visu = table) benchmark::DoNotOptimize(visu->GiveRep());
  });
}
BENCHMARK(TableFillAndLayout)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
