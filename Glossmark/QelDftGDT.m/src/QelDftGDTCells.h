#pragma once

#include <span>
#include <vector>

#include "Glossmark.h"

/// One row of a tolerance frame as the cells see it: its characteristic and its number of boxes.
struct QelDftGDTRow {
  int type = 0;
  int boxes = 0;
};

/// The cells of a frame, each with eight leader anchors: row by row, a symbol cell where a row's
/// characteristic is set and differs from the row above (which otherwise shares its cell), then
/// one cell per box. Cell c (from 1) owns anchors 8(c - 1) + 1 to 8c; the position of anchor a in
/// its cell is a mod 8.
namespace QelDftGDTCells {

inline constexpr int kAnchorsPerCell = 8;

/// The anchors of row r (from 1): `before` lie in earlier rows, `own` is 8 when the row opens a
/// symbol cell, and `last` is the last anchor of the row.
struct RowAnchors {
  int before = 0;
  int own = 0;
  int last = 0;
};

GLOSSMARK_API bool OpensSymbolCell(int previousType, int type);
/// For a row beyond `rows`, the anchors after them all.
GLOSSMARK_API RowAnchors OfRow(std::span<const QelDftGDTRow> rows, int row);

/// Where the anchors of `before` lie once row `removed` (from 1) is gone: each keeps its cell and
/// its position in the cell; one whose cell disappears takes the same position in the nearest
/// remaining cell before it, or in the first cell. 0 when no cell remains.
GLOSSMARK_API int AnchorAfterRowRemoval(std::span<const QelDftGDTRow> before, int removed,
                                        int anchor);

}  // namespace QelDftGDTCells
