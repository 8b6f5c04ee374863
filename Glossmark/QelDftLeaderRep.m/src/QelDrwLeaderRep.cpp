/*
 * Builds the graphic representation of a leader from its data in one pass of the constructor. The
 * points are first cut where gaps start and end; the line, the head, the marks and the tail are
 * then drawn from that cut list, and their boxes are merged into the bounding element. Additional
 * lines come last, and the later styling step relies on that order. The version stored in the data
 * switches details of the drawing, so that older documents keep their look.
 */
#include "QelDrwLeaderRep.h"

#include <algorithm>
#include <cmath>

#include "QelDrwLeaderEndSymbol.h"
#include "QelDrwLeaderMarks.h"

#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelVisuToolboxes.h"

/// The leader with a further point wherever a gap starts or ends.
struct QelDrwLeaderRep::CutLine {
  // One more than the entries of `shown`, as each piece lies between two neighbours.
  std::vector<QelMathPoint2D> points;
  /// For each piece between two points.
  std::vector<bool> shown;
  /// That of the data, among these points.
  int anchorIndex = 0;
};

namespace {

using Points = std::vector<QelMathPoint2D>;
using End = QelDrwLeaderRepData::End;
using Side = QelDrwLeaderEndSymbol::Side;

// Older documents were drawn with the line running into hollow heads; they must keep that look.
constexpr int kFirstVersionWithPullBack = 3;
// A thick line would blunt the tip of a filled arrow.
constexpr int kFirstVersionWithFilledPullBack = 5;
// Earlier versions draw the anchor symbol too, but leave it out of the bounding element.
constexpr int kFirstVersionWithAnchorInBox = 6;

constexpr double kLengthTolerance = GetDrwTolerance(QelDrwTolerance::Length);

struct Cut {
  int segment;
  double fraction;
  bool endsGap;
};

// By segment, and on one segment in the order of the gaps.
std::vector<Cut> CutsOf(const QelDrwLeaderRepData& data) {
  std::vector<Cut> cuts;
  const auto pointCount = static_cast<double>(data.points.size());
  for (std::size_t i = 0; i < data.gaps.size(); ++i) {
    const double place = data.gaps[i];
    // With 4 points the places from 1 to below 4 lie on a segment. Written as a negation, the test
    // also drops a value that is not a number.
    if (!(place >= 1 && place < pointCount)) continue;
    const int segment = static_cast<int>(place);
    if (data.points[segment - 1].DistanceTo(data.points[segment]) < kLengthTolerance) continue;
    // Even positions start a gap and odd ones end it. The position is that in the data, so a
    // skipped value does not swap the meaning of the later ones.
    cuts.push_back({segment, place - segment, i % 2 == 1});
  }
  if (!std::ranges::is_sorted(cuts, {}, &Cut::segment)) {
    std::ranges::stable_sort(cuts, {}, &Cut::segment);
  }
  return cuts;
}

// The pairs of a list of separate segments. Hidden pieces leave pairs of one point, or a last point
// without a partner, so that the list still starts at the head and ends at the tail.
Points PairsOf(const Points& points, const std::vector<bool>& shown) {
  // Needs at least one piece. Points A, B, C, D with the middle piece hidden give AB, CD; with the
  // first of two pieces hidden, A, B, C give AA, BC.
  Points pairs;
  if (!shown.front()) pairs.push_back(points.front());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Where the state changes, the point is already the end of the last pair or the start of the
    // next, and adding it again would shift all later pairs.
    if (i == 0 || shown[i] == shown[i - 1]) pairs.push_back(points[i]);
    pairs.push_back(points[i + 1]);
  }
  return pairs;
}

void PullBack(QelMathPoint2D& end, QelMathPoint2D neighbor, const End& data, bool filledArrowToo) {
  const QelMathVector2D segment = neighbor - end;
  // Points that coincide give no direction to move in.
  if (segment.Norm() < GetDrwTolerance(QelDrwTolerance::Tiny)) return;
  end += segment.Normalized() * QelDrwLeaderEndSymbol::GetPullBack(data, segment, filledArrowToo);
}

