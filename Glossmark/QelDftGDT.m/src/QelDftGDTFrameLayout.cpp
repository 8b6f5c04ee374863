/*
 * Turns the measured boxes of a tolerance frame into coordinates for its texts, glyphs, cells,
 * border lines, leader anchors and outline. `Run` goes through the rows once, group by group: it
 * opens the group, lets the boxes of each row push a cursor to the right, then turns what the row
 * gathered into anchors, vertical lines and outline points. The number of finished rows gives the
 * top of the current one, so a row may be closed only after everything that reads its top.
 * Horizontal lines come last because they compare the widths of neighbouring rows.
 */
#include "QelDftGDTFrameLayout.h"

#include <algorithm>

namespace {

// Of a row's height: the margin on either side of a text or glyph, and the baseline under the top.
constexpr float kSideMargin = 0.25F;
constexpr float kBaselineDepth = 0.75F;

/// The cursor of one layout. Rows are laid out from the top down, cells from the left.
class Layout {
 public:
  // Height 0 falls in the middle of the first group. With a text height of 3.5 a row is 7 high, so
  // the body's top lies at 3.5 for a single row and at 7 for a group of two.
  explicit Layout(const QelDftGDTLayoutInput& input) : input_(input) {
    frame_.rowHeight = 2 * input.textHeight;
    types_.reserve(input.rows.size());
    for (const QelDftGDTLayoutRow& row : input.rows) types_.push_back(row.toleranceType);
    if (!types_.empty()) frame_.firstGroupRows = QelDftGDTGroupRows(types_, 0);
    frame_.top = static_cast<float>(frame_.firstGroupRows) * frame_.rowHeight / 2;
    frame_.texts.resize(input.rows.size());
    frame_.symbols.resize(input.rows.size());
  }

  QelDftGDTFrameGeometry Run() && {
    PlaceUpperText();
    // Each finished row adds the start of the next one, so this list ends up one entry longer than
    // `rowEnds`.
    frame_.rowStarts.push_back(0);
    const int count = static_cast<int>(types_.size());
    for (int first = 0; first < count;) {
      const int rows = QelDftGDTGroupRows(types_, first);
      OpenGroup(first, rows);
      for (int row = first; row < first + rows; ++row) {
        LayOutBoxes(row);
        // The last row of a group passes 1, which sends the cursor back to the left edge. The
        // others pass the size of the whole group, which matters as a number only for the row that
        // opens it.
        EndRow(row, row == first + rows - 1 ? 1 : rows);
      }
      first += rows;
    }
    PlaceLowerText();
    AddHorizontalLines();
    return std::move(frame_);
  }

 private:
  float H() const { return frame_.rowHeight; }
  float RowTop() const { return frame_.top - static_cast<float>(frame_.rowEnds.size()) * H(); }

  void PlaceUpperText() {
    if (!input_.upperText) return;
    const Qel2DBoundingBox& box = *input_.upperText;
    // Its bottom rests on the line half a row above each row of the first group.
    const QelMathPoint2D at{0, frame_.top - box.YMin()};
    frame_.upperText = at;
    AddTextOutline(box, at);
  }

  void PlaceLowerText() {
    if (!input_.lowerText) return;
    const Qel2DBoundingBox& box = *input_.lowerText;
    // All rows are closed by now, so `RowTop` is the bottom edge of the body and the text hangs
    // from it.
    const QelMathPoint2D at{0, RowTop() - box.YMax()};
    frame_.lowerText = at;
    AddTextOutline(box, at);
  }

  void AddTextOutline(const Qel2DBoundingBox& box, QelMathPoint2D at) {
    const double right = at.x + box.XMax();
    frame_.outline.push_back({right, at.y + box.YMax()});
    frame_.outline.push_back({right, at.y + box.YMin()});
  }

  bool OpensSymbolCell(int row) const {
    return types_[static_cast<std::size_t>(row)] > 0 &&
           (row == 0 ||
            types_[static_cast<std::size_t>(row - 1)] != types_[static_cast<std::size_t>(row)]);
  }

