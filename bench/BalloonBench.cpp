#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "QelIAnnFactory.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

QelIDftBalloon_var NewDrawnBalloon(QelIAnnFactory& factory, int number) {
  constexpr int kColumns = 300;
  constexpr double kPitch = 25;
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

// Opening and closing the document is no part of the measure.
template <class Work>
void Measure(benchmark::State& state, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// The warm-up lets the large case reuse memory as the small one does.
void InSmallAndLargeView(benchmark::internal::Benchmark* cases) {
  cases->Arg(1'000)->Arg(100'000)->MinWarmUpTime(0.1)->UseManualTime()->Unit(
      benchmark::kMillisecond);
}

double BytesInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BalloonCreateAndDraw(benchmark::State& state) {
  const auto count = static_cast<int>(state.range());
  for (auto _ : state) {
    DraftingDocument document;
    const QelIView_var view = document.AddView();
    const double before = BytesInUse();
    Measure(state, [&] { FillWithBalloons(view, count); });
    state.counters["bytes_per_balloon"] = (BytesInUse() - before) / count;
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BalloonCreateAndDraw)->Apply(InSmallAndLargeView);

void BalloonDelete(benchmark::State& state) {
  const auto count = static_cast<int>(state.range());
  std::mt19937 random;
  for (auto _ : state) {
    DraftingDocument document;
    std::vector<QelIDftBalloon_var> balloons = FillWithBalloons(document.AddView(), count);
    std::ranges::shuffle(balloons, random);
    Measure(state, [&] {
      for (QelIDftBalloon_var& balloon : balloons) QelDeleteFeature(std::exchange(balloon, {}));
    });
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BalloonDelete)->Apply(InSmallAndLargeView);

void BalloonMove(benchmark::State& state) {
  DraftingDocument document;
  const QelIDrwAnnotation_var balloon = FillWithBalloons(document.AddView(), 1).front();
  const QelI2DGeoVisu_var visu = balloon;
  double step = 5;
  for (auto _ : state) {
    balloon->Move(step = -step, 0);
    benchmark::DoNotOptimize(visu->GiveRep());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BalloonMove);

}  // namespace
