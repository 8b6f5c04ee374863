/*
 * Serves the annotation interface of a view by passing each call on to the library's factory,
 * which the same object answers for. The public methods only adapt arguments: their order,
 * constants for what this interface does not offer, and string or handle types. Forward does the
 * common part: it obtains the library's interface, requires that there is one, and calls the given
 * member. Callouts take a detour through Placed or Unplaced, which convert the resulting handle.
 * The class keeps no state of its own.
 */
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/drafting/QelIView.h"

namespace {

/// The application's factory of a view, which leaves the work to the library's.
class ViewAnnotationFactory : public virtual QelIDftAnnotationFactory {
  QEL_CLASS(ViewAnnotationFactory, QelBaseUnknown);

 public:
  QelResult CreateDftText(const double position[2], const wchar_t* string,
                          QelIDftText** text) override {
    // The library wants the result before the string, the reverse of this interface.
    return Forward(&QelIAnnFactory::CreateDftTextFromString, position, text, string);
  }

  QelResult CreateDftArrow(const double head[2], const double tail[2],
                           QelIDftArrow** arrow) override {
    // This interface has no arguments for the symbols at the two ends, so both are left to the
    // style.
    return Forward(&QelIAnnFactory::CreateDftArrow, head, tail, arrow,
                   QelIAnnFactory::kSymbolOfStyle, QelIAnnFactory::kSymbolOfStyle, nullptr,
                   nullptr);
  }

  QelResult CreateDftBalloon(const double anchor[2], const double position[2],
                             const wchar_t* string, QelIDftBalloon** balloon) override {
    // The library takes its own string type here. The temporary lives until Forward has returned.
    return Forward(&QelIAnnFactory::CreateDftBalloon, anchor, position, QelUnicodeString(string),
                   balloon);
  }

  QelResult CreateDftRough(const double position[2], QelIDftRough** rough) override {
    return Forward(&QelIAnnFactory::CreateDftRough, position, rough);
  }

  QelResult CreateDftGDT(int symbol, const double point[2], const double position[2],
                         QelIDftLeader** leader, QelIDftGDT** frame) override {
    return Forward(&QelIAnnFactory::CreateDftGDT, symbol, point, position, leader, frame);
  }

  QelResult CreateDftWelding(const double position[2], QelBaseUnknown* first,
                             QelBaseUnknown* second, QelIDftWelding** welding) override {
    // The two elements trade places with the result: the library expects them last.
    return Forward(&QelIAnnFactory::CreateDftWelding, position, welding, first, second);
  }

  QelResult CreateDftCoordDimension(const double* point, QelBaseUnknown* element,
                                    const double position[2], bool inSpace,
                                    QelIDftCoordDimension** dimension) override {
    return Forward(&QelIAnnFactory::CreateDftCoordDimension, point, element, position, inSpace,
                   dimension);
  }

  QelResult CreateDftDatumTarget(const double anchor[2], const double position[2],
                                 QelIDftDatumTarget** target) override {
    return Forward(&QelIAnnFactory::CreateDftDatumTarget, anchor, position, target);
  }

  QelResult CreateDftDatumFeature(const double anchor[2], const double position[2],
                                  QelIDftDatumFeature** feature) override {
    return Forward(&QelIAnnFactory::CreateDftDatumFeature, anchor, position, feature);
  }

  QelResult CreateDftTable(const double position[2], int rows, int columns,
                           const QelListValQelUnicodeString& strings,
                           QelIDftTable** table) override {
    // The caller must pass the address of a null pointer. A pointer that already holds a table is
    // refused, since overwriting it would lose the reference.
    if (!table || *table) return kQelInvalidArg;
    // The library fills a handle, while this interface returns a plain pointer. Until Detach
    // passes the reference to the caller, the handle owns the table, so leaving early releases it
    // and `*table` stays null.
    QelIDftTable_var made;
    QEL_TRY(Forward(&QelIAnnFactory::DuplicateTable, position, rows, columns, strings, made));
    *table = made.Detach();
    return kQelOk;
  }

  QelResult CreateDftTableFromLists(const double position[2], QelIDftStringList* head,
                                    QelIUnknownList* parameters, int columns,
                                    QelIDftTable** table) override {
    return Forward(&QelIAnnFactory::CreateTableFromTextLists, position, head, parameters, columns,
                   table, 1);
  }