  void OpenGroup(int row, int rows) {
    cursorX_ = 0;
    rowWidth_ = 0;
    groupHeight_ = 0;
    borders_.clear();
    if (!OpensSymbolCell(row)) {
      borders_.push_back(0);
      return;
    }
    // Left at 0 for a group of one row, so that a height above 0 also tells the later steps that a
    // symbol cell is shared.
    if (rows > 1) groupHeight_ = static_cast<float>(rows) * H();
    const float cellHeight = groupHeight_ > 0 ? groupHeight_ : H();
    const float width = input_.rows[static_cast<std::size_t>(row)].symbolWidth;
    cursorX_ += kSideMargin * H();
    // The glyph's cap line stands as far under the cell's middle as its baseline lies above.
    frame_.symbols[static_cast<std::size_t>(row)] =
        QelMathPoint2D{cursorX_, RowTop() - cellHeight / 2 - kSideMargin * H()};
    // With rows 7 high and a glyph 5 wide, the glyph starts at 1.75 and its cell ends at 8.5,
    // where the first box begins.
    cursorX_ += kSideMargin * H() + width;
    rowWidth_ = H() / 2 + width;
    borders_ = {0, rowWidth_};
    frame_.cells.push_back({0, rowWidth_, RowTop(), RowTop() - cellHeight});
    if (groupHeight_ > 0) groupTextStart_ = cursorX_;
  }

  void LayOutBoxes(int row) {
    auto& texts = frame_.texts[static_cast<std::size_t>(row)];
    for (const std::optional<Qel2DBoundingBox>& box :
         input_.rows[static_cast<std::size_t>(row)].boxes) {
      // An empty box still adds an entry to the texts and a cell, so that both keep one per box,
      // but it moves no cursor and adds no border.
      if (!box) {
        texts.emplace_back();
        frame_.cells.push_back({cursorX_, cursorX_, RowTop(), RowTop() - H()});
        continue;
      }
      const float start = cursorX_;
      const float width = box->Width();
      cursorX_ += kSideMargin * H();
      texts.push_back(QelMathPoint2D{cursorX_, RowTop() - kBaselineDepth * H()});
      // The row width and the cursor grow by the same amount. A text 10 wide whose cell starts at
      // 8.5, in a row 7 high, is written from 10.25 and ends its cell at 22.
      rowWidth_ += H() / 2 + width;
      cursorX_ += kSideMargin * H() + width;
      borders_.push_back(cursorX_);
      frame_.cells.push_back({start, cursorX_, RowTop(), RowTop() - H()});
    }
  }

  /// `following` counts this row and those after it in its group.
  void EndRow(int row, int following) {
    // Anchors and vertical lines read `RowTop`, which drops by one row as soon as this row's end
    // is stored below.
    AddAnchors(row, following);
    AddVerticalLines();
    const float top = RowTop();
    frame_.rowEnds.push_back(rowWidth_);
    frame_.outline.push_back({rowWidth_, top});
    frame_.outline.push_back({rowWidth_, top - H()});
    if (following > 1) {
      // The next row shares the symbol cell, so it starts at that cell's right border, and
      // `groupHeight_` stays set for it.
      cursorX_ = rowWidth_ = groupTextStart_;
    } else {
      cursorX_ = rowWidth_ = groupHeight_ = 0;
    }
    frame_.rowStarts.push_back(cursorX_);
    borders_.clear();
    firstCellOfRow_ = frame_.cells.size();
  }

  void AddVerticalLines() {
    const float top = RowTop();
    const std::size_t count = borders_.size();
    // A lone left border belongs to a row with neither symbol cell nor drawn box and gives no
    // line. In a shared group a single border is the right side of a later row's only box, and is
    // drawn.
    if (count == 0 || (count < 2 && groupHeight_ == 0)) return;
    std::size_t next = 0;
    if (groupHeight_ > 0 && borders_[0] == 0) {
      // The first row of a group draws the borders of the cell that its group shares.
      for (; next < 2; ++next) AddLine({borders_[next], top}, {borders_[next], top - groupHeight_});
    }
    for (; next < count; ++next) AddLine({borders_[next], top}, {borders_[next], top - H()});
  }

