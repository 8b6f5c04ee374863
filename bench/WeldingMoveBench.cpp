/*
 * Times the move of one welding symbol in a document that holds 1,000 of them, with or without
 * asking for its drawing afterwards. The symbols are made and drawn before the loop, so the loop
 * starts from finished drawings. After the loop BuildTime measures full builds of the same symbol,
 * and the result is reported as a counter to compare the move with.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "QelIAnnFactory.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelSymbolType.h"

namespace {

constexpr int kColumns = 100;
constexpr double kPitch = 60;
constexpr int kSymbols = 1'000;

/// Three welds a side, all 15 texts and two leaders, drawn.
QelIDftWelding_var AddDrawnWelding(QelIAnnFactory& factory, int number) {
  const double position[] = {number % kColumns * kPitch, number / kColumns * kPitch};
  QelIDftWelding_var welding;
  factory.CreateDftWelding(position, welding.Out(), nullptr, nullptr);
  if (!welding) return welding;
  constexpr int kWelds[] = {8, 2, 1};
  for (int side = 1; side <= 2; ++side) {
    for (int at = 1; at <= 3; ++at) welding->SetSymbol(kWelds[at - 1], side, at);
  }
  for (int text = 1; text <= 15; ++text) {
    QelIDftTextRange_var range;
    if (QelSucceeded(welding->GetTextRange(text, range.Out())) && range) {
      range->SetString(text == 3 ? L"GTAW" : L"5");
    }
  }
  const double tip[] = {position[0] - 10, position[1] - 10};
  QelIDftElementWithLeader_var(welding)->AddLeader(0, tip, nullptr, QelSymbolType::Automatic);
  // Update runs once the welds, texts and leader are set, and before the first drawing.
  QelISpecObject_var(welding)->Update();
  if (const QelI2DGeoVisu_var visu = welding) benchmark::DoNotOptimize(visu->GiveRep());
  return welding;
}

/// One full build and drawing of the symbol, in seconds.
double BuildTime(const QelIDftWelding_var& welding) {
  // The average over 20 builds evens out the jitter of a single one. The clock is a steady one, so
  // adjustments of the system time do not disturb the result.
  constexpr int kBuilds = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int build = 0; build < kBuilds; ++build) {
    QelISpecObject_var(welding)->Build();
    benchmark::DoNotOptimize(QelI2DGeoVisu_var(welding)->GiveRep());
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kBuilds;
}

/// A move of one symbol among 1,000, and its drawing, against a build of the same symbol.
void WeldingMove(benchmark::State& state) {
  DraftingDocument document;
  const QelIAnnFactory_var factory = document.AddView();
  QelIDftWelding_var moved;
  for (int number = 0; number < kSymbols; ++number) {
    QelIDftWelding_var welding = AddDrawnWelding(*factory, number);
    // Number 500 is kept, at column 0 of row 5, which is (0, 300). It has neighbours created both
    // before and after it.
    if (number == kSymbols / 2) moved = welding;
  }
  const QelIDrwAnnotation_var annotation = moved;
  const QelI2DGeoVisu_var visu = moved;
  // The sign flips after each move, so the symbol swaps between two places one unit apart and does
  // not drift away over many iterations.
  double step = 1;
  for (auto _ : state) {
    annotation->Move(step, 0);
    // The argument 0 times the move alone, and 1 adds the drawing that follows it.
    if (state.range(0)) benchmark::DoNotOptimize(visu->GiveRep());
    step = -step;
  }
  // Taken after the loop, so these builds do not count towards the iteration time. Seconds times
  // 1e6 gives microseconds.
  state.counters["build_us"] = BuildTime(moved) * 1e6;

  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WeldingMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
