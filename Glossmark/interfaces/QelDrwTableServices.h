#pragma once

#include "Glossmark.h"

#include "platform/drafting/QelIView.h"
#include "platform/math/QelMath2D.h"
#include "platform/system/QelList.h"
#include "platform/system/QelResult.h"
#include "platform/system/QelUnicodeString.h"

class QelIDftTable;
class QelIDrwText;
class QelIDrwTextProperties;
class QelIUnknownList;
class QelIDftStringList;

/// What an insertion of a bill of material over sheets works with, owned by its caller.
/// Positions are in millimetres of the sheet. An operation that takes a block refuses it with
/// `kQelInvalidArg`, before anything is made or changed, when a number of it is no admissible
/// number, a width in characters lies beyond `kMaxColumnCharacters`, an element that it names was
/// deleted or, for the insertions, a position is missing.
class GLOSSMARK_API BOMData {
 public:
  BOMData();
  virtual ~BOMData();
  BOMData(const BOMData&) = delete;
  BOMData& operator=(const BOMData&) = delete;

  /// A separated-values file to read the bill from; empty: the bill of the product structure.
  QelUnicodeString fileName;
  /// In characters, from the source.
  QelRawCollint columnWidths;
  QelRawCollint recapColumnWidths;
  /// Above 0, the widths of a piece are scaled to sum to it.
  double targetWidth = 0.0;
  /// In radians, given to every piece in update mode.
  double angle = 0.0;
  /// Where tables are made; each new sheet's view replaces it.
  QelIView_var view;
  /// Measures the column widths. The block deletes its feature.
  QelHandle<QelIDrwText> templateText;
  /// Whose first root product gives the bill: the document of the products, or the product that
  /// the table's view is generated from.
  QelBaseUnknown_var document;
  /// The table that is updated, or whose links select the bill and whose settings are copied.
  QelIDftTable* table = nullptr;
  /// Handed to the source, which does not read it.
  QelBaseUnknown_var sourceValue;
  /// Of the template text.
  QelIDrwTextProperties* textProperties = nullptr;
  /// Further views for new sheets; the second entry is taken first.
  QelListValQelBaseUnknown_var views;
  double* initialPosition = nullptr;
  double* currentPosition = nullptr;
  int numberOfLines = 0;
  /// 1 continues on a new sheet, 2 in a new column of pieces.
  int splitMode = 1;
  unsigned char dataOnly = 0;
  unsigned char updateMode = 0;
  unsigned char recapLine = 0;
  unsigned char reuseTable = 0;
  unsigned char sheetToAdd = 0;
  unsigned char splitToDo = 0;
  unsigned char fixedRowsPerPiece = 0;
  unsigned char titlesOnFirstPieceOnly = 0;
  double widestPiece = 0.0;
  int rowsPerPiece = 10;
  double titleRows = 0.0;
  /// 0: no test for a new sheet or a split answers yes, and every position is valid.
  unsigned char positionChecks = 0;
};

/// Ten flags that travel packed in one integer: field k (0 to 8) in bit k + 1, field 9 in bit 0.
struct QelDrwTableSplitParam {
  int fields[10] = {};
};

/// Geometry around a table, from its four corners p1, p2, p3, p4 (p2 across the width from p1, p3
/// across the height, p4 opposite) and its sizes.
class GLOSSMARK_API QelDrwTableServices {
 public:
  /// Refreshes a table whose first link is a product from the product's bill of material.
  static QelResult CalledFromUpdate(QelIDftTable* table);
  /// Refreshes a table whose first link is a table association from it.
  static QelResult UpDateAssociativeTable(QelIDftTable* table);

  /// One table for each section of the bill and one for its recapitulation, cut into pieces
  /// where the sheet has no room, chained by their next tables.
  static QelResult InsertBOM(BOMData& block);
  /// Makes the table of line `line` (from 0) into its entry (from 1) of `tables`.
  static QelResult InsertTable(int line, BOMData& block, int columns, QelIUnknownList* titles,
                               QelIUnknownList* cells, QelList<QelHandle<QelIDftTable>>& tables);
  /// One table, or pieces chained by their next tables, the first into `table`.
  static QelResult CreateSplitTable(QelIUnknownList* titles, QelIUnknownList* cells, int columns,
                                    QelHandle<QelIDftTable>& table, BOMData& block);
  /// A one-cell table at `position` that a table association fills at its build. The output
  /// must arrive empty.
  static QelResult QelCreateSplitTable(int reserved, const double position[2],
                                       QelIDrwTextProperties* textProperties,
                                       const QelIView_var& view, QelHandle<QelIDftTable>& table,
                                       QelBaseUnknown* association,
                                       const QelDrwTableSplitParam& split);
  static int EncodeSplitParam(const QelDrwTableSplitParam& split);
  static QelDrwTableSplitParam DecodeSplitParam(int packed);
  /// Column widths from the block's widths in characters, measured on its template text.
  static QelResult ManageColumnWidth(QelIDftTable* table, BOMData& block);
  /// Title rows, margins, properties and, in update mode, the angle of the updated table.
  static QelResult ApplyStyle(BOMData& block, QelIDftTable* table);

  /// A new sheet after the view's, and the view on it that stands for `view`.
  static QelResult NewSheetView(const QelIView_var& view, QelIView_var& newView);
  /// Of the table's box, in millimetres of the sheet.
  static QelResult GetHeightOfTable(QelIDftTable* table, double& height);
  static QelResult GetWidthOfTable(QelIDftTable* table, double& width);
  /// 1.0 without a make-up.
  static QelResult GetScaleOfView(QelIDftTable* table, double& scale);

  /// Appends p1, p2, p4 and p3, then, unless `cornersOnly`, the middle of each cell's side and the
  /// boundaries between cells, round the table from p1 along the columns. Nothing for a corner list
  /// that does not hold four points; nothing and `kQelInvalidArg` for a corner or a size that is no
  /// admissible number, or for points that would lie beyond the bound.
  static QelResult GetListPointsAroundTable(const QelList<QelMathPoint2D>& corners,
                                            const QelRawColldouble& rowSizes,
                                            const QelRawColldouble& columnSizes, bool cornersOnly,
                                            QelList<QelMathPoint2D>& points);
  /// The point numbered `index` (from 1) of those round the table, the first when there are
  /// fewer; for an index below 1 the nearest to `point`. `end` lies `lengths`(k) along
  /// `directions`(k) from it when both lists reach that far. `kQelFail` for a corner list that does
  /// not hold four points; `kQelInvalidArg`, with both outputs untouched, for a number that is no
  /// admissible number or an end beyond the bound.
  static QelResult GetNearestAnchorPoint(const QelList<QelMathPoint2D>& corners,
                                         const QelRawColldouble& rowSizes,
                                         const QelRawColldouble& columnSizes,
                                         const QelList<QelMathDirection2D>& directions,
                                         const QelRawColldouble& lengths, bool cornersOnly,
                                         int index, QelMathPoint2D point, QelMathPoint2D& anchor,
                                         QelMathPoint2D& end);
};
