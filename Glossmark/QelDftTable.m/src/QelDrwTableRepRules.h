#pragma once

/// The facts that a table's rep is drawn by: how the lists handed to it code a cell, and from
/// which annotation version each rule holds.
struct QelDrwTableRepRules {
  // The links of a merged cell to its neighbours.
  static constexpr int kLinkLeft = 1;
  static constexpr int kLinkAbove = 2;
  static constexpr int kLinkRight = 4;
  static constexpr int kLinkBelow = 8;

  // The lines of a cell.
  static constexpr int kBorderLeft = 1;
  static constexpr int kBorderTop = 2;
  static constexpr int kBorderRight = 4;
  static constexpr int kBorderBottom = 8;
  static constexpr int kBorderFalling = 16;
  static constexpr int kBorderRising = 32;

  /// Up to it, only plain cells size their rows and columns.
  static constexpr int kLastEarlyVersion = 1;
  /// A merged content enlarges the top row of its block.
  static constexpr int kFirstVersionWithMergedHeights = 10;
  /// A block's top row without height takes the block's content in full.
  static constexpr int kFirstVersionFillingEmptyRows = 17;
  /// Covered cells carry their master in a list of their own, diagonals are drawn, and the scale
  /// may be fixed.
  static constexpr int kFirstVersionWithMasterList = 21;
  /// The rep is placed from its own fields, and a move sets the position.
  static constexpr int kFirstVersionWithPlacedRep = 22;
};
