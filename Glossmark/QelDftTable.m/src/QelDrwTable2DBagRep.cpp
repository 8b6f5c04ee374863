#include "QelDrwTable2DBagRep.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "QelAnnTable.h"
#include "QelDrwGridAnchor.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwTableBlocks.h"
#include "QelDrwTableRepRules.h"

#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelPaths.h"
#include "platform/visu/QelRender.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

using Rules = QelDrwTableRepRules;

/// The left edges of the columns and the top edges of the rows, with the far edge last.
std::vector<float> LeftEdges(const std::vector<float>& widths) {
  std::vector<float> edges(widths.size() + 1, 0);
  for (std::size_t c = 0; c < widths.size(); ++c) edges[c + 1] = edges[c] + widths[c];
  return edges;
}

std::vector<float> TopEdges(const std::vector<float>& heights) {
  std::vector<float> edges(heights.size() + 1, 0);
  for (std::size_t r = 0; r < heights.size(); ++r) edges[r + 1] = edges[r] - heights[r];
  return edges;
}

}  // namespace

/// The sizes of one cell's content, with the margins on both sides.
struct QelDrwTable2DBagRep::ContentSize {
  float width = 0;
  float height = 0;

  static ContentSize Of(const Qel2DBoundingBox& box, float mh, float mv) {
    if (box.IsEmpty()) return {2 * mh, 2 * mv};
    return {static_cast<float>(box.XMax() - box.XMin()) + 2 * mh,
            static_cast<float>(box.YMax() - box.YMin()) + 2 * mv};
  }
};

/// The grid of one `Update`, counted from 0.
struct QelDrwTable2DBagRep::Layout {
  const QelDrwTableRepInput& input;
  int rows;
  int columns;

  int Index(int r, int c) const { return r * columns + c + 1; }
  int Merge(int r, int c) const { return input.merges[Index(r, c)]; }
  const Qel2DBagRep* Cell(int r, int c) const { return input.cells[Index(r, c)].Get(); }
};

const Qel2DBoundingBox& QelDrwTable2DBagRep::BoxOf(const Layout& grid, int r, int c) const {
  return boxes_[static_cast<std::size_t>(grid.Index(r, c)) - 1];
}

QelResult QelDrwTable2DBagRep::Update(const QelDrwTableRepInput& input) {
  heights_.clear();
  widths_.clear();
  rows_ = columns_ = 0;
  xmin_ = xmax_ = ymin_ = ymax_ = 0;
  anchorVector_ = {};

  const QelDrwAnnotationVisuData& data = input.visuData;
  angle_ = data.textAngle;
  viewAngle_ = data.viewAngle;
  position_ = {data.positionX, data.positionY};
  anchorPoint_ = data.anchorPoint;
  autoFlip_ = data.autoFlip;
  version_ = data.version;
  scale_ = data.scale == 0 ? 1.0F : 1.0F / data.scale;
  if (version_ >= Rules::kFirstVersionWithMasterList && data.fixedScale) scale_ = 1;
  if (IsSheetOriented(data.orientationReference)) angle_ -= viewAngle_;

  while (GetChildCount() > 0) RemoveChildAt(GetChildCount());
  SetMatrix(std::nullopt);

  const int rows = input.rowHeights.Size(), columns = input.columnWidths.Size();
  if (!QEL_CHECK_VALUE(rows != 0, rows, "BAD Integer Value")) return kQelUnexpected;
  if (!QEL_CHECK_VALUE(columns != 0, columns, "BAD Integer Value")) return kQelUnexpected;
  if (input.cells.Size() != rows * columns) {
    QEL_REPORT("Invalid args");
    return kQelInvalidArg;
  }
  rows_ = rows;
  columns_ = columns;
  boxes_.clear();
  boxes_.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  for (const QelRef<Qel2DBagRep>& content : input.cells) {
    boxes_.push_back(content ? content->GetBoundingElement() : Qel2DBoundingBox());
  }
  const QelResult sized = version_ <= Rules::kLastEarlyVersion
                              ? ComputeCellsDimensionsForEarlyTables(input)
                              : ComputeCellsDimensions(input);
  if (QelFailed(sized) || heights_.empty() || widths_.empty()) {
    QEL_REPORT("Failed to compute cells dimensions");
    return kQelInvalidArg;
  }
  if (input.alignments.Size() != rows * columns) {
    QEL_REPORT("Invalid args");
    QEL_REPORT("Failed to compute cells position");
    return kQelFail;
  }
  xmax_ = std::accumulate(widths_.begin(), widths_.end(), 0.0F);
  ymin_ = -std::accumulate(heights_.begin(), heights_.end(), 0.0F);
  // The background goes first, under everything else.
  AddBlankingPolygon(static_cast<int>(data.blankingDisplay),
                     static_cast<float>(data.blankingMargin));
  AppendCellsRep(input);
  if (QelFailed(AddFrameRep(input))) {
    QEL_REPORT("Failed to create the frame rep");
    return kQelFail;
  }
  boxes_.clear();
  return UpdateMatrix();
}