  QelResult CreateDftTableOfSize(const double position[2], int rows, int columns, double rowHeight,
                                 double columnWidth, QelBaseUnknown* textProperties,
                                 QelIDftTable** table) override {
    // The text properties move behind the result; the sizes keep their order.
    return Forward(&QelIAnnFactory::CreateTable, position, rows, columns, rowHeight, columnWidth,
                   table, textProperties);
  }

  QelResult CreateBOMTable(const double position[2], QelBaseUnknown* source,
                           QelIDftTable_var& table) override {
    // Both sides use the same handle type here, so the caller's handle goes straight through.
    return Forward(&QelIAnnFactory::CreateBOMTable, position, source, table);
  }

  QelResult RefillDftTable(QelBaseUnknown* table, int columns, QelIDftStringList* strings,
                           QelIUnknownList* parameters) override {
    // The library takes sizes by address. Both pointers lead to this one constant, which lives
    // only as long as this call.
    constexpr float kSizedByTexts = 0.0F;
    return Forward(&QelIAnnFactory::InsertTableCells, table, -1, columns, strings, nullptr,
                   parameters, &kSizedByTexts, &kSizedByTexts);
  }

  QelResult CreateDftSectionCallout(QelBaseUnknown* definition, const double first[2],
                                    const double second[2], QelBaseUnknown_var& callout) override {
    // Goes through Placed because the library's callout handle has another type than the caller's.
    return Placed(&QelIAnnFactory::CreateSectionCallout, definition, first, second, callout);
  }

  QelResult CreateDftMultiPlaneSectionCallout(QelBaseUnknown* definition,
                                              QelBaseUnknown_var& callout) override {
    return Unplaced(&QelIAnnFactory::CreateMultiPlaneSectionCallout, definition, callout);
  }

  QelResult CreateDftUnplacedProjectionCallout(QelBaseUnknown* definition,
                                               QelBaseUnknown_var& callout) override {
    return Unplaced(&QelIAnnFactory::CreateUnplacedProjectionCallout, definition, callout);
  }

  QelResult CreateDftProjectionCallout(QelBaseUnknown* definition, const double first[2],
                                       const double second[2],
                                       QelBaseUnknown_var& callout) override {
    return Placed(&QelIAnnFactory::CreateProjectionCallout, definition, first, second, callout);
  }

 private:
  // A view that is gone answers no factory of the library's.
  QelIAnnFactory_var Library() { return this; }

  // Two separate packs, so that the arguments need not have exactly the parameters' types. A plain
  // `nullptr`, for example, is deduced as its own type and becomes a pointer only in the call;
  // with a single pack the deduction would fail.
  template <class... P, class... A>
  QelResult Forward(QelResult (QelIAnnFactory::*create)(P...), A&&... arguments) {
    // The handle is held in a variable so that the interface stays referenced throughout the call.
    const QelIAnnFactory_var library = Library();
    QEL_REQUIRE_HANDLE(library);
    return (library.Get()->*create)(std::forward<A>(arguments)...);
  }

  using PlacedCallout = QelResult (QelIAnnFactory::*)(QelBaseUnknown*, const double[2],
                                                      const double[2], QelIAnnCallout_var&);
  using UnplacedCallout = QelResult (QelIAnnFactory::*)(QelBaseUnknown*, QelIAnnCallout_var&);

  QelResult Placed(PlacedCallout create, QelBaseUnknown* definition, const double first[2],
                   const double second[2], QelBaseUnknown_var& callout) {
    // A QelBaseUnknown_var cannot bind to a reference to QelIAnnCallout_var, hence the local
    // handle and the assignment after the call.
    QelIAnnCallout_var made;
    const QelResult result = Forward(create, definition, first, second, made);
    // Assigned whatever the result. After a failure that made nothing, the caller's handle is
    // empty and no longer refers to an earlier callout.
    callout = made;
    return result;
  }

  QelResult Unplaced(UnplacedCallout create, QelBaseUnknown* definition,
                     QelBaseUnknown_var& callout) {
    // The same conversion as in Placed, for the members that take no points.
    QelIAnnCallout_var made;
    const QelResult result = Forward(create, definition, made);
    callout = made;
    return result;
  }
};

}  // namespace

// The class is local to this file, so this binding is the way by which views come to offer it.
QEL_BIND(kQelViewTypes, QelIDftAnnotationFactory, ViewAnnotationFactory);
