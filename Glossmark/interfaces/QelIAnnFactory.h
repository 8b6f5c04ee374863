#pragma once

#include "Glossmark.h"
#include "QelIAnnCallout.h"

#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/feature/QelISpecObject.h"

class QelIDftArrow;
class QelIDftBalloon;
class QelIDftGDT;
class QelIDftLeader;
class QelIDftRough;
class QelIDftCoordDimension;
class QelIDftDatumFeature;
class QelIDftDatumTarget;
class QelIDftStringList;
class QelIDftTable;
class QelIDftText;
class QelIDftWelding;
class QelIDrwBalloon;
class QelIDrwGDT;
class QelIDrwLeader;
class QelIDrwSimpleText;
class QelIDrwText;
class QelIUnknownList;
enum class QelSymbolType : int;

/// Creates annotations in the view, detail or view in space that it is asked of.
///
/// Points are x and y in the coordinates of the view. An output must arrive empty and leaves with
/// one reference; a failure gives a negative code or an empty handle. The dimensions and the
/// `QelIDrw…` kinds other than the text are the platform's, and their arguments its business.
/// The host calls the operations by their place in this table, so their order is fixed.
class QelIAnnFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnFactory, QelBaseUnknown, "4D85EEEE-DA66-46FF-A6D9-9729BA9EC4D3");

 public:
  /// As a symbol of `CreateDftArrow`, leaves that end with the symbol of the style.
  static constexpr QelSymbolType kSymbolOfStyle{-999};

  virtual QelIDrwDimDimension_var CreateDimension(
      QelDimType type, const QelBaseUnknown_var& representation, const QelBaseUnknown_var& first,
      const QelBaseUnknown_var& second, QelIProduct* product, int pointCount, const double* points,
      int options, const QelMathTransformation* transformation, QelISpecObject* feature) = 0;
  virtual QelIDrwDimDimension_var CreateDimension(QelDimType type,
                                                  const QelBaseUnknown_var& representation,
                                                  const QelBaseUnknown_var& element, int pointCount,
                                                  const double* points, int options,
                                                  const QelMathTransformation* transformation) = 0;
  virtual QelResult CreateDimension(const QelDimensionDefinition* definition,
                                    QelIDrwDimDimension** dimension) = 0;
  /// From one, two or three objects, each a `QelAnnSelection`.
  virtual QelIDrwDimDimension_var CreateDrwDimension(
      QelDimType type, QelBaseUnknown* const* selections, int count, const double* points,
      QelDimMeasuringMode measuring, QelDimRepresentationMode representation,
      const QelAnnDirection* direction, int sector, int options, bool associative) = 0;
  virtual QelIDrwDimDimension_var CreateDrwDimension(
      QelDimType type, const QelListPtrQelAnnSelection& selections, const double* points,
      QelDimMeasuringMode measuring, QelDimRepresentationMode representation,
      const QelAnnDirection* direction, int sector, int options, bool associative) = 0;
  virtual QelResult CreateDrwCoordDimension(const double* point, QelBaseUnknown* element,
                                            const double* position,
                                            QelIDrwCoordDimension_var& dimension, bool inSpace) = 0;

  /// A copy of the text `model` whose links, and whose position or leader, are bound to `element`.
  /// `position` may be null.
  virtual QelResult CreateAttachedText(QelIDrwText** text, QelBaseUnknown* model,
                                       QelBaseUnknown* element, const double position[2]) = 0;
  /// The leader ends at the position too.
  virtual QelHandle<QelIDrwText> CreateTextWithLeader(QelSymbolType symbol, QelIDrwLeader** leader,
                                                      double x, double y,
                                                      const QelUnicodeString& string) = 0;
  /// With `features`, the links of the copy are bound to their namesakes among them. Both pointers
  /// may be null.
  virtual QelHandle<QelIDrwText> CreateTextFromModel(
      const QelBaseUnknown_var& model, const double position[2],
      const QelListValQelISpecObject_var* features) = 0;
  virtual QelHandle<QelIDrwText> CreateTextAt(double x, double y,
                                              const QelUnicodeString& string) = 0;
  virtual QelHandle<QelIDrwText> CreateDefaultText() = 0;

  virtual QelHandle<QelIDrwSimpleText> CreateFeatText(double x, double y, int anchor, double angle,
                                                      int justification,
                                                      const QelUnicodeString* string,
                                                      const QelBaseUnknown_var& view) = 0;
  /// A balloon of the earlier type; see `CreateDftBalloon`.
  virtual QelHandle<QelIDrwBalloon> CreateBalloon(double tipX, double tipY, double x, double y,
                                                  const QelUnicodeString& string) = 0;
  virtual QelIDrwDatumFeature_var CreateDatumFeature(double tipX, double tipY, double x, double y,
                                                     const QelUnicodeString& label) = 0;
  virtual QelIDrwDatumTarget_var CreateDatumTarget(double tipX, double tipY, double x, double y,
                                                   const QelUnicodeString& size,
                                                   const QelUnicodeString& reference,
                                                   int diameter) = 0;
  virtual QelHandle<QelIDrwGDT> CreateGDT(double x, double y) = 0;
  virtual QelHandle<QelIDrwGDT> CreateGDT() = 0;
  virtual QelIDrwRough_var CreateDrwRoughness(double x, double y, double angle,
                                              const QelUnicodeString* texts, int type, int lineMode,
                                              int layMode) = 0;
  virtual QelIDrwRough_var CreateDrwRoughness(double x, double y,
                                              const QelUnicodeString* texts) = 0;

  /// An arrow without a symbol at its tail. An element, which may be null, is followed by its end.
  virtual QelResult CreateArrow(QelSymbolType headSymbol, const double tail[2],
                                const double head[2], QelIDftArrow** arrow,
                                QelBaseUnknown* tailElement, QelBaseUnknown* headElement) = 0;
  virtual QelResult CreateDftArrow(const double head[2], const double tail[2], QelIDftArrow** arrow,
                                   QelSymbolType headSymbol, QelSymbolType tailSymbol,
                                   QelBaseUnknown* headElement, QelBaseUnknown* tailElement) = 0;
  /// A roughness symbol at `position`, without texts or leader.
  virtual QelResult CreateDftRough(const double position[2], QelIDftRough** rough) = 0;

  /// An empty text.
  virtual QelResult CreateDftText(const double position[2], QelIDftText** text) = 0;
  virtual QelResult CreateDimSystem(QelIDrwDimDimension* dimension,
                                    const QelDimSystemDefinition& definition,
                                    QelIDrwDimSystem** system) = 0;
  /// A null string counts as empty.
  virtual QelResult CreateDftTextFromString(const double position[2], QelIDftText** text,
                                            const wchar_t* string) = 0;
  /// Copies the text `model` once for each set of parameters of `objects` that match its links.
  virtual QelResult InstantiateTextWithParameters(QelBaseUnknown* model, const double position[2],
                                                  QelIUnknownList* objects,
                                                  QelIUnknownList** texts) = 0;

  /// A tolerance frame at `position` whose leader ends at `point`, with the end symbol `symbol`:
  /// -1 for the standard's, below -1 for no leader. The leader output stays empty without one.
  virtual QelResult CreateDftGDT(int symbol, const double point[2], const double position[2],
                                 QelIDftLeader** leader, QelIDftGDT** frame) = 0;
  /// A welding symbol at `position` whose one leader ends there, attached to `first`, or placed on
  /// `first` and `second`; either may be null.
  virtual QelResult CreateDftWelding(const double position[2], QelIDftWelding** welding,
                                     QelBaseUnknown* first, QelBaseUnknown* second) = 0;

  /// Gives an existing table new cells: rows -1 takes as many rows as the head rows and the body
  /// fill. Each list may be null; the body is the strings, else the parameters. The sizes are
  /// those of every row and column, 0 to size them by their texts.
  virtual QelResult InsertTableCells(QelBaseUnknown* table, int rows, int columns,
                                     QelIDftStringList* head, QelIDftStringList* body,
                                     QelIUnknownList* parameters, const float* rowHeight,
                                     const float* columnWidth) = 0;
  /// A table whose top-left corner stands at `position`, of rows x columns cells that show the
  /// strings, row after row; there must be as many strings as cells.
  virtual QelResult DuplicateTable(const double position[2], int rows, int columns,
                                   const QelListValQelUnicodeString& strings,
                                   QelHandle<QelIDftTable>& table) = 0;
  /// Empty cells, all of one height and one width. `textProperties` is not read.
  virtual QelResult CreateTable(const double position[2], int rows, int columns, double rowHeight,
                                double columnWidth, QelIDftTable** table,
                                QelBaseUnknown* textProperties) = 0;
  /// Cells that show the head strings, then the parameters, each run from a new row, sized by
  /// their texts. `mode` is not read.
  virtual QelResult CreateTableFromTextLists(const double position[2], QelIDftStringList* head,
                                             QelIUnknownList* parameters, int columns,
                                             QelIDftTable** table, int mode) = 0;
  /// The same with a body of strings.
  virtual QelResult CreateTableFromLists(const double position[2], QelIDftStringList* head,
                                         QelIDftStringList* body, int columns, QelIDftTable** table,
                                         int mode) = 0;
  /// The title row of the bill of material of `source`, whose top-left corner stands at
  /// `position`: one column a property, tied to the bill, which fills the item rows.
  virtual QelResult CreateBOMTable(const double position[2], QelBaseUnknown* source,
                                   QelHandle<QelIDftTable>& table) = 0;

  /// A balloon at `position` whose leader ends at `anchor`.
  virtual QelResult CreateDftBalloon(const double anchor[2], const double position[2],
                                     const QelUnicodeString& string, QelIDftBalloon** balloon) = 0;
  /// A datum target at `position` whose leader ends at `anchor`, with the startup's texts.
  virtual QelResult CreateDftDatumTarget(const double anchor[2], const double position[2],
                                         QelIDftDatumTarget** target) = 0;
  /// A datum feature at `position` whose leader ends at `anchor`, with the startup's label.
  virtual QelResult CreateDftDatumFeature(const double anchor[2], const double position[2],
                                          QelIDftDatumFeature** feature) = 0;

  // Callouts of the generated view whose `QelIDrwCalloutSpec` is `definition`, in a view of a type
  // that takes them. The points lie in the 2D frame of the view's plane.

  /// A section callout whose ends stand where the two points fall on the trace of the cut.
  virtual QelResult CreateSectionCallout(QelBaseUnknown* definition, const double first[2],
                                         const double second[2], QelIAnnCallout_var& callout) = 0;
  /// A section callout along the vertices of a stepped cut.
  virtual QelResult CreateMultiPlaneSectionCallout(QelBaseUnknown* definition,
                                                   QelIAnnCallout_var& callout) = 0;
  /// A projection callout with the ends of its startup, of any definition.
  virtual QelResult CreateUnplacedProjectionCallout(QelBaseUnknown* definition,
                                                    QelIAnnCallout_var& callout) = 0;
  /// A projection callout whose ends stand where the two points fall on the trace of the plane.
  virtual QelResult CreateProjectionCallout(QelBaseUnknown* definition, const double first[2],
                                            const double second[2],
                                            QelIAnnCallout_var& callout) = 0;

  virtual QelResult CreateBrokenAnnotation(QelIAEntity* entity, QelIDrwAnnBroken_var& broken) = 0;
  virtual QelResult CreateBrokenAnnotationFromDimension(QelIDrwDimDimension* dimension,
                                                        QelIDrwAnnBroken_var& broken) = 0;

  /// A coordinate dimension at `position` whose leader ends on `element` at `point`, which has a
  /// third value when `inSpace`. The element may be the view itself.
  virtual QelResult CreateDftCoordDimension(const double* point, QelBaseUnknown* element,
                                            const double position[2], bool inSpace,
                                            QelIDftCoordDimension** dimension) = 0;
};
using QelIAnnFactory_var = QelHandle<QelIAnnFactory>;