QelResult QelDrwTable2DBagRep::ComputeCellsDimensions(const QelDrwTableRepInput& input) {
  const int rows = rows_, columns = columns_, n = rows * columns;
  if (input.merges.Size() != n) {
    QEL_REPORT("Invalid args");
    return kQelFail;
  }
  const Layout grid{input, rows, columns};
  const auto links = [&grid](int r, int c) { return grid.Merge(r, c); };
  const float mh = input.horizontalMargin, mv = input.verticalMargin;
  for (const double h : input.rowHeights) heights_.push_back(static_cast<float>(h));
  for (const double w : input.columnWidths) widths_.push_back(static_cast<float>(w));
  std::vector<float> tallest(static_cast<std::size_t>(rows), 0);
  std::vector<int> tallestColumn(static_cast<std::size_t>(rows), 0);
  std::vector<ContentSize> sizes(static_cast<std::size_t>(n));

  for (int r = 0; r < rows; ++r) {
    float& height = heights_[static_cast<std::size_t>(r)];
    for (int c = 0; c < columns; ++c) {
      const Qel2DBagRep* content = grid.Cell(r, c);
      if (!content) continue;
      const ContentSize size = sizes[static_cast<std::size_t>(grid.Index(r, c) - 1)] =
          ContentSize::Of(BoxOf(grid, r, c), mh, mv);
      const int merge = grid.Merge(r, c);
      if (!QelDrwTableBlocks::SpansRows(merge)) {
        height = std::max(height, size.height);
      } else if (version_ >= Rules::kFirstVersionWithMergedHeights &&
                 size.height > tallest[static_cast<std::size_t>(r)]) {
        if (version_ >= Rules::kFirstVersionFillingEmptyRows && height == 0) height = size.height;
        tallest[static_cast<std::size_t>(r)] = size.height;
        tallestColumn[static_cast<std::size_t>(r)] = c;
      }
      if (!QelDrwTableBlocks::SpansColumns(merge)) {
        float& width = widths_[static_cast<std::size_t>(c)];
        width = std::max(width, size.width);
      }
    }
  }
  if (version_ >= Rules::kFirstVersionWithMergedHeights) {
    for (int r = 0; r < rows; ++r) {
      float needed = tallest[static_cast<std::size_t>(r)];
      if (needed == 0) continue;
      const int c = tallestColumn[static_cast<std::size_t>(r)];
      // The block's lower rows give what they have.
      const int last = QelDrwTableBlocks::LastRowLinkedUp(links, rows, r, c);
      for (int below = r + 1; below <= last; ++below) {
        needed -= heights_[static_cast<std::size_t>(below)];
      }
      float& height = heights_[static_cast<std::size_t>(r)];
      height = std::max(height, needed);
    }
  }
  FillEmptySizes(grid, sizes);
  return kQelOk;
}

