#pragma once

#include <vector>

#include "QelDrwTableBlocks.h"
#include "QelDrwTableLines.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelISpecAttrAccess.h"

class QelDrwTableTexts;

/// The public interface of a table, on the table feature's attributes. It keeps nothing between
/// calls.
class QelEDftTable : public virtual QelIDftTable {
  GLOSSMARK_CLASS(QelEDftTable, QelBaseUnknown);

 public:
  /// The row margin of `table` as its texts are wrapped: 0 for a table that gives none, or one
  /// that cannot be drawn.
  static float RowMargin(QelIDftTable& table);
  /// The width of displayed column `column` of `table` as it is drawn and as its texts are wrapped
  /// to it.
  static QelResult DrawnColumnWidth(QelIDftTable& table, int column, float& width);

  QelResult GetCell(int row, int column, const QelIID& iid, void** cell) override;
  QelResult SetCellBorder(int row, int column, int borders) override;
  QelResult GetCellBorder(int row, int column, int* borders) override;
  QelResult SetCellAlignment(int row, int column, int alignment) override;
  QelResult GetCellAlignment(int row, int column, int* alignment) override;
  QelResult MergeCells(int row, int column, int rowCount, int columnCount) override;
  QelResult UnmergeCells(int row, int column) override;
  QelResult GetMergeInfo(int row, int column, int* firstRow, int* firstColumn, int* rowCount,
                         int* columnCount, int* contentRow, int* contentColumn) override;
  QelResult ClearCells(int row, int column, int rowCount, int columnCount) override;
  QelResult GetMergeInfos(QelRawCollint& codes) override;
  QelResult SetCellName(int row, int column, const QelUnicodeString& name) override;
  QelResult GetCellName(int row, int column, QelUnicodeString* name) override;
  QelResult SetNbRows(int count) override;
  QelResult GetNbRows(int* count) override;
  QelResult GetNbColumns(int* count) override;
  QelResult SetNbColumns(int count) override;
  QelResult SetAnchorPoint(int anchor) override;
  QelResult GetAnchorPoint(int* anchor) override;
  QelResult Invert(int mode) override;
  QelResult SetRowHeight(float height, int row, int count) override;
  QelResult GetRowHeight(int row, float* height) override;
  QelResult SetColumnWidth(float width, int column, int count) override;
  QelResult GetColumnWidth(int column, float* width) override;
  QelResult AddRow(int row, const QelListValQelUnicodeString& strings) override;
  QelResult AddColumn(int column, const QelListValQelUnicodeString& strings) override;
  QelResult RemoveRow(int row) override;
  QelResult RemoveColumn(int column) override;
  QelResult GetCells(QelListValQelBaseUnknown_var& cells) override;
  QelResult GetSizes(QelRawColldouble& heights, QelRawColldouble& widths) override;
  QelResult GetCellAlignments(QelRawCollint& alignments) override;
  QelResult GetCellBorders(QelRawCollint& borders) override;
  QelResult SetNextTable(QelIDftTable* table) override;
  QelResult GetNextTable(QelIDftTable** table) override;
  QelResult AddPSLink(QelBaseUnknown* object) override;
  QelResult RemovePSLinks() override;
  QelResult GetPSLinks(QelListValQelBaseUnknown_var& links) override;
  QelResult SetCellFrameContent(int row, int column, QelBaseUnknown* content) override;
  QelResult SetMargins(const float& rowMargin, const float& columnMargin) override;
  QelResult GetMargins(float* rowMargin, float* columnMargin) override;
  QelResult InsertRows(QelBaseUnknown* reserved, int row, int count) override;
  QelResult InsertColumns(QelBaseUnknown* reserved, int column, int count) override;

 private:
  using Lines = QelDrwTableLines;
  using Block = QelDrwTableBlocks::Stored;

  QelISpecAttrAccess_var Access();
  QelIDrwTableModel_var Model();
  /// The grid, with the model and attribute access, for an operation that needs them.
  QelResult Open(QelDrwStoredTable& grid);
  /// Applies the columns' wrapping to every cell text the first time the table is edited.
  QelResult PrepareWrapping();
  /// The stored position of a displayed cell, after the range check.
  QelResult Locate(int row, int column, QelDrwStoredTable& grid, int& position);
  /// The alias of a cell's text: kQelInvalidArg for a cell outside the table, kQelFail when the
  /// text gives none.
  QelResult Alias(int row, int column, QelIAlias_var& alias);
  /// A whole list of cell words in displayed order, `fill` where a cell has none.
  QelResult ReadPerCell(QelRawCollint& values, int fill, int (*value)(int word, int transform));

  QelResult GetMergeBlock(const QelRawCollint& words, const QelDrwStoredTable& grid, int position,
                          Block& block);
  using Shown = QelDrwStoredTable::DisplayedBlock;
  /// The links of a new block over the stored cells of `block`, which must have none yet.
  static QelResult LinkBlock(QelRawCollint& words, const QelDrwStoredTable& grid,
                             const QelDrwStoredTable::StoredBlock& block);
  /// Empties the texts of the cells of a new block but its first.
  QelResult ClearCovered(const QelDrwStoredTable& grid, const Shown& block);
  /// A column of a new block as the merge measures it once, before it empties any text.
  struct MergedColumn {
    /// Whether the column leaves no room between its margins, and takes the width of its texts.
    bool fitsTexts = false;
    /// The column's own width, for one that has room.
    float width = 0;
    /// For one without room, its widest text outside the block's rows: the merge leaves those as
    /// they are.
    float widestOutside = 0;
  };
  using MergedColumns = std::vector<MergedColumn>;
  /// The columns that a block spans, none for a block of one column.
  QelResult MeasureMergedColumns(const Shown& block, const QelDrwStoredTable& grid,
                                 const QelDrwTableTexts& texts, float margin,
                                 MergedColumns& columns);
  /// The width of the columns of a block, 0 for a block of one column: their own, or for a
  /// column without room its widest text, with the texts of the block's rows as they stand now.
  static float MergedSpan(const Shown& block, const QelDrwTableTexts& texts,
                          const MergedColumns& columns, float margin);
  QelResult WrapMergedRows(const Shown& block, const QelDrwStoredTable& grid, float span,
                           float margin);

  /// Stored lines.
  QelResult InsertLines(int position, int count, Lines lines);
  QelResult InsertCellCopies(int position, int count, Lines lines, const QelDrwStoredTable& grid,
                             QelRawCollint& words);
  QelResult RemoveLine(int line, Lines lines);
  /// The displayed sizes after displayed lines are inserted or removed, in both lists at once.
  QelResult InsertSizes(int position, int count, Lines displayed, const QelDrwStoredTable& grid);
  QelResult RemoveSizes(int line, Lines displayed, const QelDrwStoredTable& grid);
  QelResult MigrateSizes();
  /// Displayed lines from here on.
  QelResult RewrapInsertedLine(Lines lines, int line);
  QelResult TiedToBOM(const QelDrwStoredTable& grid, bool& tied);
  QelResult InsertDisplayed(Lines lines, QelBaseUnknown* reserved, int line, int count);
  QelResult RemoveDisplayed(Lines lines, int line);
  QelResult AddDisplayed(Lines lines, int line, const QelListValQelUnicodeString& strings);
  /// Keeps the ids of a bill of material in step: `count` inserted before `line`, or for count 0
  /// the id of `line` removed.
  QelResult UpdateIDs(Lines lines, int line, int count);
};
