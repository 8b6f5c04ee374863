#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "QelDrwAnnotWithLeadVisuExt.h"
#include "QelDrwTable2DBagRep.h"

#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/math/QelMatrix.h"

class QelIDftTable;
class QelIDrwTableModel;

/// The display of a table: one rep per cell text, laid out by a `QelDrwTable2DBagRep`, with the
/// leaders. A move changes only the matrix and the leaders; a row, column or cell notification
/// refills the rep in place.
class GLOSSMARK_API QelDrwTableVisuExt : public QelDrwAnnotWithLeadVisuExt,
                                         public virtual QelIDftDittoVisu {
  GLOSSMARK_CLASS(QelDrwTableVisuExt, QelDrwAnnotWithLeadVisuExt);

 public:
  /// Whether the cell texts give their reps for the screen or for printing.
  enum class Mode : int { Screen = 0, Print = 1 };

  /// A ditto that shows the table: the ditto, its matrix and its level.
  struct DittoContext {
    QelBaseUnknown* ditto = nullptr;
    Qel3x3Matrix matrix;
    int level = 0;
  };

  /// An empty table rep for a table that is not active.
  QelRef<Qel2DRep> BuildRep() override;
  /// The table as it is stored now: an edit through its interfaces, or of one of its texts, needs
  /// no update first.
  QelRef<Qel2DRep> GiveRep() override;
  QelRepChange ModifyRep(const QelNotification& notification) override;
  /// Picks the table; a pick for leaders that meets a leader empties the path. Always 0.
  QelResult DecodeGraphic(QelPickPath& picked, QelPathElement& path) override;

  QelRef<Qel2DRep> BuildDittoRep(QelBaseUnknown* context, const Qel3x3Matrix& matrix,
                                 int level) override;
  /// The ditto rep of a printed drawing.
  QelRef<Qel2DRep> BuildSolvedDittoRep(QelBaseUnknown* context, const Qel3x3Matrix& matrix,
                                       int level) override;
  QelResult ApplyDittoMatrix(QelBaseUnknown* context, Qel2DRep* rep, const Qel3x3Matrix& matrix,
                             int level) override;

  /// The objects of the cell texts that the current rep shows, each once; null without a rep.
  std::optional<QelListValQelBaseUnknown_var> GetChildrenList();

  /// Where the table and its cells are shown, as the rep takes it.
  static QelResult FillVisuData(QelBaseUnknown* table, QelDrwAnnotationVisuData& data);

 protected:
  /// A table rep, filled when the table is active.
  QelRef<QelDrwTable2DBagRep> BuildTableRep(Mode mode, const std::optional<DittoContext>& ditto);
  QelResult UpdateTableRep(QelDrwTable2DBagRep* rep, Mode mode,
                           const std::optional<DittoContext>& ditto);
  /// A table rep for a ditto, placed under the ditto's matrix.
  QelRef<Qel2DRep> BuildPlacedDittoRep(Mode mode, const DittoContext& ditto);

  /// The table's own lines, read without the cells: whether their colours agree with the table's
  /// changes nothing that is drawn.
  void GetLineGraphicAttribute(QelIVisProperties& properties,
                               QelVisPropertiesValues& values) override;
  /// As for any bag; a cell, which is no leader, passes the values straight to its content.
  void SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                               const QelVisPropertiesValues& values) override;
  QelResult AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) override;
  void RemoveLeaderReps(Qel2DBagRep& bag, int count) override;
  int GetAnnotationVersion() override;
  QelList<QelMathPoint2D> GetFramePoints(Qel2DBagRep& bag) override;
  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode standard,
                                          bool standardBehavior) override;

 private:
  struct CellBuild;

  QelResult BuildCellReps(CellBuild& build);
  /// The cell reps of one row, each cell as its block says.
  void BuildRowReps(CellBuild& build, int row);
  /// A row whose first text is not active: no cell shows, and the row has no height.
  void HideRow(QelDrwTableRepInput& input, int row) const;
  QelRef<Qel2DBagRep> BuildCellRep(CellBuild& build, const QelBaseUnknown_var& text, float width);
  void CheckEarlyWrapping(QelIDftTable& table, QelDrwTableRepInput& input);
  void RedrawLeaders(QelDrwTable2DBagRep& rep);
  /// Builds the leaders into `rep`, which the leaders that they carry find as the table's rep.
  int BuildLeadersInto(QelDrwTable2DBagRep& rep);

  /// The rep whose leaders are being built, while they are.
  QelDrwTable2DBagRep* leadersRep_ = nullptr;
  unsigned short rows_ = 0;
  unsigned short columns_ = 0;
  int tableVersion_ = 0;
};

/// The display of a table on a sheet and in a ditto.
class GLOSSMARK_API QelDrwTable2DGeoVisu : public QelDrwTableVisuExt {
  GLOSSMARK_CLASS(QelDrwTable2DGeoVisu, QelDrwTableVisuExt);
};