QelResult QelDrwTable2DBagRep::ComputeCellsDimensionsForEarlyTables(
    const QelDrwTableRepInput& input) {
  const int rows = rows_, columns = columns_, n = rows * columns;
  if (input.merges.Size() != n) {
    QEL_REPORT("Invalid args");
    return kQelFail;
  }
  const Layout grid{input, rows, columns};
  const float mh = input.wrapping != 0 && version_ == 1 ? 0.0F : input.horizontalMargin;
  for (const double h : input.rowHeights) heights_.push_back(static_cast<float>(h));
  for (const double w : input.columnWidths) widths_.push_back(static_cast<float>(w));
  std::vector<ContentSize> sizes(static_cast<std::size_t>(n));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Qel2DBagRep* content = grid.Cell(r, c);
      if (!content) continue;
      const ContentSize size = sizes[static_cast<std::size_t>(grid.Index(r, c) - 1)] =
          ContentSize::Of(BoxOf(grid, r, c), mh, input.verticalMargin);
      if (grid.Merge(r, c) != 0) continue;
      float& height = heights_[static_cast<std::size_t>(r)];
      float& width = widths_[static_cast<std::size_t>(c)];
      height = std::max(height, size.height);
      width = std::max(width, size.width);
    }
  }
  FillEmptySizes(grid, sizes);
  return kQelOk;
}

void QelDrwTable2DBagRep::FillEmptySizes(const Layout& grid,
                                         const std::vector<ContentSize>& sizes) {
  // A row or column without size takes its first cell's content when that starts a block, and
  // otherwise the size of the one before.
  for (int r = 0; r < grid.rows; ++r) {
    float& height = heights_[static_cast<std::size_t>(r)];
    if (height > 0 || !grid.Cell(r, 0)) continue;
    if (QelDrwTableBlocks::IsBlockStart(grid.Merge(r, 0))) {
      height = sizes[static_cast<std::size_t>(grid.Index(r, 0) - 1)].height;
    } else if (r > 0) {
      height = heights_[static_cast<std::size_t>(r - 1)];
    }
  }
  for (int c = 0; c < grid.columns; ++c) {
    float& width = widths_[static_cast<std::size_t>(c)];
    if (width > 0 || !grid.Cell(0, c)) continue;
    if (QelDrwTableBlocks::IsBlockStart(grid.Merge(0, c))) {
      width = sizes[static_cast<std::size_t>(grid.Index(0, c) - 1)].width;
    } else if (c > 0) {
      width = widths_[static_cast<std::size_t>(c - 1)];
    }
  }
}

void QelDrwTable2DBagRep::AppendCellsRep(const QelDrwTableRepInput& input) {
  const Layout grid{input, rows_, columns_};
  const auto links = [&grid](int r, int c) { return grid.Merge(r, c); };
  const float mh = input.horizontalMargin, mv = input.verticalMargin;
  const std::vector<float> left = LeftEdges(widths_), top = TopEdges(heights_);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      const QelRef<Qel2DBagRep>& content = input.cells[grid.Index(r, c)];
      QelMathVector2D offset{left[static_cast<std::size_t>(c)], top[static_cast<std::size_t>(r)]};
      if (content) {
        // The area of a block spans its linked columns and rows.
        const int lastColumn = QelDrwTableBlocks::LastColumnReached(links, columns_, r, c);
        const int lastRow = QelDrwTableBlocks::LastRowReached(links, rows_, r, c);
        const float w =
            left[static_cast<std::size_t>(lastColumn) + 1] - left[static_cast<std::size_t>(c)];
        const float h =
            top[static_cast<std::size_t>(r)] - top[static_cast<std::size_t>(lastRow) + 1];
        offset += PlaceInCell(BoxOf(grid, r, c), input.alignments[grid.Index(r, c)], w, h, mh, mv);
      }
      auto cell = QelMake<QelDrwCellRep>();
      cell->SetMatrix(Qel3x3Matrix(QelMathTransformation2D::Translation(offset)));
      if (content) QelGoOn(cell->AddChild(content), "a cell that refuses its content draws empty");
      QelGoOn(AddChild(std::move(cell)), "a rep that refuses a child draws without it");
    }
  }
}

