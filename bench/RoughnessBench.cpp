/*
 * Measures roughness symbols in two ways, both starting from AddDrawnRough. RoughnessCreateAndDraw
 * times the making and first drawing of many symbols on a grid. RoughnessLeaderAnchors makes one
 * symbol, adds its leaders outside the timed loop, and then times the anchor query together with
 * the rebuilding of the drawing.
 */
#include <benchmark/benchmark.h>

#include "QelIAnnFactory.h"
#include "bench/CreateAndDraw.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelSymbolType.h"

namespace {

constexpr int kColumns = 300;
constexpr double kPitch = 30;

/// A roughness symbol with its requirements and production method, drawn.
QelIDftRough_var AddDrawnRough(QelIAnnFactory& factory, int number) {
  const double position[] = {number % kColumns * kPitch, number / kColumns * kPitch};
  QelIDftRough_var rough;
  factory.CreateDftRough(position, rough.Out());
  if (!rough) return rough;
  // Text numbers start at 1 and the array at 0, so text 3 meets the null entry and is left unset.
  const wchar_t* const texts[] = {L"Ra 3.2", L"Ra 1.6", nullptr, L"milled"};
  for (int text = 1; text <= 4; ++text) {
    QelIDftTextRange_var range;
    if (texts[text - 1] && QelSucceeded(rough->GetText(text, range.Out()))) {
      range->SetString(texts[text - 1]);
    }
  }
  if (const QelI2DGeoVisu_var visu = rough) benchmark::DoNotOptimize(visu->GiveRep());
  return rough;
}

void RoughnessCreateAndDraw(benchmark::State& state) {
  MeasureCreateAndDraw(state, [](const QelIView_var& view, int number) {
    AddDrawnRough(*QelIAnnFactory_var(view), number);
  });
}
BENCHMARK(RoughnessCreateAndDraw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// The anchors of a symbol with that many leaders, then its drawing; items are leaders.
void RoughnessLeaderAnchors(benchmark::State& state) {
  const auto leaders = static_cast<int>(state.range());
  DraftingDocument document;
  const QelIAnnFactory_var factory = document.AddView();
  const QelIDftRough_var rough = AddDrawnRough(*factory, 0);
  for (int leader = 0; leader < leaders; ++leader) {
    // Each leader gets a tip of its own, so no two coincide: leader 0 points to (-20, -10) and
    // leader 19 to (-39, -29).
    const double tip[] = {-20.0 - leader, -10.0 - leader};
    QelIDftLeader_var added;
    QelIDftElementWithLeader_var(rough)->AddLeader(0, tip, added.Out(), QelSymbolType::Automatic);
  }
  const QelIDrwEltWithLeader_var element = rough;
  const QelI2DGeoVisu_var visu = rough;
  for (auto _ : state) {
    // Both lists are made anew in each pass, so that points from earlier passes cannot pile up and
    // make later ones slower. Their construction is part of the measured time.
    QelList<QelMathPoint2D> points;
    QelRawCollint codes;
    element->GetLeaderAnchorPoints(points, codes);
    benchmark::DoNotOptimize(visu->BuildRep());
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(RoughnessLeaderAnchors)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
