/*
 * Measures creating fully filled welding symbols and asking for their drawing, in runs of 1,000
 * and of 100,000. The number from MeasureCreateAndDraw decides the place on the grid. Welds,
 * contours, texts and the added leader are set before GiveRep, so the drawing covers them.
 */
#include <benchmark/benchmark.h>

#include "QelIAnnFactory.h"
#include "bench/CreateAndDraw.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelSymbolType.h"

namespace {

constexpr int kColumns = 200;
constexpr double kPitch = 60;
constexpr int kTexts = 15;
constexpr const char* kWelds[] = {"Fillet", "VGroove", "Square"};

/// A welding symbol with three welds on each side, its fifteen texts and two leaders, drawn.
QelIDftWelding_var AddDrawnWelding(QelIAnnFactory& factory, int number) {
  // Integer division comes before the pitch: number 201 gives column 1 of row 1, at (60, 60).
  const double x = number % kColumns * kPitch, y = number / kColumns * kPitch;
  const double position[] = {x, y};
  QelIDftWelding_var welding;
  factory.CreateDftWelding(position, welding.Out(), nullptr, nullptr);
  if (!welding) return welding;
  for (const int side : {1, 2}) {
    for (int weld = 1; weld <= 3; ++weld) {
      // Sides and weld positions count from 1, hence the shift into the array: position 1 is a
      // fillet on both sides.
      welding->SetSymbolName(QelUnicodeString(kWelds[weld - 1]), side, weld);
      welding->SetContourName(QelUnicodeString("Flat"), side, weld);
    }
  }
  for (int text = 1; text <= kTexts; ++text) {
    QelIDftTextRange_var range;
    // Each text shows its own number, so the strings differ within a symbol. A range that is
    // refused leaves that text as it was.
    if (QelSucceeded(welding->GetTextRange(text, range.Out()))) {
      range->SetString(std::to_wstring(text).c_str());
    }
  }
  const QelIDftElementWithLeader_var withLeader = welding;
  const double tip[] = {x - 10, y - 10};
  QelIDftLeader_var added;
  if (withLeader) withLeader->AddLeader(0, tip, added.Out(), QelSymbolType::Automatic);
  if (const QelI2DGeoVisu_var visu = welding) benchmark::DoNotOptimize(visu->GiveRep());
  return welding;
}

void WeldingCreateAndDraw(benchmark::State& state) {
  MeasureCreateAndDraw(state, [](const QelIView_var& view, int number) {
    AddDrawnWelding(*QelIAnnFactory_var(view), number);
  });
}
BENCHMARK(WeldingCreateAndDraw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
