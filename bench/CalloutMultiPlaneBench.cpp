#include <benchmark/benchmark.h>

#include "QelIAnnFactory.h"

#include "host/DraftingDocument.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

/// A stepped cut in the plane of the view, up and across by turns.
QelList<QelMathPoint2D> Staircase(int vertices) {
  QelList<QelMathPoint2D> points;
  for (int i = 0; i < vertices; ++i) points.Append({(i + 1) / 2 * 4.0, i / 2 * 3.0});
  return points;
}

/// Builds a multi-plane section callout of a profile with that many vertices, and draws it.
void CalloutMultiPlaneBuild(benchmark::State& state) {
  const auto vertices = static_cast<int>(state.range());
  DraftingDocument document;
  const QelIView_var view = document.AddView();
  const QelIView_var section = document.AddView({.position = {300, 150}});
  view->SetViewType(QelViewType::Front);
  const QelIDrwCalloutSpecEditor_var editor = section;
  editor->SetCalloutName(QelUnicodeString("B"));
  editor->SetCuttingProfile({}, Staircase(vertices));
  QelIAnnCallout_var callout;
  QelIAnnFactory_var(view)->CreateMultiPlaneSectionCallout(section.Get(), callout);
  const QelISpecObject_var feature = callout;
  const QelI2DGeoVisu_var visu = callout;
  if (!feature || !visu) {
    state.SkipWithError("no callout");
    return;
  }
  for (auto _ : state) {
    feature->SetUpToDate(false);
    feature->Update();
    benchmark::DoNotOptimize(visu->GiveRep());
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(CalloutMultiPlaneBuild)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
