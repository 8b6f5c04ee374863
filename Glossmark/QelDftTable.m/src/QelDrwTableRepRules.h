#pragma once

/// The facts that a table's rep is drawn by, beside the links and sides of `QelAnnTable.h`: the
/// diagonals of a cell, and from which annotation version each rule holds.
struct QelDrwTableRepRules {
  /// From the top-left corner to the bottom-right one.
  static constexpr int kBorderFalling = 16;
  /// From the bottom-left corner to the top-right one.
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
