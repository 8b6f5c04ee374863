#include <benchmark/benchmark.h>
#include <malloc.h>

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

/// An indicator with its leader and one text, drawn.
void AddDrawnIndicator(QelIAnnIndicatorEdgeFactory& factory, int number) {
  constexpr int kColumns = 300;
  constexpr double kPitch = 25;
  const double position[] = {number % kColumns * kPitch, number / kColumns * kPitch};
  QelIAnnIndicatorEdge_var edge;
  factory.CreateIndicatorEdge(position, edge, nullptr, nullptr);
  QelIDftTextRange_var text;
  if (!edge || QelFailed(edge->GetTextRange(1, text)) || !text) return;
  text->SetString(number % 2 == 0 ? L"-0.3" : L"+0.5");
  if (const QelIDrwAnnotationComponent_var component = edge) component->Build();
  if (const QelI2DGeoVisu_var visu = edge) benchmark::DoNotOptimize(visu->GiveRep());
}

void FillWithIndicators(const QelIView_var& view, int count) {
  const QelIAnnIndicatorEdgeFactory_var factory = view;
  for (int number = 0; number < count; ++number) AddDrawnIndicator(*factory, number);
}

double BytesPerIndicator(int count) {
  DraftingDocument document;
  const QelIView_var view = document.AddView();
  const auto before = static_cast<double>(mallinfo2().uordblks);
  FillWithIndicators(view, count);
  return (static_cast<double>(mallinfo2().uordblks) - before) / count;
}

void EdgeIndicatorCreateAndDraw(benchmark::State& state) {
  const auto count = static_cast<int>(state.range());
  state.counters["bytes_per_indicator"] = BytesPerIndicator(count);
  for (auto _ : state) {
    state.PauseTiming();
    {
      DraftingDocument document;
      const QelIView_var view = document.AddView();
      state.ResumeTiming();
      FillWithIndicators(view, count);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(EdgeIndicatorCreateAndDraw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
