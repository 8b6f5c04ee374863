/*
 * Serves as the annotation factory of a view by passing requests on to specialised factories. Such
 * a factory is built with this as its view, used for one call and destroyed at the end of the
 * statement, so nothing is remembered between requests. Most of the work here is putting arguments
 * in the order the target expects; a few methods also check pointers, convert a selection array or
 * query the created object for the interface wanted. Some short forms call a sibling method
 * instead, so a change to that sibling reaches them too.
 */
#include <span>

#include "QelAnnCalloutFactory.h"
#include "QelDftArrowFactory.h"
#include "QelDftBOMFactoryImpl.h"
#include "QelDftBalloonFactory.h"
#include "QelDftCoordDimensionFactory.h"
#include "QelDftDatumFactory.h"
#include "QelDftGDTFactory.h"
#include "QelDftRoughFactory.h"
#include "QelDftTableFactoryImpl.h"
#include "QelDftTextFactoryImpl.h"
#include "QelDftWeldingFactory.h"
#include "QelDrwTextAnnFactory.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelDrwEarlierFactories.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/visu/QelSymbolType.h"

namespace {

// Bounds the array form of CreateDrwDimension: a count of 4 gives an empty list, and the call
// returns null.
constexpr int kMaxSelections = 3;

/// The entries before the first that is no selection; none for a bad count or a null array.
QelListPtrQelAnnSelection LeadingSelections(QelBaseUnknown* const* entries, int count) {
  QelListPtrQelAnnSelection selections;
  if (!QEL_CHECK(count >= 1 && count <= kMaxSelections) || !QEL_CHECK_POINTER(entries)) return {};
  for (QelBaseUnknown* entry : std::span(entries, static_cast<std::size_t>(count))) {
    auto* selection = QelCast<QelAnnSelection>(entry);
    // Stopping early makes the list shorter than count, which is how the caller notices a foreign
    // entry: two selections followed by something else give a size of 2 against a count of 3.
    if (!selection) break;
    selections.Append(selection);
  }
  return selections;
}

// Hands the caller a reference of its own, to be released by the caller, since Detach gives up the
// handle's hold. With nothing created it fails and leaves *out alone; with an object that lacks
// the interface, *out becomes null and the answer is kQelNoInterface.
template <class I>
QelResult QueryInto(const QelBaseUnknown_var& created, I** out) {
  if (!created) return kQelFail;
  *out = QelHandle<I>(created).Detach();
  return *out ? kQelOk : kQelNoInterface;
}

}  // namespace

/// Hands each request to a factory of that kind, which is bound to the view for this one call.
class QelEViewAnnFactory : public virtual QelIAnnFactory {
  GLOSSMARK_CLASS(QelEViewAnnFactory, QelBaseUnknown);

 public:
  // The full form, which the shorter one below also ends in. It adds no checks, so the factory
  // receives null or empty arguments just as they came.
  QelIDrwDimDimension_var CreateDimension(QelDimType type, const QelBaseUnknown_var& representation,
                                          const QelBaseUnknown_var& first,
                                          const QelBaseUnknown_var& second, QelIProduct* product,
                                          int pointCount, const double* points, int options,
                                          const QelMathTransformation* transformation,
                                          QelISpecObject* feature) override {
    return QelDrwDimFactory(this).CreateDimension(type, representation, first, second, product,
                                                  pointCount, points, options, transformation,
                                                  feature);
  }

  // The single element goes in as the first one; the second element, the product and the feature
  // are passed as null.
  QelIDrwDimDimension_var CreateDimension(QelDimType type, const QelBaseUnknown_var& representation,
                                          const QelBaseUnknown_var& element, int pointCount,
                                          const double* points, int options,
                                          const QelMathTransformation* transformation) override {
    return CreateDimension(type, representation, element, nullptr, nullptr, pointCount, points,
                           options, transformation, nullptr);
  }

