/*
 * Times section callouts in two ways: rescaling a view that already holds many, and making and
 * drawing them in new documents. In both, all the callouts of a view refer to the same section
 * view, which gets its name and a cutting plane before the first callout is created.
 */
#include <benchmark/benchmark.h>

#include "QelIAnnFactory.h"
#include "bench/CreateAndDraw.h"

#include "host/DraftingDocument.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

/// A front view with `count` section callouts of one section view, cut by planes side by side.
class CalloutSheet {
 public:
  explicit CalloutSheet(int count) {
    view_->SetViewType(QelViewType::Front);
    const QelIDrwCalloutSpecEditor_var cut = section_;
    cut->SetCalloutName(u"A");
    const QelIAnnFactory_var factory = view_;
    constexpr double kPitch = 2;
    for (int number = 0; number < count; ++number) {
      const double x = number * kPitch;
      // Moves the shared section's plane before each callout is made, so plane and line ends
      // agree: number 3 is cut at x = 6, from (6, -50) to (6, 50).
      cut->SetCuttingPlane({{x, 0, 0}, {0, 1, 0}, {0, 0, 1}});
      const double first[] = {x, -50};
      const double second[] = {x, 50};
      QelIAnnCallout_var callout;
      factory->CreateSectionCallout(section_.Get(), first, second, callout);
    }
  }

  QelIDftViewMakeUp_var MakeUp() const { return QelDftModelToolbox::FindMakeup(view_); }

 private:
  // Declared first because the two views are made from it; members are destroyed in reverse order,
  // so the handles go before the document.
  DraftingDocument document_;
  QelIView_var view_ = document_.AddView();
  QelIView_var section_ = document_.AddView();
};

/// One change of the view's scale, which measures every callout of the view again.
void CalloutScaleChange(benchmark::State& state) {
  const CalloutSheet sheet(static_cast<int>(state.range()));
  const QelIDftViewMakeUp_var makeUp = sheet.MakeUp();
  double scale = 1;
  for (auto _ : state) {
    // Gives 0.5 first, then 1 by turns, so no call repeats the scale of the call before; both
    // values are exact in a double, which makes the comparison reliable.
    scale = scale == 1 ? 0.5 : 1;
    makeUp->SetScale(scale);
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(CalloutScaleChange)->Arg(100)->Arg(5'000)->Unit(benchmark::kMillisecond);

/// Section callouts of one section view across a front view, each made and drawn.
void CalloutCreateAndDraw(benchmark::State& state) {
  const auto count = static_cast<int>(state.range());
  // Called directly, not through `MeasureCreateAndDraw`, because the section view is needed once
  // per document and not once per item. Its setup falls within the timed part.
  MeasureInNewDocuments(
      state, count, [count](DraftingDocument& document, const QelIView_var& view) {
        view->SetViewType(QelViewType::Front);
        const QelIView_var section = document.AddView();
        QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}});
        QelIDrwCalloutSpecEditor_var(section)->SetCalloutName(u"A");
        const QelIAnnFactory_var factory = view;
        constexpr int kColumns = 300;
        constexpr double kPitch = 5;
        for (int number = 0; number < count; ++number) {
          const double x = number % kColumns * kPitch, y = number / kColumns * kPitch;
          const double first[] = {x, y - 20}, second[] = {x, y + 20};
          QelIAnnCallout_var callout;
          factory->CreateSectionCallout(section.Get(), first, second, callout);
          if (const QelI2DGeoVisu_var visu = callout) benchmark::DoNotOptimize(visu->GiveRep());
        }
      });
}
BENCHMARK(CalloutCreateAndDraw)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