QelMathVector2D QelDrwTable2DBagRep::PlaceInCell(const Qel2DBoundingBox& box, int alignment,
                                                 float w, float h, float mh, float mv) {
  const float xmin = box.IsEmpty() ? 0 : box.XMin(), xmax = box.IsEmpty() ? 0 : box.XMax();
  const float ymin = box.IsEmpty() ? 0 : box.YMin(), ymax = box.IsEmpty() ? 0 : box.YMax();
  using Anchor = QelDrwGridAnchor;
  const Anchor place(alignment);
  const Anchor::Column across = place.GetColumn();
  const Anchor::Row down = place.GetRow();
  const float x = across == Anchor::Column::Centre  ? (w - xmax - xmin) * 0.5F
                  : across == Anchor::Column::Right ? w - mh - xmax
                                                    : mh - xmin;
  const float y = down == Anchor::Row::Middle   ? -(h + ymax + ymin) * 0.5F
                  : down == Anchor::Row::Bottom ? mv - h - ymin
                                                : -ymax - mv;
  return {x, y};
}

void QelDrwTable2DBagRep::AddBlankingPolygon(int mode, float margin) {
  auto background = QelMake<Qel2DCustomRep>();
  const std::vector<QelMathPoint2D> corners{
      {xmin_, ymin_}, {xmax_, ymin_}, {xmax_, ymax_}, {xmin_, ymax_}};
  const auto display = static_cast<QelDrwBlankingDisplay>(mode);
  const bool shown = display != QelDrwBlankingDisplay::None;
  const QelGraphicAttributeSet attributes =
      QelDftVisuToolbox::AttributesOf(display == QelDrwBlankingDisplay::OverGeometry
                                          ? QelDftVisuObjectType::TableBackgroundOverGeometry
                                          : QelDftVisuObjectType::TableBackground);
  background->Add<Qel2DPolygonGP>(
      attributes, QelDrwBlankingToolbox::GetBlankingPolygonFromPoints(corners, shown ? margin : 0),
      shown ? QelFillMode::Mask : QelFillMode::PickOnly);
  background->SetBoundingElement(Qel2DBoundingBox::Around(corners));
  AddChildIfAny(std::move(background));
}

namespace {

/// Which sides of each cell are drawn, by the rule of the border list.
class BorderRule {
 public:
  BorderRule(const QelRawCollint& borders, int rows, int columns)
      : borders_(borders), rows_(rows), columns_(columns) {}

  bool Left(int r, int c) const { return Drawn(r, c, kQelBorderLeft, c > 0 ? 1 : 0); }
  bool Top(int r, int c) const { return Drawn(r, c, kQelBorderTop, r > 0 ? columns_ : 0); }
  bool Right(int r, int c) const { return Drawn(r, c, kQelBorderRight, 0); }
  bool Bottom(int r, int c) const { return Drawn(r, c, kQelBorderBottom, 0); }

 private:
  /// `step` goes back to the neighbour across the side; 0 when there is none to look at.
  bool Drawn(int r, int c, int bit, int step) const {
    if (r < 0 || c < 0 || r >= rows_ || c >= columns_) return false;
    const int k = r * columns_ + c + 1;
    if (!borders_.HasPosition(k)) return false;
    if (!(QelDrwTableBlocks::SidesOf(borders_, k) & bit)) return false;
    // Inside the block of an earlier table no line is drawn.
    return !(step != 0 && QelDrwTableBlocks::NamedTogether(borders_, k, k - step));
  }

  const QelRawCollint& borders_;
  int rows_;
  int columns_;
};

/// Appends a line for each run of consecutive cells whose side is drawn.
template <class IsDrawn>
void AddRuns(Qel2DCustomRep& frame, QelGraphicAttributeSet attributes, int count,
             const std::vector<float>& edges, IsDrawn drawn,
             QelMathPoint2D (*at)(float along, float across), float across) {
  int start = -1;
  for (int i = 0; i <= count; ++i) {
    const bool on = i < count && drawn(i);
    if (on && start < 0) start = i;
    if (on || start < 0) continue;
    const float from = edges[static_cast<std::size_t>(start)];
    const float to = edges[static_cast<std::size_t>(i)];
    if (from != to) frame.Add<Qel2DLineGP>(attributes, at(from, across), at(to, across));
    start = -1;
  }
}

QelMathPoint2D Horizontal(float along, float across) { return {along, across}; }
QelMathPoint2D Vertical(float along, float across) { return {across, along}; }

}  // namespace

