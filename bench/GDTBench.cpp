/*
 * Measures tolerance frames in two ways. GDTFrameBuild creates a two-row frame with its leaders
 * and draws it, for many frames on a grid, while GDTFrameRows fills one frame beforehand and times
 * nothing but the repeated building of its drawing. Both go through NewFrame for the empty frame
 * and AddRow for its contents, so a change to either helper shifts both results.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "QelIAnnFactory.h"
#include "bench/CreateAndDraw.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/drafting/QelIView.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelSymbolType.h"

namespace {

constexpr int kPosition = 10, kFlatness = 2;

/// A frame from the view's factory, with a leader to `tip` or none.
QelIDftGDT_var NewFrame(const QelIView_var& view, QelMathPoint2D position,
                        std::optional<QelMathPoint2D> tip = {}) {
  constexpr int kStandardSymbol = -1, kNoLeader = -2;
  const double at[] = {position.x, position.y};
  // Without a tip the end falls back to the frame's own position, so the factory still gets valid
  // coordinates. The first argument, not the point, tells it that no leader is wanted.
  const QelMathPoint2D end = tip.value_or(position);
  const double point[] = {end.x, end.y};
  QelIDftGDT_var frame;
  QelIDftLeader_var leader;
  QelIAnnFactory_var(view)->CreateDftGDT(tip ? kStandardSymbol : kNoLeader, point, at, leader.Out(),
                                         frame.Out());
  return frame;
}

// Rows count from 1 and boxes from 0. AddRow opens the row and hands back the range of box 0, so
// it has to come before the InsertBox calls for boxes 1 and up. With three texts that is one
// AddRow and two InsertBox calls.
void AddRow(QelIDftGDT& frame, int row, int type, const std::vector<const wchar_t*>& texts) {
  frame.SetToleranceType(row, type);
  for (int box = 0; box < static_cast<int>(texts.size()); ++box) {
    QelIDftTextRange_var range;
    if (box == 0) {
      frame.AddRow(row, range.Out());
    } else {
      frame.InsertBox(row, box, range.Out());
    }
    if (range) range->SetString(texts[static_cast<std::size_t>(box)]);
  }
}

/// A frame of two rows with datum references, as on the sample sheet, with three leaders.
QelIDftGDT_var NewCompositeFrame(const QelIView_var& view, int number) {
  constexpr int kColumns = 300;
  constexpr double kPitch = 60;
  const QelMathPoint2D at{number % kColumns * kPitch, number / kColumns * kPitch};
  QelIDftGDT_var frame = NewFrame(view, at, at + QelMathVector2D{-30, -30});
  AddRow(*frame, 1, kPosition, {L"\u23000.2\u24C2", L"A\u24C2", L"B\u24C1"});
  AddRow(*frame, 2, kPosition, {L"\u23000.05\u24C2", L"A"});
  QelIDftTextRange_var upper;
  // Row 0 is not one of the rows added above; it addresses the text over the frame.
  frame->GetTextRange(0, 0, upper.Out());
  if (upper) upper->SetString(L"4X");
  const QelIDftElementWithLeader_var leaders = frame;
  // NewFrame already made the first leader, so these two bring the total to three. For a frame at
  // (60, 0) their tips are (60, -30) and (80, -30).
  for (const double dx : {0.0, 20.0}) {
    const double tip[] = {at.x + dx, at.y - 30};
    QelIDftLeader_var leader;
    leaders->AddLeader(0, tip, leader.Out(), QelSymbolType::Automatic);
  }
  return frame;
}

void GDTFrameBuild(benchmark::State& state) {
  MeasureCreateAndDraw(state, [](const QelIView_var& view, int number) {
    const QelIDftGDT_var frame = NewCompositeFrame(view, number);
    benchmark::DoNotOptimize(QelI2DGeoVisu_var(frame)->GiveRep());
  });
}
BENCHMARK(GDTFrameBuild)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// One frame of that many rows of six boxes, laid out again and again; items are boxes.
void GDTFrameRows(benchmark::State& state) {
  constexpr int kBoxes = 6;
  const auto rows = static_cast<int>(state.range());
  DraftingDocument document;
  const QelIView_var view = document.AddView();
  const QelIDftGDT_var frame = NewFrame(view, {});
  for (int row = 1; row <= rows; ++row) {
    AddRow(*frame, row, row % 2 == 0 ? kFlatness : kPosition,
           {L"\u23000.2\u24C2", L"A", L"B", L"C\u24C2", L"D", L"E"});
  }
  const QelI2DGeoVisu_var visu = frame;
  // The frame was filled before the loop, so only the building of the drawing is timed. With 40
  // rows, one pass counts as 240 items.
  for (auto _ : state) benchmark::DoNotOptimize(visu->BuildRep());
  state.SetItemsProcessed(state.iterations() * rows * kBoxes);
}
BENCHMARK(GDTFrameRows)->Arg(1)->Arg(40);

}  // namespace
