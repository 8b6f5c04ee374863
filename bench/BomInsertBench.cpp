#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "QelDrwTableServices.h"

#include "host/DraftingDocument.h"

namespace {

/// A bill of `rows` lines of three fields.
std::filesystem::path WriteBill(int rows) {
  const auto path =
      std::filesystem::temp_directory_path() / ("glossmark-bom-bench-" + std::to_string(rows));
  std::ofstream file(path, std::ios::binary);
  for (int row = 1; row <= rows; ++row) file << row << ",Part " << row << ",1\n";
  return path;
}

/// A separated-values bill inserted from the top of a sheet, 40 rows a piece.
void BomInsert(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range());
  const std::filesystem::path path = WriteBill(rows);
  for (auto _ : state) {
    state.PauseTiming();
    {
      DraftingDocument document;
      BOMData block;
      block.fileName = path.string();
      block.view = document.AddView();
      block.dataOnly = 1;
      block.positionChecks = 1;
      block.fixedRowsPerPiece = 1;
      block.rowsPerPiece = 40;
      block.initialPosition[0] = block.currentPosition[0] = 20;
      block.initialPosition[1] = block.currentPosition[1] = 280;
      state.ResumeTiming();
      benchmark::DoNotOptimize(QelDrwTableServices::InsertBOM(block));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(BomInsert)->Arg(500)->Arg(5'000)->Unit(benchmark::kMillisecond);

}  // namespace