QelResult QelDrwTable2DBagRep::AddFrameRep(const QelDrwTableRepInput& input) {
  if (heights_.empty() || widths_.empty()) return kQelFail;
  auto frame = QelMake<Qel2DCustomRep>();
  QelGraphicAttributeSet attributes = input.attributes;
  QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::TableLine, attributes);
  const BorderRule rule(input.borders, rows_, columns_);
  const std::vector<float> left = LeftEdges(widths_), top = TopEdges(heights_);
  frame->Reserve(2 * (rows_ + columns_ + 2));
  // Only the top and left sides of each cell are drawn, and the far sides of the last ones.
  for (int r = 0; r < rows_; ++r) {
    AddRuns(
        *frame, attributes, columns_, left, [&](int c) { return rule.Top(r, c); }, Horizontal,
        top[static_cast<std::size_t>(r)]);
  }
  AddRuns(
      *frame, attributes, columns_, left, [&](int c) { return rule.Bottom(rows_ - 1, c); },
      Horizontal, ymin_);
  for (int c = 0; c < columns_; ++c) {
    AddRuns(
        *frame, attributes, rows_, top, [&](int r) { return rule.Left(r, c); }, Vertical,
        left[static_cast<std::size_t>(c)]);
  }
  AddRuns(
      *frame, attributes, rows_, top, [&](int r) { return rule.Right(r, columns_ - 1); }, Vertical,
      xmax_);
  if (version_ >= Rules::kFirstVersionWithMasterList) AddCrossRep(*frame, attributes, input);
  frame->SetBoundingElement(
      Qel2DBoundingBox::Around(std::vector<QelMathPoint2D>{{xmin_, ymin_}, {xmax_, ymax_}}));
  return AddChild(std::move(frame));
}

void QelDrwTable2DBagRep::AddCrossRep(Qel2DCustomRep& frame, QelGraphicAttributeSet attributes,
                                      const QelDrwTableRepInput& input) const {
  const QelRawCollint& borders = input.borders;
  const QelRawCollint& masters = input.masters;
  const int n = rows_ * columns_;
  // Each master's diagonal grows over the cells of its block: start and end points.
  struct Segment {
    QelMathPoint2D start;
    QelMathPoint2D end;
  };
  std::unordered_map<int, std::size_t> rising, falling;
  std::vector<Segment> segments;
  const std::vector<float> left = LeftEdges(widths_), top = TopEdges(heights_);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      const int master = QelDrwTableBlocks::MasterOf(borders, masters, r * columns_ + c + 1, n);
      const int bits = borders.HasPosition(master) ? borders[master] : 0;
      const float x0 = left[static_cast<std::size_t>(c)],
                  x1 = left[static_cast<std::size_t>(c) + 1];
      const float y1 = top[static_cast<std::size_t>(r)], y0 = top[static_cast<std::size_t>(r) + 1];
      if (bits & Rules::kBorderRising) {
        const QelMathPoint2D from{x0, y0}, to{x1, y1};
        const auto [found, fresh] = rising.try_emplace(master, segments.size());
        if (fresh) {
          segments.push_back({from, to});
        } else {
          Segment& s = segments[found->second];
          if (!(s.start.x <= from.x && s.start.y <= from.y)) s.start = from;
          if (to.x > s.end.x || to.y > s.end.y) s.end = to;
        }
      }
      if (bits & Rules::kBorderFalling) {
        const QelMathPoint2D from{x0, y1}, to{x1, y0};
        const auto [found, fresh] = falling.try_emplace(master, segments.size());
        if (fresh) {
          segments.push_back({from, to});
        } else {
          Segment& s = segments[found->second];
          if (!(s.start.x <= from.x && s.start.y >= from.y)) s.start = from;
          if (to.x > s.end.x || (to.x == s.end.x && to.y < s.end.y)) s.end = to;
        }
      }
    }
  }
  if (segments.empty()) return;
  std::vector<QelMathPoint2D> points;
  points.reserve(2 * segments.size());
  for (const Segment& s : segments) {
    points.push_back(s.start);
    points.push_back(s.end);
  }
  frame.Add<Qel2DLineGP>(attributes, std::move(points), QelLineMode::Segments);
}

