#pragma once

#include "Glossmark.h"

/// The stored table behind a table feature, through which every other facet of the table reads and
/// writes it. Counts, rows and columns are displayed ones and count from 1, unless an operation
/// says otherwise.
class QelIDrwTableModel : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIDrwTableModel, QelBaseUnknown, "018C184F-3CF6-4254-8CB0-6F009947C913");

 public:
  /// Every cell text, in stored order, in place of what `cells` held.
  virtual QelResult GetCells(QelListValQelBaseUnknown_var& cells) = 0;
  /// The stored row count ('r') or column count ('c'), 1 to `kMaxTableLines`; no display transform
  /// applies.
  virtual QelResult SetSize(int count, char which) = 0;
  /// The row count ('r') or column count ('c'); displayed counts unless `stored` is set.
  virtual QelResult GetSize(int& count, char which, bool stored) = 0;
  /// One packed cell word per stored cell, in stored order.
  virtual QelResult SetCellAttributes(const QelRawCollint& words) = 0;
  /// As many heights as displayed rows and widths as displayed columns.
  virtual QelResult SetSizes(const QelRawColldouble& heights, const QelRawColldouble& widths) = 0;
  virtual QelResult SetSizeArrays(int rows, const float* heights, int columns,
                                  const float* widths) = 0;

  /// The sizes as the table is drawn. They attach a viewpoint, and so build the rep.
  virtual QelResult GetRowsDimensionsFromVisu(QelRawColldouble& heights) = 0;
  virtual QelResult GetColumnsDimensionsFromVisu(QelRawColldouble& widths) = 0;
  virtual QelResult GetColumnDimensionFromVisu(int column, double& width) = 0;
  virtual QelResult GetRowDimensionFromVisu(int row, double& height) = 0;

  /// The display transform, 0 to 7: `QelDrwTableTransform` bits.
  virtual int GetInvertAtt() = 0;
  virtual QelResult ResetInvertAtt() = 0;
  /// Maps displayed coordinates to a stored position of the cell list: both given and `which`
  /// 'g', through the display transform; both given and another letter, without it; a row only,
  /// the stored row or column that shows it, and a column only likewise. On a transposed table
  /// `which` turns into the letter of the stored count used.
  virtual QelResult GetCellIndex(int row, int column, int& index, char& which) = 0;

  /// Moves the rows from `row` on into a new table of the same view.
  virtual QelResult SplitTable(int row, QelBaseUnknown_var& table) = 0;
  virtual QelResult MoveRow(int from, int to) = 0;
  virtual QelResult MoveColumn(int from, int to) = 0;
  /// Moves one row of another table, with its texts, before row `at` of this one.
  virtual QelResult ImportRow(QelBaseUnknown* source, int sourceRow, int at) = 0;
  /// Copies rows of another table, with clones of their texts, before row `at` (0: at the end).
  virtual QelResult CopyRows(QelBaseUnknown* source, int first, int at, int count) = 0;

  /// The fields of the packed global parameter.
  virtual QelResult GetVersion(int& version) = 0;
  virtual QelResult SetVersion(int version) = 0;
  virtual QelResult GetSplitParameters(int& parameters) = 0;
  virtual QelResult SetSplitParameters(int parameters) = 0;
  virtual QelResult GetGlobalFlag(int& flag) = 0;
  virtual QelResult SetGlobalFlag(int flag) = 0;
  /// 0, 1 or 2, stored swapped for 0 and 1.
  virtual QelResult GetBlanking(int& mode) = 0;
  virtual QelResult SetBlanking(int mode) = 0;
  /// Stored from version 10 on; earlier tables answer `kQelClassValue`.
  virtual QelResult GetScaleMode(int& mode) = 0;
  virtual QelResult SetScaleMode(int mode) = 0;
  virtual QelResult GetAutoFlip(unsigned char& flip) = 0;
  virtual QelResult SetAutoFlip(unsigned char flip) = 0;

  /// 0 until wrapping has been applied to the cell texts, then 2.
  virtual void GetWrappingActivation(int& activation) = 0;
  virtual QelResult ActivateWrapping() = 0;
  /// 2 for a table made by a factory.
  virtual void GetOrientInDittoActivation(int& activation) = 0;
  virtual QelResult ActivateOrientInDitto() = 0;

  /// Gives every cell text the wrapping width of its column, and activates wrapping.
  virtual QelResult ApplyWrapping() = 0;
  /// Wraps the texts of one column (of one row, or of every row for `row` 0).
  virtual QelResult ApplyColumnWrapping(int rows, int row, int columns, int column, float width,
                                        float margin, bool merged) = 0;
  /// The widest text of a column.
  virtual QelResult GetColumnTextMaxWidth(int rows, int columns, int column, float& width,
                                          bool skipMerged) = 0;
};
using QelIDrwTableModel_var = QelHandle<QelIDrwTableModel>;
