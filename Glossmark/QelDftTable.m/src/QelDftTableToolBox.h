#pragma once

#include "Glossmark.h"

#include "platform/object/QelObject.h"
#include "platform/system/QelList.h"
#include "platform/system/QelResult.h"

/// The choices of a table split: where to cut, which rows every piece repeats, and where the pieces
/// go.
class GLOSSMARK_API QelAnnSplitOptions {
 public:
  /// 0: the next piece goes below (above for an inverted table); any other value: to the right.
  using PropagationDirection = int;

  QelAnnSplitOptions() = default;
  QelAnnSplitOptions(const QelAnnSplitOptions&) = default;
  QelAnnSplitOptions& operator=(const QelAnnSplitOptions&) = default;
  virtual ~QelAnnSplitOptions() = default;

  QelResult ActivateCurrentSelectionCriteria();
  /// Refuses a height within the length tolerance.
  QelResult ActivateMaxHeightCriteria(double height);
  QelResult ActivateMaxNumberOfRowsCriteria(int rows);
  QelResult SetNumberOfHeaderRowsToRepeat(int rows);
  QelResult SetNumberOfFooterRowsToRepeat(int rows);
  QelResult SetNewTableOffset(PropagationDirection direction, double offset);
  QelResult SetInvertedMode(bool inverted);

  double newTableOffset = 10.0;
  double maxHeight = 200.0;
  int maxRows = 10;
  int headerRows = 0;
  int footerRows = 0;
  /// 1 at the current selection, 2 at a maximum height, 3 at a maximum number of rows.
  int criterion = 1;
  PropagationDirection direction = 0;
  /// The header rows are at the end of the row list and the footer rows at its start.
  bool invertedMode = false;

  /// The rows repeated at the start and at the end of the row list.
  int TopCount() const { return invertedMode ? footerRows : headerRows; }
  int BottomCount() const { return invertedMode ? headerRows : footerRows; }
};

/// Cuts long tables into pieces, and the limits of table import.
class GLOSSMARK_API QelDftTableToolBox {
 public:
  /// Cuts `table` as the options say. The out list receives the pieces that stay where they are
  /// cut: every piece for a height or a row limit, the kept piece only for the selection. Every
  /// piece keeps the table's anchor point and the table its associative mode, whatever the result.
  /// A table that shows a bill repeats its title row whatever the options say; a piece of a bill
  /// without one repeats no row and is cut the way its items run.
  static QelResult Split(QelBaseUnknown* table, const QelAnnSplitOptions& options,
                         QelListValQelBaseUnknown_var& pieces);
  /// A table of at least one column and two rows, with no selection or one whole row but the first.
  static bool IsSplitAllowed(QelBaseUnknown* table);
  /// The smallest maximum height that a height-limited split accepts.
  static QelResult GetMinSizeForSplit(QelBaseUnknown* table, const QelAnnSplitOptions& options,
                                      double& size);
  /// The largest number of cells of an imported table: "Qel_Table_Max_Cells_Number" above
  /// `kDefaultImportCells` up to `kMaxImportCells`, else `kDefaultImportCells`.
  static int GetCellsMaxNumber();
  static int GetCellsMaxNumberToLoop() { return 100; }
};