QelMathVector2D QelDrwTable2DBagRep::AnchorOffset() const {
  const float xmid = (xmin_ + xmax_) * 0.5F, ymid = (ymin_ + ymax_) * 0.5F;
  using Anchor = QelDrwGridAnchor;
  const Anchor anchor(anchorPoint_);
  const Anchor::Column across = anchor.GetColumn();
  const Anchor::Row down = anchor.GetRow();
  const float x = across == Anchor::Column::Centre  ? -xmid
                  : across == Anchor::Column::Right ? -xmax_
                                                    : -xmin_;
  const float y = down == Anchor::Row::Middle   ? -ymid
                  : down == Anchor::Row::Bottom ? -ymin_
                                                : -ymax_;
  return {x, y};
}

QelMathTransformation2D QelDrwTable2DBagRep::ComputeAutoFlipTransfo(
    const QelMathTransformation2D& placement) const {
  if (!autoFlip_) return {};
  const QelMathVector2D c1 = placement.GetFirstAxis(), c2 = placement.GetSecondAxis();
  const double angleTolerance = GetDrwTolerance(QelDrwTolerance::Angle);
  QelMathTransformation2D flip;
  if (placement.Determinant() < 0) {
    if (c1.x < angleTolerance) {
      flip = QelMathTransformation2D::AxisScaling(-1, 1);
    } else if (c2.y < angleTolerance) {
      flip = QelMathTransformation2D::AxisScaling(1, -1);
    }
  }
  const QelMathVector2D turned = flip.Apply(c1);
  const double theta = std::atan2(turned.y, turned.x) + viewAngle_;
  if (std::cos(theta - GetDrwTolerance(QelDrwTolerance::Length)) <= 0) {
    flip *= QelMathTransformation2D::Rotation(QelPI);
  }
  const QelMathVector2D centre{(xmin_ + xmax_) * 0.5, (ymin_ + ymax_) * 0.5};
  return QelMathTransformation2D::Translation(-centre) * flip *
         QelMathTransformation2D::Translation(centre);
}

QelMathTransformation2D QelDrwTable2DBagRep::ComputeTransfo() {
  QelMathTransformation2D placement = QelMathTransformation2D::Translation(AnchorOffset());
  placement *= QelMathTransformation2D::Rotation(angle_);
  placement *= QelMathTransformation2D::Scaling(scale_);
  anchorVector_ = placement.GetTranslation();
  placement *= QelMathTransformation2D::Translation(position_.AsVector());
  // The flip turns the table about its own centre, before it is placed.
  return ComputeAutoFlipTransfo(placement) * placement;
}

QelResult QelDrwTable2DBagRep::UpdateMatrix() {
  const QelMathTransformation2D placement = ComputeTransfo();
  if (!QEL_CHECK(std::isfinite(placement.Determinant()))) {
    QEL_REPORT("Failed to set the rep matrix");
    return kQelFail;
  }
  SetMatrix(Qel3x3Matrix(placement));
  return kQelOk;
}

void QelDrwTable2DBagRep::SetTablePosition(float x, float y) { position_ = {x, y}; }

QelResult QelDrwTable2DBagRep::AddLeader(const QelDrwLeaderRepData& data) {
  QelDrwLeaderRepData fixed = data;
  fixed.movable = {};
  auto leader = QelMake<QelDrwLeaderRep>(fixed);
  if (!leader) return kQelFail;
  return AddChild(std::move(leader));
}

