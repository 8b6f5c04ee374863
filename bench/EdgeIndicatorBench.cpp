/*
 * Measures creating edge indicators, giving them a text, building them and asking for their
 * drawing, in runs of 1,000 and of 100,000. The number handed in by MeasureCreateAndDraw decides
 * the place on the grid and which of two strings is shown.
 */
#include <benchmark/benchmark.h>

#include "bench/CreateAndDraw.h"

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
  // An indicator without an edge or a first text leaves here, unbuilt and undrawn. The string is
  // set before Build and GiveRep, so both work on the final text.
  if (!edge || QelFailed(edge->GetTextRange(1, text)) || !text) return;
  text->SetString(number % 2 == 0 ? L"-0.3" : L"+0.5");
  if (const QelIDrwAnnotationComponent_var component = edge) component->Build();
  if (const QelI2DGeoVisu_var visu = edge) benchmark::DoNotOptimize(visu->GiveRep());
}

void EdgeIndicatorCreateAndDraw(benchmark::State& state) {
  MeasureCreateAndDraw(state, [](const QelIView_var& view, int number) {
    AddDrawnIndicator(*QelIAnnIndicatorEdgeFactory_var(view), number);
  });
}
BENCHMARK(EdgeIndicatorCreateAndDraw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
