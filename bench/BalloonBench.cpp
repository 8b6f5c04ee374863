/*
 * Times three operations on balloons: making and drawing many, deleting many in shuffled order,
 * and shifting a single one with a redraw after each shift. All three get their balloons from one
 * builder, which asks for the rep at once, so deletion and moving start from balloons that have
 * already been drawn.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "QelIAnnFactory.h"
#include "bench/CreateAndDraw.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

QelIDftBalloon_var NewDrawnBalloon(QelIAnnFactory& factory, int number) {
  constexpr int kColumns = 300;
  constexpr double kPitch = 25;
  // Lays the balloons out row by row; the division is done on integers before the pitch scales it.
  // Number 301 falls in column 1 of row 1: anchor (25, 25), position (35, 40), text "1".
  const double anchor[] = {number % kColumns * kPitch, number / kColumns * kPitch};
  const double position[] = {anchor[0] + 10, anchor[1] + 15};
  QelIDftBalloon_var balloon;
  factory.CreateDftBalloon(anchor, position, QelUnicodeString::FromNumber(number % 100),
                           balloon.Out());
  benchmark::DoNotOptimize(QelI2DGeoVisu_var(balloon)->GiveRep());
  return balloon;
}

std::vector<QelIDftBalloon_var> FillWithBalloons(const QelIView_var& view, int count) {
  const QelIAnnFactory_var factory = view;
  std::vector<QelIDftBalloon_var> balloons;
  for (int number = 0; number < count; ++number)
    balloons.push_back(NewDrawnBalloon(*factory, number));
  return balloons;
}

// Calls `prepare(view)` and then `measured(view)` in a new document, and times only the latter.
template <class Prepare, class Measured>
void MeasureInNewViews(benchmark::State& state, Prepare prepare, Measured measured) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      DraftingDocument document;
      const QelIView_var view = document.AddView();
      prepare(view);
      state.ResumeTiming();
      measured(view);
      // Must come before the closing brace, so that the document is destroyed while the clock is
      // stopped.
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}

void BalloonCreateAndDraw(benchmark::State& state) {
  MeasureCreateAndDraw(state, [](const QelIView_var& view, int number) {
    NewDrawnBalloon(*QelIAnnFactory_var(view), number);
  });
}
BENCHMARK(BalloonCreateAndDraw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BalloonDelete(benchmark::State& state) {
  // Default seeded, so each run deletes in the same shuffled order.
  std::mt19937 random;
  std::vector<QelIDftBalloon_var> balloons;
  MeasureInNewViews(
      state,
      [&](const QelIView_var& view) {
        balloons = FillWithBalloons(view, static_cast<int>(state.range()));
        std::ranges::shuffle(balloons, random);
      },
      [&](const QelIView_var&) {
        // Empties each slot as its balloon is deleted, so the vector keeps no handle into a
        // document about to be destroyed.
        for (QelIDftBalloon_var& balloon : balloons) QelDeleteFeature(std::exchange(balloon, {}));
      });
}
BENCHMARK(BalloonDelete)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BalloonMove(benchmark::State& state) {
  DraftingDocument document;
  const QelIDrwAnnotation_var balloon = FillWithBalloons(document.AddView(), 1).front();
  const QelI2DGeoVisu_var visu = balloon;
  double step = 5;
  for (auto _ : state) {
    // Passes -5, then 5, and so on, so each redraw follows a real change.
    balloon->Move(step = -step, 0);
    benchmark::DoNotOptimize(visu->GiveRep());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BalloonMove);

}  // namespace