void QelDrwTable2DBagRep::RemoveLeaders(int count) {
  // The first child, the background, is never looked at.
  for (int position = GetChildCount(); position >= 2 && count > 0; --position) {
    if (!QelCast<QelDrwLeaderRep>(GetChild(position))) continue;
    RemoveChildAt(position);
    --count;
  }
}

void QelDrwTable2DBagRep::GetTableBox(float& xmin, float& xmax, float& ymin, float& ymax) const {
  xmin = xmin_;
  xmax = xmax_;
  ymin = ymin_;
  ymax = ymax_;
}

namespace {

QelResult GiveSizes(int lines, const std::vector<float>& sizes, int& count, const float*& values) {
  if (lines == 0 || sizes.empty()) return kQelFail;
  count = lines;
  values = sizes.data();
  return kQelOk;
}

}  // namespace

QelResult QelDrwTable2DBagRep::GetRowDimensionsFromVisu(int& count, const float*& heights) const {
  return GiveSizes(rows_, heights_, count, heights);
}

QelResult QelDrwTable2DBagRep::GetColumnDimensionsFromVisu(int& count, const float*& widths) const {
  return GiveSizes(columns_, widths_, count, widths);
}

QelResult QelDrwTable2DBagRep::GetPointsForFrame(QelList<QelMathPoint2D>& points) const {
  if (!points.IsEmpty()) return kQelFail;
  points.Append({xmin_, ymin_});
  points.Append({xmax_, ymin_});
  points.Append({xmax_, ymax_});
  points.Append({xmin_, ymax_});
  return kQelOk;
}

QelResult QelDrwTable2DBagRep::GetPointsForLeader(int mode, QelList<QelMathPoint2D>& points) const {
  if (QelFailed(GetPointsForFrame(points))) return kQelFail;
  if (mode == 1) return kQelOk;
  for (const QelMathPoint2D point : EdgePoints()) points.Append(point);
  return kQelOk;
}

std::vector<QelMathPoint2D> QelDrwTable2DBagRep::EdgePoints() const {
  std::vector<QelMathPoint2D> points;
  const std::vector<float> left = LeftEdges(widths_), top = TopEdges(heights_);
  const auto middle = [](const std::vector<float>& edges, std::size_t i) {
    return (edges[i] + edges[i + 1]) * 0.5F;
  };
  const std::size_t columns = widths_.size(), rows = heights_.size();
  // Round the table: along the bottom, up the right, back along the top and down the left.
  for (std::size_t c = 0; c < columns; ++c) {
    points.push_back({middle(left, c), ymin_});
    if (c + 1 < columns) points.push_back({left[c + 1], ymin_});
  }
  for (std::size_t r = rows; r-- > 0;) {
    points.push_back({xmax_, middle(top, r)});
    if (r > 0) points.push_back({xmax_, top[r]});
  }
  for (std::size_t c = columns; c-- > 0;) {
    points.push_back({middle(left, c), ymax_});
    if (c > 0) points.push_back({left[c], ymax_});
  }
  for (std::size_t r = 0; r < rows; ++r) {
    points.push_back({xmin_, middle(top, r)});
    if (r + 1 < rows) points.push_back({xmin_, top[r + 1]});
  }
  return points;
}

void QelDrwTable2DBagRep::DrawPath(QelRender& render, QelRepPath& path) const {
  Qel2DBagRep::DrawPath(render, path);
  if (path.GetInteractiveContext() == QelInteractiveContext::None || !IsHighlighted()) return;
  const std::vector<QelMathPoint2D> outline{
      {xmin_, ymin_}, {xmax_, ymin_}, {xmax_, ymax_}, {xmin_, ymax_}, {xmin_, ymin_}};
  QelGraphicAttributeSet attributes =
      QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::TableLine);
  attributes.SetColorIndex(QelColorIndex::Highlight);
  attributes.SetLineType(kQelChainLine);
  const QelRender::SubRender placed(render, GetTransformation());
  render.DrawPolyline(outline, attributes);
}
