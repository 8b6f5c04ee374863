/*
 * Times a series of edits on a table that has already been drawn, with a drawing after each edit.
 * The table is made afresh for each iteration while the timer is paused, since the edits change it
 * for good. The inner block ends before the timer resumes, which keeps the destruction of the
 * document out of the result as well.
 */
#include <benchmark/benchmark.h>

#include "QelIAnnFactory.h"
#include "QelIDrwTableModel.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

constexpr int kColumns = 10;

void Draw(const QelI2DGeoVisu_var& visu) { benchmark::DoNotOptimize(visu->GiveRep()); }

/// On a drawn table: a row inserted in the middle, a block of 2 x 2 merged, the first row moved
/// to the end and the inserted row removed, each drawn.
void TableEdit(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range());
  QelListValQelUnicodeString strings;
  strings.Items().reserve(static_cast<std::size_t>(rows) * kColumns);
  for (int cell = 0; cell < rows * kColumns; ++cell) {
    strings.Append(QelUnicodeString::FromNumber(cell % 1000));
  }
  const double position[] = {20, 280};
  const int middle = rows / 2;
  for (auto _ : state) {
    state.PauseTiming();
    {
      DraftingDocument document;
      const QelIAnnFactory_var factory = document.AddView();
      QelHandle<QelIDftTable> table;
      factory->DuplicateTable(position, rows, kColumns, strings, table);
      const QelI2DGeoVisu_var visu = table;
      const QelIDrwTableModel_var model = table;
      if (!visu || !model) {
        state.SkipWithError("no table");
        break;
      }
      Draw(visu);
      state.ResumeTiming();
      table->InsertRows(nullptr, middle, 1);
      Draw(visu);
      table->MergeCells(middle + 2, 2, 2, 2);
      Draw(visu);
      // The table has one row more since the insertion, so rows + 1 is its last row.
      model->MoveRow(1, rows + 1);
      Draw(visu);
      // Moving row 1 to the end lowered the index of the rows after it by one: with 1,000 rows,
      // what stood at 500 is now at 499.
      table->RemoveRow(middle - 1);
      Draw(visu);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range() * kColumns);
}
BENCHMARK(TableEdit)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
