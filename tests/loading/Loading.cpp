// Loads the library at run time, as its real host does, from the path given as the only argument.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>

#include "QelIAnnCallout.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/drafting/QelDftStandard.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/feature/QelDocument.h"
#include "tests/loading/SharedLibrary.h"

namespace {

// Ends the program at the first claim that fails, as later steps rely on earlier ones. Leaving
// through exit destroys no local objects, so a loaded library is then not unloaded by its owner.
void Expect(bool holds, const char* claim) {
  std::printf("%s: %s\n", holds ? "ok" : "FAILED", claim);
  if (!holds) std::exit(EXIT_FAILURE);
}

/// A step of a set-up, which must succeed.
void Require(QelResult result, const char* step) {
  // Silent on success, so the output lists the claims about the library and not the steps that
  // lead to them.
  if (QelSucceeded(result)) return;
  std::printf("FAILED: %s\n", step);
  std::exit(EXIT_FAILURE);
}

/// A front view on the sheet of a drawing to the ISO standard, with a section view A beside it
/// whose cut, the plane x = 0, crosses the front view.
QelIView_var NewView(QelDocument& document, QelIView_var* section = nullptr) {
  const QelIDrwFactory_var factory = document.GetContainer();
  const QelIDrawing_var drawing =
      factory->CreateDrawing(QelMake<QelDftStandard>(DftStandardName_ISO));
  const QelISheet_var sheet = factory->CreateSheet(420, 297);
  Require(drawing->AddSheet(sheet), "the sheet joins the drawing");
  QelIView_var view = factory->CreateView(DfView);
  Require(sheet->AddView(view), "the front view joins the sheet");
  view->SetViewType(QelViewType::Front);
  // The section view is made on request, as the last check in main needs no more than a front
  // view.
  if (section) {
    *section = factory->CreateView(DfView);
    Require(sheet->AddView(*section), "the section view joins the sheet");
    const QelIDrwCalloutSpecEditor_var cut = *section;
    // An origin followed by the two axes that span the plane, here y and z.
    cut->SetCuttingPlane({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    Require(cut->SetCalloutName(u"A"), "the section view takes its name");
  }
  return view;
}

/// The place of a virtual operation in its class's table, by the common C++ ABI that both the
/// Linux and the MinGW builds follow: the pointer to a virtual member holds its byte offset + 1.
template <class Operation>
std::ptrdiff_t PlaceOf(Operation QelIAnnFactory::*operation) {
  // Mirrors the two words of a member pointer under this ABI. For a virtual member the first word
  // is odd: with pointers of 8 bytes, the operation in place 3 lies at byte 24 and is held as 25,
  // and (25 - 1) / 8 gives 3 back.
  struct {
    std::ptrdiff_t pointer, adjustment;
  } parts;
  // Stops the build under an ABI whose member pointers have another size, where the words could
  // not be read this way.
  static_assert(sizeof(operation) == sizeof(parts));
  // The language has no cast from a member pointer to integers, so the bytes are copied.
  std::memcpy(&parts, &operation, sizeof(parts));
  return (parts.pointer - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

using F = QelIAnnFactory;
// Names the exact type of a member pointer, which picks one overload where a name such as
// CreateGDT has several. An operation whose signature has changed then fails to compile instead of
// being looked up under the wrong one.
template <class Signature>
using Op = Signature F::*;

// The operations in the order the host calls them by.
const std::ptrdiff_t kPlaces[] = {
    PlaceOf(
        Op<QelIDrwDimDimension_var(QelDimType, const QelBaseUnknown_var&, const QelBaseUnknown_var&,
                                   const QelBaseUnknown_var&, QelIProduct*, int, const double*, int,
                                   const QelMathTransformation*, QelISpecObject*)>(
            &F::CreateDimension)),
    PlaceOf(
        Op<QelIDrwDimDimension_var(QelDimType, const QelBaseUnknown_var&, const QelBaseUnknown_var&,
                                   int, const double*, int, const QelMathTransformation*)>(
            &F::CreateDimension)),
    PlaceOf(
        Op<QelResult(const QelDimensionDefinition*, QelIDrwDimDimension**)>(&F::CreateDimension)),
    PlaceOf(Op<QelIDrwDimDimension_var(QelDimType, QelBaseUnknown* const*, int, const double*,
                                       QelDimMeasuringMode, QelDimRepresentationMode,
                                       const QelAnnDirection*, int, int, bool)>(
        &F::CreateDrwDimension)),
    PlaceOf(Op<QelIDrwDimDimension_var(QelDimType, const QelListPtrQelAnnSelection&, const double*,
                                       QelDimMeasuringMode, QelDimRepresentationMode,
                                       const QelAnnDirection*, int, int, bool)>(
        &F::CreateDrwDimension)),
    PlaceOf(&F::CreateDrwCoordDimension),
    PlaceOf(&F::CreateAttachedText),
    PlaceOf(&F::CreateTextWithLeader),
    PlaceOf(&F::CreateTextFromModel),
    PlaceOf(&F::CreateTextAt),
    PlaceOf(&F::CreateDefaultText),
    PlaceOf(&F::CreateFeatText),
    PlaceOf(&F::CreateBalloon),
    PlaceOf(&F::CreateDatumFeature),
    PlaceOf(&F::CreateDatumTarget),
    PlaceOf(Op<QelHandle<QelIDrwGDT>(double, double)>(&F::CreateGDT)),
    PlaceOf(Op<QelHandle<QelIDrwGDT>()>(&F::CreateGDT)),
    PlaceOf(Op<QelIDrwRough_var(double, double, double, const QelUnicodeString*, int, int, int)>(
        &F::CreateDrwRoughness)),
    PlaceOf(Op<QelIDrwRough_var(double, double, const QelUnicodeString*)>(&F::CreateDrwRoughness)),
    PlaceOf(&F::CreateArrow),
    PlaceOf(&F::CreateDftArrow),
    PlaceOf(&F::CreateDftRough),
    PlaceOf(&F::CreateDftText),
    PlaceOf(&F::CreateDimSystem),
    PlaceOf(&F::CreateDftTextFromString),
    PlaceOf(&F::InstantiateTextWithParameters),
    PlaceOf(&F::CreateDftGDT),
    PlaceOf(&F::CreateDftWelding),
    PlaceOf(&F::InsertTableCells),
    PlaceOf(&F::DuplicateTable),
    PlaceOf(&F::CreateTable),
    PlaceOf(&F::CreateTableFromTextLists),
    PlaceOf(&F::CreateTableFromLists),
    PlaceOf(&F::CreateBOMTable),
    PlaceOf(&F::CreateDftBalloon),
    PlaceOf(&F::CreateDftDatumTarget),
    PlaceOf(&F::CreateDftDatumFeature),
    PlaceOf(&F::CreateSectionCallout),
    PlaceOf(&F::CreateMultiPlaneSectionCallout),
    PlaceOf(&F::CreateUnplacedProjectionCallout),
    PlaceOf(&F::CreateProjectionCallout),
    PlaceOf(&F::CreateBrokenAnnotation),
    PlaceOf(&F::CreateBrokenAnnotationFromDimension),
    PlaceOf(&F::CreateDftCoordDimension),
};

// Compares each place with the one before it, so an operation inserted, removed or moved within
// the interface breaks the run: places 5, 6, 7 pass, while 5, 7 fail. The first place itself is
// not checked, which leaves room for whatever the base interfaces put ahead of it.
bool InDocumentedOrder() {
  for (std::size_t place = 1; place < std::size(kPlaces); ++place) {
    if (kPlaces[place] != kPlaces[place - 1] + 1) return false;
  }
  // Entries missing from either end of the list would still leave an unbroken run, so their number
  // is checked too.
  return std::size(kPlaces) == 44;
}

/// Makes one annotation of each kind through the factory, and tells whether all came.
bool MakesEveryKind(QelIAnnFactory& factory, QelBaseUnknown* section) {
  // Points on the sheet as pairs of x and y. The last two are the ends of the section line and lie
  // on x = 0, where the cutting plane of the section view crosses the front view.
  const double at[] = {50, 50}, tip[] = {20, 20}, below[] = {0, -50}, above[] = {0, 50};
  // These handles are local, so they let go of the annotations when the function returns, well
  // before the library is unloaded.
  QelIDftText_var text;
  QelIDftArrow_var arrow;
  QelIDftRough_var rough;
  QelIDftLeader_var leader;
  QelIDftGDT_var frame;
  QelIDftWelding_var welding;
  QelIDftTable_var table;
  QelIDftBalloon_var balloon;
  QelIDftDatumTarget_var target;
  QelIDftDatumFeature_var feature;
  QelIDftCoordDimension_var dimension;
  QelIAnnCallout_var callout;
  // Nothing is made while this list is built. Each entry captures the handles by reference and
  // fills its own when the loop calls it.
  const std::function<QelResult()> kinds[] = {
      [&] { return factory.CreateDftText(at, text.Out()); },
      [&] {
        return factory.CreateDftArrow(tip, at, arrow.Out(), QelSymbolType{}, QelSymbolType{},
                                      nullptr, nullptr);
      },
      [&] { return factory.CreateDftRough(at, rough.Out()); },
      [&] { return factory.CreateDftGDT(-1, tip, at, leader.Out(), frame.Out()); },
      [&] { return factory.CreateDftWelding(at, welding.Out(), nullptr, nullptr); },
      [&] { return factory.CreateTable(at, 2, 3, 10, 30, table.Out(), nullptr); },
      [&] { return factory.CreateDftBalloon(tip, at, QelUnicodeString("1"), balloon.Out()); },
      [&] { return factory.CreateDftDatumTarget(tip, at, target.Out()); },
      [&] { return factory.CreateDftDatumFeature(tip, at, feature.Out()); },
      [&] { return factory.CreateDftCoordDimension(tip, &factory, at, false, dimension.Out()); },
      [&] { return factory.CreateSectionCallout(section, below, above, callout); },
  };
  // Stops at the first failure. A successful result is not enough, however: the handles are tested
  // afterwards, so a call that reports success without delivering an object is caught as well.
  for (const auto& make : kinds) {
    if (QelFailed(make())) return false;
  }
  return text && arrow && rough && frame && welding && table && balloon && target && feature &&
         dimension && callout;
}

// The document is closed first, since the library's extensions live as long as their objects.
void UseLoadedLibrary(const char* path) {
  // The view has to exist before the library is loaded, so it and the document are declared ahead
  // of the library. Locals are destroyed in reverse order, which would unload the library first;
  // hence the explicit release at the end.
  const auto document = QelMake<QelDocument>();
  QelIView_var section;
  QelIView_var view = NewView(*document, &section);
  Expect(view && !QelAnswers<QelIAnnFactory>(view), "before loading, a view has no factory");

  const SharedLibrary library(path);
  Expect(library.IsLoaded(), "the library loads");
  // Loading must reach objects that exist already, not just those made later.
  Expect(QelAnswers<QelIAnnFactory>(view), "once it is loaded, the same view has one");
  Expect(InDocumentedOrder(), "its operations stand in their documented order");
  Expect(MakesEveryKind(*QelIAnnFactory_var(view), section.Get()), "it makes every kind");

  // The name is looked up as plain text and the address cast to the type given here, so nothing
  // but this line vouches for the signature.
  auto* create =
      library.Find<QelIAnnFactory*(QelBaseUnknown*)>("CreateBOAQelIAnnFactoryQelEViewAnnFactory");
  Expect(create, "the creator of the factory is exported");
  QelIAnnFactory_var created;
  *created.Out() = create(view.Get());
  // The creator must hand out the factory that the view already answers with, not a second one.
  Expect(created.Get() == QelIAnnFactory_var(view).Get(), "it gives the view's factory");
  // Looked up but not called.
  Expect(library.Find<void()>("QelDrwMigratePreCond"), "the migration precondition is exported");

  // The handles and the document must let go while the library is still loaded, because releasing
  // an extension runs code that lives in it. The library itself goes when the function returns.
  created.Reset();
  view.Reset();
  section.Reset();
  document->Close();
}

}  // namespace

// The number of arguments is checked before the path is read.
int main(int argc, char** argv) {
  Expect(argc == 2, "the path of the library is given");
  UseLoadedLibrary(argv[1]);
  // By now the function has returned and the library is unloaded, so a fresh view must be as it
  // was before loading: without a factory.
  const auto document = QelMake<QelDocument>();
  Expect(!QelAnswers<QelIAnnFactory>(NewView(*document)), "unloading takes the factory away");
}
