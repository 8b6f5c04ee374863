#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "QelDrwCSVTableGenerator.h"
#include "QelIDrwTableModel.h"
#include "bench/CreateAndDraw.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftTable.h"

namespace {

constexpr int kColumns = 10;

/// A file of `rows` records of short fields, written once.
std::string FileOf(int rows) {
  const auto path =
      std::filesystem::temp_directory_path() / ("glossmark-bench-" + std::to_string(rows) + ".csv");
  std::ofstream file(path, std::ios::binary);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      file << (column ? "," : "") << (row * kColumns + column) % 1000;
    }
    file << "\n";
  }
  return path.string();
}

/// The drawn height of one imported row.
double RowHeight() {
  static const double height = [] {
    DraftingDocument document;
    QelIView_var view = document.AddView();
    QelDrwCSVTableGenerator::CreateTableFromCSVFile(view, {20, 280}, 0.0, FileOf(1), nullptr);
    QelRawColldouble heights;
    QelIDrwTableModel_var(view->GetDressUp()->ListAnnotations()[1])
        ->GetRowsDimensionsFromVisu(heights);
    return heights[1];
  }();
  return height;
}

/// A file imported into a new sheet, whole (range 1 = 0) or in pieces of 40 rows.
void CsvImport(benchmark::State& state) {
  // Above 10,000 cells the switch must let the file in.
  setenv("Qel_Table_Max_Cells_Number", "100000", 0);
  const auto rows = static_cast<int>(state.range(0));
  const double maxHeight = state.range(1) ? 40.5 * RowHeight() : 0.0;
  const std::string path = FileOf(rows);
  MeasureInNewDocuments(state, rows * kColumns, [&](DraftingDocument&, const QelIView_var& view) {
    QelIView_var into = view;
    if (QelDrwCSVTableGenerator::CreateTableFromCSVFile(into, {20, 280}, maxHeight, path,
                                                        nullptr) != kQelOk) {
      state.SkipWithError("the import failed");
    }
  });
}
BENCHMARK(CsvImport)
    ->Args({1'000, 0})
    ->Args({1'000, 1})
    ->Args({10'000, 0})
    ->Args({10'000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