// Both the shortening of the line and the drawing of the head go through this replacement, so the
// line stops where the drawn symbol expects it.
End WithDrawnSymbol(End head) {
  if (head.symbol == QelSymbolType::Automatic) head.symbol = QelSymbolType::SimpleArrow;
  if (head.symbol == QelSymbolType::DatumTriangle) head.symbol = QelSymbolType::Triangle;
  return head;
}

void AddLine(Qel2DCustomRep& rep, const QelDrwLeaderRepData& data, const Points& points,
             const std::vector<bool>& shown) {
  const bool broken = std::ranges::find(shown, false) != shown.end();
  Points drawn = broken ? PairsOf(points, shown) : points;

  // Looks at the stored symbol, not its replacement: a broken line with a datum triangle is pulled
  // back in older versions too.
  const bool pullsBack = data.version >= kFirstVersionWithPullBack ||
                         (broken && data.head.symbol == QelSymbolType::DatumTriangle);
  if (pullsBack && points.size() >= 2) {
    const bool filledArrowToo = !broken && data.version >= kFirstVersionWithFilledPullBack;
    // The neighbours come from the full list, because the drawn one can start with the head twice
    // and would then give no direction.
    PullBack(drawn.front(), points[1], WithDrawnSymbol(data.head), filledArrowToo);
    PullBack(drawn.back(), points[points.size() - 2], data.tail, filledArrowToo);
  }
  rep.Add<Qel2DLineGP>({}, std::move(drawn), broken ? QelLineMode::Segments : QelLineMode::Open);
}

// The first point that differs from the one at `begin`.
template <class Iterator>
std::optional<QelMathPoint2D> NeighborOf(Iterator begin, Iterator end) {
  const auto found =
      std::find_if(begin, end, [&](QelMathPoint2D point) { return point != *begin; });
  return found == end ? std::nullopt : std::optional(*found);
}

Qel2DBoundingBox AddHead(Qel2DCustomRep& rep, const QelDrwLeaderRepData& data,
                         const Points& points) {
  // The replacement comes before the test against None, which must see the symbol that is drawn.
  const End head = WithDrawnSymbol(data.head);
  if (head.symbol <= QelSymbolType::None) return {};
  const QelDrwLeaderEndSymbol symbol(head, Side::Head, points.front(),
                                     NeighborOf(points.begin(), points.end()), data.version);
  // The masks lie under the symbol and are added before it.
  symbol.ManageBlanking(rep, data.blanking);
  symbol.AddTo(rep);
  return symbol.ComputeSymbolBox();
}

Qel2DBoundingBox AddTail(Qel2DCustomRep& rep, const QelDrwLeaderRepData& data,
                         const Points& points) {
  // Walks from the tail towards the head. When all points coincide there is no neighbour and,
  // unlike the head, the tail is left out.
  const auto neighbor = NeighborOf(points.rbegin(), points.rend());
  if (data.tail.symbol <= QelSymbolType::None || !neighbor) return {};
  const QelDrwLeaderEndSymbol symbol(data.tail, Side::Tail, points.back(), neighbor, data.version);
  symbol.AddTo(rep);
  return symbol.ComputeSymbolBox();
}

// True for a box that has shrunk to the origin within the tolerance; `CreateGP` does not set such
// a box as bounding element.
bool IsAtOrigin(const Qel2DBoundingBox& box) {
  return std::ranges::all_of(std::array{box.XMin(), box.XMax(), box.YMin(), box.YMax()},
                             [](float limit) { return std::abs(limit) <= kLengthTolerance; });
}

}  // namespace

QelDrwLeaderRep::QelDrwLeaderRep(const QelDrwLeaderRepData& data) {
  // The calls below read the first and last point, so without points the rep stays empty.
  if (data.points.empty()) return;
  CreateGP(data, CreateListForGP(data));
  CreateAdditionalLine(data.points.front(), data.head);
  CreateAdditionalLine(data.points.back(), data.tail);
}

