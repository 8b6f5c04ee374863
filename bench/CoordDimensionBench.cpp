/*
 * Times coordinate dimensions tied to hole centres: first making and drawing the pairs, then
 * moving one centre at a time and bringing its dimension up to date. The second case builds all
 * its holes before the clock starts, so its two sizes show whether the cost of one move depends on
 * how many dimensions the view holds.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "QelIAnnFactory.h"
#include "bench/CreateAndDraw.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

struct Hole {
  QelIDrwGeometry_var centre;
  QelIDftCoordDimension_var dimension;
};

/// The centre of a hole, as a point of the view's geometry, and its dimension.
Hole DimensionHole(const QelIView_var& view, int number) {
  constexpr int kColumns = 100;
  constexpr double kPitch = 20;
  // Number 250 falls in column 50 of row 2: centre (1000, 40), dimension position (1008, 46).
  const double point[] = {number % kColumns * kPitch, number / kColumns * kPitch};
  const double position[] = {point[0] + 8, point[1] + 6};
  Hole hole{AddPoint(view, {point[0], point[1]}), nullptr};
  QelIAnnFactory_var(view)->CreateDftCoordDimension(point, hole.centre.Get(), position, false,
                                                    hole.dimension.Out());
  return hole;
}

std::vector<Hole> DimensionHoles(const QelIView_var& view, int count) {
  std::vector<Hole> holes;
  for (int number = 0; number < count; ++number) holes.push_back(DimensionHole(view, number));
  return holes;
}

/// A hole's centre and its dimension, made and drawn.
void CoordDimensionCreateAndDraw(benchmark::State& state) {
  MeasureCreateAndDraw(state, [](const QelIView_var& view, int number) {
    const Hole hole = DimensionHole(view, number);
    if (const QelI2DGeoVisu_var visu = hole.dimension) benchmark::DoNotOptimize(visu->GiveRep());
  });
}
BENCHMARK(CoordDimensionCreateAndDraw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One hole moves; its dimension follows and is read. No other dimension is looked at.
void CoordDimensionFollow(benchmark::State& state) {
  DraftingDocument document;
  const std::vector<Hole> holes =
      DimensionHoles(document.AddView(), static_cast<int>(state.range()));
  std::size_t next = 0;
  double shift = 1;
  for (auto _ : state) {
    const Hole& hole = holes[next];
    // The stride shares no factor with 1,000 or 10,000, so every hole is visited once before any
    // comes up again. With 10,000 holes the order begins 0, 7919, 5838. Another size needs the
    // same property.
    next = (next + 7919) % holes.size();
    const QelDrwShape shape = hole.centre->GetShape();
    // The sign flips every round, -1 then 1, and the shift is added to the centre's current
    // origin, so the dimension always has a change to follow.
    hole.centre->SetShape(QelDrwShape::Point(shape.origin + QelMathVector2D{shift = -shift, 0}));
    QelISpecObject_var(hole.dimension)->Update();
    QelUnicodeString text;
    QelIDrwText_var(hole.dimension)->GetString(text, 0, 0);
    benchmark::DoNotOptimize(text);
  }
  // One item per round, whatever the number of holes, since one is moved.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CoordDimensionFollow)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
