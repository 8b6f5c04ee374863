/*
 * Measures creating datum annotations and asking for their drawing, in runs of 1,000 and of
 * 100,000. MeasureCreateAndDraw calls back with a view and a number, and that number alone settles
 * the kind of datum, its place on the grid and its text. DoNotOptimize keeps the drawing from
 * being dropped as an unused result.
 */
#include <benchmark/benchmark.h>

#include "QelIAnnFactory.h"
#include "bench/CreateAndDraw.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

/// Every other one a datum feature, else a datum target, each with its leader, and drawn.
void AddDrawnDatum(QelIAnnFactory& factory, int number) {
  constexpr int kColumns = 300;
  constexpr double kPitch = 25;
  // The integer remainder and quotient are taken before the pitch is applied: number 301 falls in
  // column 1 of row 1, at (25, 25).
  const double anchor[] = {number % kColumns * kPitch, number / kColumns * kPitch};
  const double position[] = {anchor[0] + 10, anchor[1] + 15};
  QelBaseUnknown_var datum;
  if (number % 2 == 0) {
    QelIDftDatumFeature_var feature;
    factory.CreateDftDatumFeature(anchor, position, feature.Out());
    if (feature) feature->SetLabel(QelUnicodeString("A"));
    datum = feature;
  } else {
    QelIDftDatumTarget_var target;
    factory.CreateDftDatumTarget(anchor, position, target.Out());
    if (target) {
      target->SetTargetSize(QelUnicodeString::FromNumber(number % 100));
      target->SetTargetReference(QelUnicodeString("A1"));
    }
    datum = target;
  }
  if (const QelI2DGeoVisu_var visu = datum) benchmark::DoNotOptimize(visu->GiveRep());
}

void DatumCreateAndDraw(benchmark::State& state) {
  MeasureCreateAndDraw(state, [](const QelIView_var& view, int number) {
    AddDrawnDatum(*QelIAnnFactory_var(view), number);
  });
}
BENCHMARK(DatumCreateAndDraw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
