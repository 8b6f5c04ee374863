#pragma once

#include "platform/object/QelObject.h"
#include "platform/system/QelList.h"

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
class QelIUnknownList;

/// The public annotation factory of a view, which the application provides. Points are in the
/// coordinates of the view; an output must arrive null and leaves with one reference.
class QelIDftAnnotationFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftAnnotationFactory, QelBaseUnknown);

 public:
  virtual QelResult CreateDftText(const double position[2], const wchar_t* string,
                                  QelIDftText** text) = 0;
  /// With the symbols of the standard's style.
  virtual QelResult CreateDftArrow(const double head[2], const double tail[2],
                                   QelIDftArrow** arrow) = 0;
  /// A balloon at `position` whose leader ends at `anchor`.
  virtual QelResult CreateDftBalloon(const double anchor[2], const double position[2],
                                     const wchar_t* string, QelIDftBalloon** balloon) = 0;
  /// A roughness symbol at `position`, without texts or leader.
  virtual QelResult CreateDftRough(const double position[2], QelIDftRough** rough) = 0;
  /// A tolerance frame at `position` whose leader ends at `point`, with the end symbol `symbol`:
  /// -1 for the standard's, below -1 for no leader, which leaves the leader output empty.
  virtual QelResult CreateDftGDT(int symbol, const double point[2], const double position[2],
                                 QelIDftLeader** leader, QelIDftGDT** frame) = 0;
  /// A welding symbol whose one leader ends at `position`, where its reference line starts; the
  /// leader's end is attached to `first`, or placed on `first` and `second`. Either may be null.
  virtual QelResult CreateDftWelding(const double position[2], QelBaseUnknown* first,
                                     QelBaseUnknown* second, QelIDftWelding** welding) = 0;
  /// A coordinate dimension at `position` whose leader ends on `element` at `point`: x and y, and
  /// z when `inSpace`. The element may be the view itself.
  virtual QelResult CreateDftCoordDimension(const double* point, QelBaseUnknown* element,
                                            const double position[2], bool inSpace,
                                            QelIDftCoordDimension** dimension) = 0;
  /// A datum target or a datum feature at `position` whose leader ends at `anchor`, with the
  /// texts of its startup.
  virtual QelResult CreateDftDatumTarget(const double anchor[2], const double position[2],
                                         QelIDftDatumTarget** target) = 0;
  virtual QelResult CreateDftDatumFeature(const double anchor[2], const double position[2],
                                          QelIDftDatumFeature** feature) = 0;

  /// A table whose top-left corner stands at `position`, with rows x columns cells that show the
  /// strings, row after row.
  virtual QelResult CreateDftTable(const double position[2], int rows, int columns,
                                   const QelListValQelUnicodeString& strings,
                                   QelIDftTable** table) = 0;
  /// A table of `columns` columns whose cells show the head strings, then the parameters, each
  /// run starting on a new row. Either list may be null.
  virtual QelResult CreateDftTableFromLists(const double position[2], QelIDftStringList* head,
                                            QelIUnknownList* parameters, int columns,
                                            QelIDftTable** table) = 0;
  /// Empty cells of the given sizes. The text properties are not read yet.
  virtual QelResult CreateDftTableOfSize(const double position[2], int rows, int columns,
                                         double rowHeight, double columnWidth,
                                         QelBaseUnknown* textProperties, QelIDftTable** table) = 0;
  /// Gives the table new cells, as many rows as the lists fill, sized by their texts.
  virtual QelResult RefillDftTable(QelBaseUnknown* table, int columns, QelIDftStringList* strings,
                                   QelIUnknownList* parameters) = 0;
  /// The title row of the bill of material of `source`, tied to the bill.
  virtual QelResult CreateBOMTable(const double position[2], QelBaseUnknown* source,
                                   QelHandle<QelIDftTable>& table) = 0;

  /// Callouts of the generated view that `definition` is, given as the library's callout
  /// interface; the points lie in the frame of the view's plane.
  virtual QelResult CreateDftSectionCallout(QelBaseUnknown* definition, const double first[2],
                                            const double second[2],
                                            QelBaseUnknown_var& callout) = 0;
  virtual QelResult CreateDftMultiPlaneSectionCallout(QelBaseUnknown* definition,
                                                      QelBaseUnknown_var& callout) = 0;
  virtual QelResult CreateDftUnplacedProjectionCallout(QelBaseUnknown* definition,
                                                       QelBaseUnknown_var& callout) = 0;
  virtual QelResult CreateDftProjectionCallout(QelBaseUnknown* definition, const double first[2],
                                               const double second[2],
                                               QelBaseUnknown_var& callout) = 0;
};
using QelIDftAnnotationFactory_var = QelHandle<QelIDftAnnotationFactory>;