  // Here the definition carries the whole request, and the outcome comes back as a result code
  // with the dimension in the out parameter.
  QelResult CreateDimension(const QelDimensionDefinition* definition,
                            QelIDrwDimDimension** dimension) override {
    return QelDrwDimFactory(this).CreateDimension(definition, dimension);
  }

  QelIDrwDimDimension_var CreateDrwDimension(QelDimType type, QelBaseUnknown* const* selections,
                                             int count, const double* points,
                                             QelDimMeasuringMode measuring,
                                             QelDimRepresentationMode representation,
                                             const QelAnnDirection* direction, int sector,
                                             int options, bool associative) override {
    const QelListPtrQelAnnSelection list = LeadingSelections(selections, count);
    // All or nothing: an array with a bad count or a foreign entry creates no dimension, rather
    // than one on the leading selections alone.
    if (!QEL_CHECK(!list.IsEmpty() && list.Size() == count)) return nullptr;
    return CreateDrwDimension(type, list, points, measuring, representation, direction, sector,
                              options, associative);
  }

  // The size of the list is not tested here; the limit of kMaxSelections belongs to the array
  // form, which calls this one once its entries are converted.
  QelIDrwDimDimension_var CreateDrwDimension(QelDimType type,
                                             const QelListPtrQelAnnSelection& selections,
                                             const double* points, QelDimMeasuringMode measuring,
                                             QelDimRepresentationMode representation,
                                             const QelAnnDirection* direction, int sector,
                                             int options, bool associative) override {
    return QelDrwDimFactory(this).CreateDrwDimension(type, selections, points, measuring,
                                                     representation, direction, sector, options,
                                                     associative);
  }

  // The point comes before the element here and in the factory, unlike the call made by
  // CreateDftCoordDimension.
  QelResult CreateDrwCoordDimension(const double* point, QelBaseUnknown* element,
                                    const double* position, QelIDrwCoordDimension_var& dimension,
                                    bool inSpace) override {
    return QelDrwCoordDimensionFactory(this).CreateDrwCoordDimension(point, element, position,
                                                                     dimension, inSpace);
  }

  QelResult CreateAttachedText(QelIDrwText** text, QelBaseUnknown* model, QelBaseUnknown* element,
                               const double position[2]) override {
    return QelDrwTextAnnFactory(this).CreateAttachedText(text, model, element, position);
  }

  // The text is the return value, while the leader comes back through the pointer.
  QelIDrwText_var CreateTextWithLeader(QelSymbolType symbol, QelIDrwLeader** leader, double x,
                                       double y, const QelUnicodeString& string) override {
    return QelDrwTextAnnFactory(this).CreateTextWithLeader(symbol, leader, x, y, string);
  }

  // The model serves as the source of a copy: the request goes to CreateTextCopy, with the
  // features passed on as a pointer that is not tested here.
  QelIDrwText_var CreateTextFromModel(const QelBaseUnknown_var& model, const double position[2],
                                      const QelListValQelISpecObject_var* features) override {
    return QelDrwTextAnnFactory(this).CreateTextCopy(model, position, features);
  }

  // CreateDftTextFromString also creates its text through this method, so a change here shows in
  // both.
  QelIDrwText_var CreateTextAt(double x, double y, const QelUnicodeString& string) override {
    return QelDrwTextAnnFactory(this).CreateTextAt(x, y, string);
  }

  QelIDrwText_var CreateDefaultText() override {
    return QelDrwTextAnnFactory(this).CreateDefaultText();
  }

  // The view argument is separate from the view this factory is bound to: this binds the factory,
  // and the argument is passed on as its last parameter.
  QelIDrwSimpleText_var CreateFeatText(double x, double y, int anchor, double angle,
                                       int justification, const QelUnicodeString* string,
                                       const QelBaseUnknown_var& view) override {
    return QelDrwSimpleTextFactory(this).CreateFeatText(x, y, anchor, angle, justification, string,
                                                        view);
  }

