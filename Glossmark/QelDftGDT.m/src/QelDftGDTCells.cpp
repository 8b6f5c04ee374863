#include "QelDftGDTCells.h"

#include <algorithm>

namespace QelDftGDTCells {

namespace {

constexpr int kNoCell = -1;

/// For each cell, in order, a name that survives a removal of rows: the row (from 0) whose symbol
/// it is, or the row and box that it holds.
struct CellName {
  int row = 0;
  int box = kNoCell;
  bool operator==(const CellName&) const = default;
};

/// The cells of `rows`; `rowNames` tells which row of the original frame each row is.
std::vector<CellName> NameCells(std::span<const QelDftGDTRow> rows, std::span<const int> rowNames) {
  std::vector<CellName> cells;
  int symbolOwner = kNoCell;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int previous = r == 0 ? -1 : rows[r - 1].type;
    if (OpensSymbolCell(previous, rows[r].type)) {
      symbolOwner = rowNames[r];
      cells.push_back({symbolOwner});
    }
    for (int b = 0; b < rows[r].boxes; ++b) cells.push_back({rowNames[r], b});
  }
  return cells;
}

}  // namespace

bool OpensSymbolCell(int previousType, int type) { return type > 0 && type != previousType; }

RowAnchors OfRow(std::span<const QelDftGDTRow> rows, int row) {
  RowAnchors anchors;
  int previous = -1;
  const int count = std::min(row - 1, static_cast<int>(rows.size()));
  for (int k = 0; k < count; ++k) {
    anchors.before += kAnchorsPerCell * ((OpensSymbolCell(previous, rows[k].type) ? 1 : 0) +
                                         std::max(rows[k].boxes, 0));
    previous = rows[k].type;
  }
  anchors.last = anchors.before;
  if (row >= 1 && row <= static_cast<int>(rows.size())) {
    const QelDftGDTRow& own = rows[row - 1];
    anchors.own = OpensSymbolCell(previous, own.type) ? kAnchorsPerCell : 0;
    anchors.last += anchors.own + kAnchorsPerCell * std::max(own.boxes, 0);
  }
  return anchors;
}

int AnchorAfterRowRemoval(std::span<const QelDftGDTRow> before, int removed, int anchor) {
  std::vector<int> oldNames(before.size());
  for (std::size_t r = 0; r < before.size(); ++r) oldNames[r] = static_cast<int>(r);
  // A row that shares the symbol cell above names the cell after the row that opened it.
  std::vector<QelDftGDTRow> after;
  std::vector<int> newNames;
  for (std::size_t r = 0; r < before.size(); ++r) {
    if (static_cast<int>(r) == removed - 1) continue;
    after.push_back(before[r]);
    newNames.push_back(static_cast<int>(r));
  }
  std::vector<CellName> oldCells = NameCells(before, oldNames);
  std::vector<CellName> newCells = NameCells(after, newNames);
  // The symbol cell that a row opens anew after the removal is the one that it shared before.
  for (CellName& cell : newCells) {
    if (cell.box != kNoCell) continue;
    for (int r = cell.row; r >= 0; --r) {
      if (OpensSymbolCell(r == 0 ? -1 : before[static_cast<std::size_t>(r) - 1].type,
                          before[static_cast<std::size_t>(r)].type)) {
        cell.row = r;
        break;
      }
    }
  }
  if (newCells.empty() || anchor < 1) return 0;
  const int oldCell = (anchor - 1) / kAnchorsPerCell;
  const int position = (anchor - 1) % kAnchorsPerCell + 1;
  for (int c = std::min(oldCell, static_cast<int>(oldCells.size()) - 1); c >= 0; --c) {
    const auto found = std::ranges::find(newCells, oldCells[static_cast<std::size_t>(c)]);
    if (found != newCells.end()) {
      return static_cast<int>(found - newCells.begin()) * kAnchorsPerCell + position;
    }
  }
  return position;
}

}  // namespace QelDftGDTCells