QelDrwLeaderRep::CutLine QelDrwLeaderRep::CreateListForGP(const QelDrwLeaderRepData& data) {
  const std::vector<Cut> cuts = CutsOf(data);
  CutLine line;
  line.anchorIndex = data.anchor.index;
  line.points.reserve(data.points.size() + cuts.size());
  // A gap from exactly 1 starts at the head itself, so the first piece is hidden from the outset.
  bool shown = data.gaps.empty() || data.gaps.front() != 1.0;
  auto cut = cuts.begin();
  for (int segment = 1; segment < std::ssize(data.points); ++segment) {
    const QelMathPoint2D start = data.points[segment - 1];
    line.points.push_back(start);
    line.shown.push_back(shown);
    // Three points with gap values 1.5 and 2.25 become five points, and the pieces are shown,
    // hidden, hidden, shown: the state carries over the middle point.
    for (; cut != cuts.end() && cut->segment == segment; ++cut) {
      shown = cut->endsGap;
      line.points.push_back(start.Towards(data.points[segment], cut->fraction));
      line.shown.push_back(shown);
      // Cuts on segments before the anchor push it back: in that example an anchor at point 2
      // moves to 3.
      if (segment < data.anchor.index) ++line.anchorIndex;
    }
  }
  line.points.push_back(data.points.back());
  return line;
}

void QelDrwLeaderRep::CreateGP(const QelDrwLeaderRepData& data, const CutLine& line) {
  const Points& points = line.points;
  AddLine(*this, data, points, line.shown);

  // Taken from the full points, so hidden pieces and the stretch lost to the pull-back still
  // count.
  Qel2DBoundingBox box = Qel2DBoundingBox::Around(points);
  box.Add(AddHead(*this, data, points));
  if (data.movable.shown) box.Add(ManageMovable(*this, data, points.back()));

  // An anchor symbol takes the place of the tail symbol. It needs a line of two points and an
  // index, counted from 1, that falls within the cut list; otherwise neither is drawn.
  if (data.anchor.symbol == QelLeaderAnchorSymbol::None) {
    box.Add(AddTail(*this, data, points));
  } else if (points.size() >= 2 && line.anchorIndex >= 1 &&
             line.anchorIndex <= std::ssize(points)) {
    const Qel2DBoundingBox anchorBox =
        ManageAnchorSymbol(*this, data, points[line.anchorIndex - 1]);
    if (data.version >= kFirstVersionWithAnchorInBox) box.Add(anchorBox);
  }
  if (!IsAtOrigin(box)) SetBoundingElement(box);
}

void QelDrwLeaderRep::CreateAdditionalLine(QelMathPoint2D end, const End& data) {
  const auto& line = data.additionalLine;
  // A line shorter than the tolerance has no usable direction for the overrun.
  if (!line || !(end.DistanceTo(line->start) > kLengthTolerance)) return;
  // Runs past the end, away from the start: from (0, 0) to an end at (10, 0) with overrun 2, the
  // line reaches (12, 0).
  const QelMathPoint2D beyond = end + (end - line->start).Normalized() * line->overrun;
  AddBoundingElement(Add<Qel2DLineGP>({}, beyond, line->start).GetBox());
  endsWithAdditionalLine_ = true;
}

void QelDrwLeaderRep::ApplyVisProperties(const QelVisPropertiesValues& values) {
  for (Item& item : GetItems()) {
    // The polygons are masks and keep the attributes of their own layer.
    if (item.primitive->As<Qel2DPolygonGP>()) continue;
    values.ApplyToLine(item.attributes);
    QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::Leader, item.attributes);
  }
  // Has to follow the loop, which gives the last item the look of the leader. The flag is set
  // right after such a line is added, so the list is not empty here.
  if (endsWithAdditionalLine_) {
    QelGraphicAttributeSet& attributes = GetItems().back().attributes;
    attributes.SetLineType(kQelSolidLine);
    attributes.SetThickness(kQelThinLine);
    QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::ExtensionLine, attributes);
  }
}