  // Four doubles stand in a row, the tip first and then the balloon's own position. The compiler
  // cannot notice if the pairs are swapped, so the order has to be kept by hand.
  QelIDrwBalloon_var CreateBalloon(double tipX, double tipY, double x, double y,
                                   const QelUnicodeString& string) override {
    return QelDrwBalloonFactory(this).CreateBalloon(tipX, tipY, x, y, string);
  }

  QelIDrwDatumFeature_var CreateDatumFeature(double tipX, double tipY, double x, double y,
                                             const QelUnicodeString& label) override {
    return QelDrwDatumFeatureFactory(this).CreateDatumFeature(tipX, tipY, x, y, label);
  }

  // As with the datum feature, the tip comes before the position. The size and the reference are
  // both strings, so swapping them would compile too.
  QelIDrwDatumTarget_var CreateDatumTarget(double tipX, double tipY, double x, double y,
                                           const QelUnicodeString& size,
                                           const QelUnicodeString& reference,
                                           int diameter) override {
    return QelDrwDatumTargetFactory(this).CreateDatumTarget(tipX, tipY, x, y, size, reference,
                                                            diameter);
  }

  QelHandle<QelIDrwGDT> CreateGDT(double x, double y) override {
    return QelDrwGDTFactory(this).CreateGDT(x, y);
  }

  // Without coordinates, the choice of position is left to the factory.
  QelHandle<QelIDrwGDT> CreateGDT() override { return QelDrwGDTFactory(this).CreateGDT(); }

  // The texts come as a bare pointer with no count, so how many strings it must point to is
  // settled between the caller and the factory; nothing here can check it.
  QelIDrwRough_var CreateDrwRoughness(double x, double y, double angle,
                                      const QelUnicodeString* texts, int type, int lineMode,
                                      int layMode) override {
    return QelDrwRoughnessFactory(this).CreateDrwRoughness(x, y, angle, texts, type, lineMode,
                                                           layMode);
  }

  // The angle, type, line mode and lay mode are not given in this form, and the factory's own
  // overload settles them.
  QelIDrwRough_var CreateDrwRoughness(double x, double y, const QelUnicodeString* texts) override {
    return QelDrwRoughnessFactory(this).CreateDrwRoughness(x, y, texts);
  }

  // The tail comes before the head in this signature, the reverse of CreateDftArrow, and the named
  // members put each in its place. Only the head takes a symbol: with a tail at (0, 0) and a head
  // at (10, 0), headSymbol goes to (10, 0) and the other end gets None.
  QelResult CreateArrow(QelSymbolType headSymbol, const double tail[2], const double head[2],
                        QelIDftArrow** arrow, QelBaseUnknown* tailElement,
                        QelBaseUnknown* headElement) override {
    return QelDftArrowFactory(this).CreateArrow(
        {.head = {head, headSymbol, headElement}, .tail = {tail, QelSymbolType::None, tailElement}},
        arrow);
  }

  // Takes the head first, and a symbol for both ends. The two points have the same type, so a
  // caller that moves over from CreateArrow without swapping them gets a reversed arrow and no
  // compile error.
  QelResult CreateDftArrow(const double head[2], const double tail[2], QelIDftArrow** arrow,
                           QelSymbolType headSymbol, QelSymbolType tailSymbol,
                           QelBaseUnknown* headElement, QelBaseUnknown* tailElement) override {
    return QelDftArrowFactory(this).CreateArrow(
        {.head = {head, headSymbol, headElement}, .tail = {tail, tailSymbol, tailElement}}, arrow);
  }

  // Goes to the same text factory as CreateTextAt, and leaves the checks of position and text to
  // it.
  QelResult CreateDftText(const double position[2], QelIDftText** text) override {
    return QelDrwTextAnnFactory(this).CreateText(position, text);
  }

