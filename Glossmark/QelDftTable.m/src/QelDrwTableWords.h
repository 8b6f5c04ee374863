#pragma once

// The packed words of a stored table: one cell word per cell, the counts, the display transform
// and the global parameter.

#include "Glossmark.h"
#include "QelDrwTableLines.h"

#include "platform/system/QelBitField.h"

/// The cell attribute word, one per stored cell in `DrwTableCellAttributeList`.
struct QelDrwTableCellWord {
  /// The `kQelMerged…` links.
  static constexpr BitField kMergeLinks{.shift = 0, .width = 4};
  /// Set on the cell of a merged block whose text is shown.
  static constexpr BitField kContentMark{.shift = 4, .width = 1};
  /// The links, the content mark and the three bits above it: 0 for a cell that is not merged.
  static constexpr BitField kMergeByte{.shift = 0, .width = 8};
  /// The `kQelBorder…` sides and the diagonals 16 and 32, as stored.
  static constexpr BitField kBorders{.shift = 8, .width = 8};
  /// 1 to 9, the code of a `QelDrwGridAnchor`.
  static constexpr BitField kAlignment{.shift = 16, .width = 8};

  /// A new cell: not merged, every side drawn, content at the top left.
  static constexpr int kNewCell = 0x00010F00;
};

/// `DrwTableSizeColRowTable`: the stored counts.
struct QelDrwTableCounts {
  static constexpr BitField kRows{.shift = 0, .width = 16};
  static constexpr BitField kColumns{.shift = 16, .width = 16};

  static constexpr const BitField& Of(QelDrwTableLines lines) {
    return lines == QelDrwTableLines::Rows ? kRows : kColumns;
  }
};

/// The display transform, `DrwTableInvertAtt`: how the displayed table shows the stored one. A
/// stored value outside 0 to 7 reads as 0.
struct QelDrwTableTransform {
  /// Displayed rows are stored columns, and displayed columns stored rows.
  static constexpr int kTransposed = 1;
  /// The displayed rows run in reverse order.
  static constexpr int kRowsReversed = 2;
  /// The displayed columns run in reverse order.
  static constexpr int kColumnsReversed = 4;
  static constexpr int kCount = 8;
};

/// The fields of `DrwTableGlobalParameter`.
struct QelDrwTableParameter {
  /// Read by the update of a bill-of-material table.
  static constexpr BitField kFlag{.shift = 0, .width = 1};
  static constexpr BitField kSplitParameters{.shift = 1, .width = 10};
  /// The blanking code is low + 2 × high; see `QelIDrwTableModel::GetBlanking`.
  static constexpr BitField kBlankingLow{.shift = 11, .width = 1};
  static constexpr BitField kVersion{.shift = 12, .width = 8};
  static constexpr BitField kBlankingHigh{.shift = 20, .width = 1};
  /// Stored from version 10 on.
  static constexpr BitField kScaleMode{.shift = 21, .width = 1};
  static constexpr BitField kAutoFlip{.shift = 22, .width = 1};
};

/// The side bits of a cell word turned between stored and displayed orientation, for display
/// transform `transform`. Stored to displayed, a transposed table exchanges left with top and
/// right with bottom, then reversed rows exchange top with bottom and reversed columns left with
/// right; displayed to stored takes the same steps in the reverse order. Other bits, the diagonals
/// among them, stay. The merge links use the same four positions and turn the same way.
GLOSSMARK_API int QelDrwTableTurnSides(int bits, int transform, bool toDisplayed);