  void AddAnchors(int row, int following) {
    const auto cells = std::span(frame_.cells).subspan(firstCellOfRow_);
    const float top = RowTop();
    if (input_.standardAnchors) {
      const bool spans = OpensSymbolCell(row);
      // For the row that opens a shared cell this is the bottom of the whole cell, so the left
      // anchor of the first row sits at the middle of the group.
      const float bottom = top - static_cast<float>(spans ? following : 1) * H();
      if (row > 0) {
        frame_.anchors.push_back({0, bottom});
        return;
      }
      const float left = cells.empty() ? 0 : cells.front().left;
      frame_.anchors.push_back({left, (top + bottom) / 2});
      frame_.anchors.push_back({rowWidth_, top - H() / 2});
      frame_.anchors.push_back({0, top});
      frame_.anchors.push_back({0, top - H()});
      return;
    }
    for (const QelDftGDTLayoutCell& cell : cells) {
      const float middleX = (cell.left + cell.right) / 2, middleY = (cell.top + cell.bottom) / 2;
      // The order is fixed: four corners, then four edge middles, both starting on the left and
      // running counterclockwise. The fifth is the middle of the left edge, the anchor that the
      // factory gives a first leader.
      frame_.anchors.insert(frame_.anchors.end(), {{cell.left, cell.top},
                                                   {cell.left, cell.bottom},
                                                   {cell.right, cell.bottom},
                                                   {cell.right, cell.top},
                                                   {cell.left, middleY},
                                                   {middleX, cell.bottom},
                                                   {cell.right, middleY},
                                                   {middleX, cell.top}});
    }
  }

  /// Each spans the wider of the two rows that it parts, from where the lower one starts, so that
  /// it does not cross a shared symbol cell.
  void AddHorizontalLines() {
    const std::vector<float>& ends = frame_.rowEnds;
    if (ends.empty()) return;
    const float top = frame_.top;
    AddLine({0, top}, {ends.front(), top});
    for (std::size_t row = 1; row < ends.size(); ++row) {
      const float y = top - static_cast<float>(row) * H();
      // If a row ending at 22 is followed by one that shares its symbol cell, starts at 8.5 and
      // ends at 30, the line between them runs from 8.5 to 30.
      AddLine({frame_.rowStarts[row], y}, {std::max(ends[row], ends[row - 1]), y});
    }
    const float bottom = top - static_cast<float>(ends.size()) * H();
    AddLine({0, bottom}, {ends.back(), bottom});
  }

  void AddLine(QelMathPoint2D from, QelMathPoint2D to) { frame_.lines.push_back({from, to}); }

  // Held by reference, so the input must outlive the layout.
  const QelDftGDTLayoutInput& input_;
  std::vector<int> types_;
  QelDftGDTFrameGeometry frame_;
  float cursorX_ = 0;
  float rowWidth_ = 0;
  float groupHeight_ = 0;
  float groupTextStart_ = 0;
  std::vector<float> borders_;
  std::size_t firstCellOfRow_ = 0;
};

}  // namespace

// Counts forward only: for the types 2, 2, 0, 2 the answers are 2, 1, 1, 1. The result is at least
// 1, even for a row out of range, which keeps the loop in `Run` moving.
int QelDftGDTGroupRows(const std::vector<int>& types, int row) {
  const auto first = static_cast<std::size_t>(row);
  if (first >= types.size() || types[first] <= 0) return 1;
  std::size_t next = first + 1;
  while (next < types.size() && types[next] == types[first]) ++next;
  return static_cast<int>(next - first);
}

QelDftGDTFrameGeometry QelDftGDTLayOutFrame(const QelDftGDTLayoutInput& input) {
  return Layout(input).Run();
}