  QelResult CreateDimSystem(QelIDrwDimDimension* dimension,
                            const QelDimSystemDefinition& definition,
                            QelIDrwDimSystem** system) override {
    // The out pointer has to hold null on entry, since a reference already stored there would be
    // overwritten and never released.
    if (!system || *system) return kQelFail;
    const auto created = QelDrwDimSystemFactory(this).CreateDimSystem(dimension, definition);
    // Reduces the outcome to success or failure, so a system without the requested interface is
    // not told apart from one that was not created.
    return QelOkIf(QelSucceeded(QueryInto(created, system)));
  }

  QelResult CreateDftTextFromString(const double position[2], QelIDftText** text,
                                    const wchar_t* string) override {
    // The null tests come first because the next check reads through position. As in
    // CreateDimSystem, an out pointer already in use is refused.
    if (!position || !text || *text) return kQelFail;
    if (!QelAreAdmissible(position)) return kQelInvalidArg;
    // The handle from CreateTextAt is a temporary; the reference that QueryInto detaches is the
    // one the caller receives.
    return QueryInto(CreateTextAt(position[0], position[1], QelUnicodeString(string)), text);
  }

  QelResult InstantiateTextWithParameters(QelBaseUnknown* model, const double position[2],
                                          QelIUnknownList* objects,
                                          QelIUnknownList** texts) override {
    return QelDftTextFactoryImpl(this).InstantiateWithParameters(model, position, objects, texts);
  }

  QelResult CreateDftGDT(int symbol, const double point[2], const double position[2],
                         QelIDftLeader** leader, QelIDftGDT** frame) override {
    return QelDftGDTFactory(this).CreateGDT(symbol, point, position, leader, frame);
  }

  QelResult CreateDftWelding(const double position[2], QelIDftWelding** welding,
                             QelBaseUnknown* first, QelBaseUnknown* second) override {
    return QelDftWeldingFactory(this).CreateWelding(position, welding, first, second);
  }

  // Row heights and column widths come as pointers to float, where CreateTable takes one double
  // for each.
  QelResult InsertTableCells(QelBaseUnknown* table, int rows, int columns, QelIDftStringList* head,
                             QelIDftStringList* body, QelIUnknownList* parameters,
                             const float* rowHeight, const float* columnWidth) override {
    return QelDftTableFactoryImpl(this).InsertCells(table, rows, columns, head, body, parameters,
                                                    rowHeight, columnWidth);
  }

  // No source table is involved: the new table is made from the given strings, with the row and
  // column counts of the arguments.
  QelResult DuplicateTable(const double position[2], int rows, int columns,
                           const QelListValQelUnicodeString& strings,
                           QelIDftTable_var& table) override {
    return QelDftTableFactoryImpl(this).CreateTableFromStrings(position, rows, columns, strings,
                                                               table);
  }

  // The last parameter is unnamed and never read, so whatever a caller passes there has no effect.
  QelResult CreateTable(const double position[2], int rows, int columns, double rowHeight,
                        double columnWidth, QelIDftTable** table, QelBaseUnknown*) override {
    return QelDftTableFactoryImpl(this).CreateTable(position, rows, columns, rowHeight, columnWidth,
                                                    table);
  }

  // The content comes from the head strings and the parameters. Only a column count is passed, no
  // row count, and the trailing int is ignored.
  QelResult CreateTableFromTextLists(const double position[2], QelIDftStringList* head,
                                     QelIUnknownList* parameters, int columns, QelIDftTable** table,
                                     int) override {
    return QelDftTableFactoryImpl(this).CreateTableFromTextLists(position, head, parameters,
                                                                 columns, table);
  }

  // Differs from CreateTableFromTextLists in taking a list of body strings instead of parameters;
  // here too the trailing int is ignored.
  QelResult CreateTableFromLists(const double position[2], QelIDftStringList* head,
                                 QelIDftStringList* body, int columns, QelIDftTable** table,
                                 int) override {
    return QelDftTableFactoryImpl(this).CreateTableFromLists(position, head, body, columns, table);
  }

