#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "QelDrwTableServices.h"
#include "bench/CreateAndDraw.h"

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

/// The bill at `path` inserted into `view` from the top of its sheet, 40 rows a piece.
void InsertBill(const std::filesystem::path& path, const QelIView_var& view) {
  BOMData block;
  block.fileName = path.string();
  block.view = view;
  block.dataOnly = 1;
  block.positionChecks = 1;
  block.fixedRowsPerPiece = 1;
  block.rowsPerPiece = 40;
  block.initialPosition[0] = block.currentPosition[0] = 20;
  block.initialPosition[1] = block.currentPosition[1] = 280;
  benchmark::DoNotOptimize(QelDrwTableServices::InsertBOM(block));
}

/// A separated-values bill inserted over as many sheets as it needs; items are its lines.
void BomInsert(benchmark::State& state) {
  const auto rows = static_cast<int>(state.range());
  const std::filesystem::path path = WriteBill(rows);
  MeasureInNewDocuments(state, rows, [&path](DraftingDocument&, const QelIView_var& view) {
    InsertBill(path, view);
  });
  std::filesystem::remove(path);
}
BENCHMARK(BomInsert)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
