#include <benchmark/benchmark.h>

#include <vector>

#include "QelIAnnFactory.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDrwText.h"

namespace {

struct Hole {
  QelIDrwGeometry_var centre;
  QelIDftCoordDimension_var dimension;
};

std::vector<Hole> DimensionHoles(const QelIView_var& view, int count) {
  constexpr int kColumns = 100;
  constexpr double kPitch = 20;
  const QelIAnnFactory_var factory = view;
  std::vector<Hole> holes;
  for (int number = 0; number < count; ++number) {
    const double point[] = {number % kColumns * kPitch, number / kColumns * kPitch};
    const double position[] = {point[0] + 8, point[1] + 6};
    Hole hole{AddPoint(view, {point[0], point[1]}), nullptr};
    factory->CreateDftCoordDimension(point, hole.centre.Get(), position, false,
                                     hole.dimension.Out());
    holes.push_back(hole);
  }
  return holes;
}

// One hole moves; its dimension follows and is read. No other dimension is looked at.
void CoordDimensionFollow(benchmark::State& state) {
  DraftingDocument document;
  const std::vector<Hole> holes =
      DimensionHoles(document.AddView(), static_cast<int>(state.range()));
  std::size_t next = 0;
  double shift = 1;
  for (auto _ : state) {
    const Hole& hole = holes[next];
    next = (next + 7919) % holes.size();
    const QelDrwShape shape = hole.centre->GetShape();
    hole.centre->SetShape(QelDrwShape::Point(shape.origin + QelMathVector2D{shift = -shift, 0}));
    QelISpecObject_var(hole.dimension)->Update();
    QelUnicodeString text;
    QelIDrwText_var(hole.dimension)->GetString(text, 0, 0);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CoordDimensionFollow)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
