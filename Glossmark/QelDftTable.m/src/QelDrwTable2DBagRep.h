#pragma once

#include <vector>

#include "Glossmark.h"
#include "QelDrwComplexTextVisuData.h"

#include "platform/math/QelMath2D.h"
#include "platform/system/QelList.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelGraphicAttributeSet.h"

struct QelDrwLeaderRepData;

/// The rep of one cell: its matrix places the cell's content inside the table.
class GLOSSMARK_API QelDrwCellRep : public Qel2DBagRep {
  GLOSSMARK_CLASS(QelDrwCellRep, Qel2DBagRep);
};

/// What a table rep is built from. Cell lists run row by row, so that cell (r, c) of a table of n
/// columns stands at position (r - 1) × n + c.
struct QelDrwTableRepInput {
  /// The content of each cell; null for a cell that shows nothing.
  QelList<QelRef<Qel2DBagRep>> cells;
  /// Colour, line type and thickness of the table's lines.
  QelGraphicAttributeSet attributes;
  /// As stored; their counts are the numbers of rows and columns.
  QelRawColldouble rowHeights;
  QelRawColldouble columnWidths;
  /// Per cell the links of a merged block: 1 left, 2 above, 4 right, 8 below.
  QelRawCollint merges;
  /// Per cell the border bits (1 left, 2 top, 4 right, 8 bottom, 16 falling and 32 rising
  /// diagonal), or, in tables before version 21, -m for a cell covered by the block whose first
  /// cell is m.
  QelRawCollint borders;
  /// From version 21, per cell of a merged block the position of its first cell; 0 elsewhere.
  QelRawCollint masters;
  /// Per cell 1 to 9 as anchors count; read for the cells that show a content.
  QelRawCollint alignments;
  /// Between a content and the left and right borders of its cell.
  float horizontalMargin = 0;
  /// Between a content and the top and bottom borders.
  float verticalMargin = 0;
  /// The table's wrapping activation; read by tables of version 1 only.
  int wrapping = 0;
  QelDrwAnnotationVisuData visuData;
};

/// The rep of a table: its cell reps, its lines and diagonals, its blank background, and the
/// leaders that the visualisation adds. In table coordinates the top-left corner is the origin, x
/// grows to the right and y upwards, so the table covers [0, W] × [-H, 0]; the matrix places it on
/// the sheet.
class GLOSSMARK_API QelDrwTable2DBagRep : public Qel2DBagRep {
  GLOSSMARK_CLASS(QelDrwTable2DBagRep, Qel2DBagRep);

 public:
  /// Lays the table out anew. `kQelUnexpected` without rows or columns, `kQelInvalidArg` when the
  /// lists do not fit them, `kQelFail` when the frame or the matrix cannot be made.
  QelResult Update(const QelDrwTableRepInput& input);
  /// Places the table again from the stored position, angle, scale and anchor (version 22 on).
  QelResult UpdateMatrix();
  /// Takes effect at the next `UpdateMatrix`.
  void SetTablePosition(float x, float y);

  /// Appends a leader rep. `kQelFail` when it cannot be made.
  QelResult AddLeader(const QelDrwLeaderRepData& data);
  /// Removes up to `count` leader reps, from the last child back; never the first child.
  void RemoveLeaders(int count);

  void GetTableBox(float& xmin, float& xmax, float& ymin, float& ymax) const;
  /// The anchor offset turned and scaled: the matrix's translation before the position.
  QelMathVector2D GetAnchorVector() const { return anchorVector_; }
  /// The uniform scaling of the table on the sheet.
  float GetScaleFactor() const { return scale_; }
  /// The sizes as laid out; the array lives until the next `Update`. `kQelFail` before one.
  QelResult GetRowDimensionsFromVisu(int& count, const float*& heights) const;
  QelResult GetColumnDimensionsFromVisu(int& count, const float*& widths) const;

  /// The four corners in table coordinates. `kQelFail` for a list that is not empty.
  QelResult GetPointsForFrame(QelList<QelMathPoint2D>& points) const;
  /// Mode 1 the corners, any other mode the corners and the points along the edges.
  QelResult GetPointsForLeader(int mode, QelList<QelMathPoint2D>& points) const;

  /// Also outlines a highlighted table.
  void DrawPath(QelRender& render, QelRepPath& path) const override;

 private:
  struct Layout;
  struct ContentSize;

  QelResult ComputeCellsDimensions(const QelDrwTableRepInput& input);
  QelResult ComputeCellsDimensionsForEarlyTables(const QelDrwTableRepInput& input);
  void FillEmptySizes(const Layout& grid, const std::vector<ContentSize>& sizes);
  /// The extent of a cell's content, measured once an update; empty for none.
  const Qel2DBoundingBox& BoxOf(const Layout& grid, int r, int c) const;
  void AppendCellsRep(const QelDrwTableRepInput& input);
  /// Where a content goes in its area of w × h, from the area's top-left corner.
  static QelMathVector2D PlaceInCell(const Qel2DBoundingBox& box, int alignment, float w, float h,
                                     float mh, float mv);
  void AddBlankingPolygon(int mode, float margin);
  QelResult AddFrameRep(const QelDrwTableRepInput& input);
  void AddCrossRep(Qel2DCustomRep& frame, QelGraphicAttributeSet attributes,
                   const QelDrwTableRepInput& input) const;
  QelMathTransformation2D ComputeTransfo();
  QelMathTransformation2D ComputeAutoFlipTransfo(const QelMathTransformation2D& placement) const;
  QelMathVector2D AnchorOffset() const;
  std::vector<QelMathPoint2D> EdgePoints() const;

  int rows_ = 0;
  int columns_ = 0;
  int version_ = 0;
  float angle_ = 0;
  float viewAngle_ = 0;
  float scale_ = 1;
  QelMathPoint2D position_;
  float xmin_ = 0;
  float xmax_ = 0;
  float ymin_ = 0;
  float ymax_ = 0;
  std::vector<float> heights_;
  std::vector<float> widths_;
  std::vector<Qel2DBoundingBox> boxes_;
  QelMathVector2D anchorVector_;
  bool autoFlip_ = false;
  int anchorPoint_ = 0;
};
