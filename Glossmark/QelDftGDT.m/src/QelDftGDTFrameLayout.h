#pragma once

#include <optional>
#include <vector>

#include "Glossmark.h"

#include "platform/visu/Qel2DBoundingBox.h"

/// One row of a tolerance frame as the layout sees it: its characteristic and the boxes of its
/// texts, each measured with its first baseline on the origin.
struct QelDftGDTLayoutRow {
  /// 0 for none. A row opens a symbol cell when its type is above 0 and differs from the row's
  /// before it; rows that follow with the same type share that cell.
  int toleranceType = 0;
  /// Of the characteristic's glyph; read only for a row that opens a symbol cell.
  float symbolWidth = 0;
  /// One per box; none for a box without text, which has no drawn cell.
  std::vector<std::optional<Qel2DBoundingBox>> boxes;
};

struct QelDftGDTLayoutInput {
  /// That of the upper text's first run; a row is twice as high.
  float textHeight = 0;
  std::vector<QelDftGDTLayoutRow> rows{};
  /// The texts above and below the frame, measured like the boxes; none when they are empty.
  std::optional<Qel2DBoundingBox> upperText{};
  std::optional<Qel2DBoundingBox> lowerText{};
  /// Whether the leaders keep to the standard's three attach points.
  bool standardAnchors = false;
};

/// A cell of the frame, with its eight leader anchors. An empty box has a cell of no width on the
/// border where it stands.
struct QelDftGDTLayoutCell {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

struct QelDftGDTLayoutLine {
  QelMathPoint2D from;
  QelMathPoint2D to;
};

/// Where everything of a frame goes, in the frame's own coordinates: x grows to the right from the
/// frame's left edge at 0, y upwards, and rows are laid out downwards from the body's top.
struct QelDftGDTFrameGeometry {
  /// Twice the text height.
  float rowHeight = 0;
  /// Of the body of the frame: half a row for each row of the first group.
  float top = 0;
  /// The rows of the first group, 1 when the first row shares no symbol cell.
  int firstGroupRows = 1;

  /// Where the first baseline of each text starts; per row, one per box, none for an empty box.
  std::vector<std::vector<std::optional<QelMathPoint2D>>> texts;
  /// Where each row's characteristic glyph starts; none for a row without symbol cell.
  std::vector<std::optional<QelMathPoint2D>> symbols;
  std::optional<QelMathPoint2D> upperText;
  std::optional<QelMathPoint2D> lowerText;

  /// The vertical borders, row by row, then the horizontal lines from the top down.
  std::vector<QelDftGDTLayoutLine> lines;
  /// Row by row: the symbol cell that a row opens, then one per box.
  std::vector<QelDftGDTLayoutCell> cells;
  /// Eight per cell, or with standard anchors four for the first row and one for each other.
  std::vector<QelMathPoint2D> anchors;
  /// The right-hand outline from the top down: two points for the upper text, two for each row,
  /// two for the lower text.
  std::vector<QelMathPoint2D> outline;
  /// The x at which each row starts and ends.
  std::vector<float> rowStarts;
  std::vector<float> rowEnds;
};

/// The rows that follow `row` (from 0) and share its symbol cell, itself included; 1 for a row of
/// type 0, which shares none.
GLOSSMARK_API int QelDftGDTGroupRows(const std::vector<int>& types, int row);

/// Lays a tolerance frame out from what its texts and glyphs measure.
GLOSSMARK_API QelDftGDTFrameGeometry QelDftGDTLayOutFrame(const QelDftGDTLayoutInput& input);
