/*
 * Builds the list of leader directions for a frame's anchors, and counts the same anchors without
 * building it. Both functions walk the rows alike and carry the previous row's type along, because
 * a symbol cell depends on it. Their branches have to agree: a change to the anchors of a cell or
 * an indicator belongs in both, and in the constants.
 */
#include "QelDftGDTAnchorDirections.h"

namespace {

constexpr int kAnchorsPerCell = 8;
constexpr int kStandardAnchors = 3;
// An indicator's own anchors, and those that a caption adds.
constexpr int kIndicatorAnchors = 6;
constexpr int kCaptionAnchors = 4;

const QelMathDirection2D kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1}, kUp{0, 1};

// Takes the row's own type first, the reverse of the function it calls.
bool OpensSymbolCell(int type, int previous) {
  return QelDftGDTCells::OpensSymbolCell(previous, type);
}

/// The last cell of a bare row lets leaders leave it to the right from its two right corners.
void AddCell(std::vector<QelMathDirection2D>& directions, bool closesBareRow) {
  directions.insert(directions.end(), {kLeft, kLeft});
  if (closesBareRow) {
    directions.insert(directions.end(), {kRight, kRight});
  } else {
    directions.insert(directions.end(), {kDown, kUp});
  }
  directions.insert(directions.end(), {kLeft, kDown, kRight, kUp});
}

}  // namespace

std::vector<QelMathDirection2D> QelDftGDTAnchorDirections(
    const std::vector<QelDftGDTAnchorRow>& rows, bool standardBehavior) {
  if (standardBehavior) return {kLeft, kRight, kLeft};
  // Kept apart because the numbering goes by kind over the whole frame: the cells of all rows come
  // before the first indication.
  std::vector<QelMathDirection2D> cells, indications, indicators;
  int previous = -1;
  for (const QelDftGDTAnchorRow& row : rows) {
    const bool bare = row.indicators.IsBare();
    // Without boxes the symbol cell is itself the last cell of its row.
    if (OpensSymbolCell(row.toleranceType, previous)) AddCell(cells, row.boxCount == 0 && bare);
    previous = row.toleranceType;
    for (int box = 1; box <= row.boxCount; ++box) AddCell(cells, box == row.boxCount && bare);
    if (bare) continue;
    indications.push_back(kRight);
    for (const bool caption : row.indicators.captions) {
      indicators.insert(indicators.end(), {kUp, kDown});
      for (int pass = 0; pass < (caption ? 2 : 1); ++pass) {
        indicators.insert(indicators.end(), {kUp, kUp, kDown, kDown});
      }
    }
  }
  cells.insert(cells.end(), indications.begin(), indications.end());
  cells.insert(cells.end(), indicators.begin(), indicators.end());
  return cells;
}

int QelDftGDTAnchorCount(const std::vector<QelDftGDTAnchorRow>& rows, bool standardBehavior) {
  if (standardBehavior) return kStandardAnchors;
  int count = 0, previous = -1;
  // One row of type 10 with two boxes and one captioned indicator gives 8 + 16 + 1 + 6 + 4 = 35.
  for (const QelDftGDTAnchorRow& row : rows) {
    if (OpensSymbolCell(row.toleranceType, previous)) count += kAnchorsPerCell;
    previous = row.toleranceType;
    count += kAnchorsPerCell * row.boxCount;
    if (row.indicators.IsBare()) continue;
    ++count;
    for (const bool caption : row.indicators.captions) {
      count += kIndicatorAnchors + (caption ? kCaptionAnchors : 0);
    }
  }
  return count;
}