  QelResult CreateBOMTable(const double position[2], QelBaseUnknown* source,
                           QelHandle<QelIDftTable>& table) override {
    return QelDftBOMFactoryImpl(this).CreateBOMTable(position, source, table);
  }

  // The anchor precedes the position, as in the datum target and datum feature below; both are
  // arrays of two doubles, so a swap would go unnoticed.
  QelResult CreateDftBalloon(const double anchor[2], const double position[2],
                             const QelUnicodeString& string, QelIDftBalloon** balloon) override {
    return QelDftBalloonFactory(this).CreateBalloon(anchor, position, string, balloon);
  }

  QelResult CreateDftRough(const double position[2], QelIDftRough** rough) override {
    return QelDftRoughFactory(this).CreateRough(position, rough);
  }

  QelResult CreateBrokenAnnotation(QelIAEntity* entity, QelIDrwAnnBroken_var& broken) override {
    return QelDrwAnnBrokenFactory(this).CreateBrokenAnnotation(entity, broken);
  }

  // Has its own entry in the factory, apart from that for an entity, because the source is a
  // dimension interface.
  QelResult CreateBrokenAnnotationFromDimension(QelIDrwDimDimension* dimension,
                                                QelIDrwAnnBroken_var& broken) override {
    return QelDrwAnnBrokenFactory(this).CreateBrokenAnnotationFromDimension(dimension, broken);
  }

  /// The factory takes the element first.
  QelResult CreateDftCoordDimension(const double* point, QelBaseUnknown* element,
                                    const double position[2], bool inSpace,
                                    QelIDftCoordDimension** dimension) override {
    return QelDftCoordDimensionFactory(this).CreateCoordDimension(element, point, position, inSpace,
                                                                  dimension);
  }

  QelResult CreateDftDatumTarget(const double anchor[2], const double position[2],
                                 QelIDftDatumTarget** target) override {
    return QelDftDatumTargetFactory(this).CreateDatumTarget(anchor, position, target);
  }

  QelResult CreateDftDatumFeature(const double anchor[2], const double position[2],
                                  QelIDftDatumFeature** feature) override {
    return QelDftDatumFeatureFactory(this).CreateDatumFeature(anchor, position, feature);
  }

  // The constant given to the factory selects the kind of callout, and CreateCallout places it
  // with the two points. The constant and the method have to be chosen together in these four
  // methods.
  QelResult CreateSectionCallout(QelBaseUnknown* definition, const double first[2],
                                 const double second[2], QelIAnnCallout_var& callout) override {
    return QelAnnCalloutFactory(this, kSectionCalloutFactory)
        .CreateCallout(definition, first, second, callout);
  }

  // Takes no points, so it goes through CreateUnplacedCallout.
  QelResult CreateMultiPlaneSectionCallout(QelBaseUnknown* definition,
                                           QelIAnnCallout_var& callout) override {
    return QelAnnCalloutFactory(this, kMultiPlaneSectionCalloutFactory)
        .CreateUnplacedCallout(definition, callout);
  }

  // Uses a constant of its own, not that of the placed projection callout, along with the method
  // that needs no points.
  QelResult CreateUnplacedProjectionCallout(QelBaseUnknown* definition,
                                            QelIAnnCallout_var& callout) override {
    return QelAnnCalloutFactory(this, kUnplacedProjectionCalloutFactory)
        .CreateUnplacedCallout(definition, callout);
  }

  // Same call as for a section callout; only the constant makes it a projection.
  QelResult CreateProjectionCallout(QelBaseUnknown* definition, const double first[2],
                                    const double second[2], QelIAnnCallout_var& callout) override {
    return QelAnnCalloutFactory(this, kProjectionCalloutFactory)
        .CreateCallout(definition, first, second, callout);
  }
};

// Binds the class to the types in kQelViewTypes, so this stands for the view when it is handed to
// the factories.
QEL_BIND_BOA(kQelViewTypes, QelIAnnFactory, QelEViewAnnFactory);
