/*
 * Draws the corner and the texts of an edge indicator in coordinates that start at the corner, and
 * keeps the boxes that its blanking, frame and leaders are computed from. BuildSymbol comes first,
 * then AddText adds one slot at a time: Place reads the box grown so far, the text moves there and
 * the box grows again. The leader range is a second, narrower result, caught while only the
 * strokes and slots 1 and 4 are in.
 */
#include "QelAnnIndicEdge2DBagRep.h"

#include <algorithm>
#include <cmath>

#include "QelDftEdgeIndicatorKind.h"
#include "QelDrwComplexTextRep.h"

#include "platform/visu/Qel2DPrimitives.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

// The line metrics whose bottom is the descent of the last line.
constexpr int kLastLineMetrics = 19;

QelDrwComplexTextVisuData VisuDataOf(const QelAnnIndicEdge2DBagRep::Layout& layout) {
  QelDrwComplexTextVisuData data;
  data.version = layout.version;
  // The indicator's own rep blanks it.
  data.blankingDisplay = QelDrwBlankingDisplay::None;
  data.markedForLinking = layout.markedForLinking;
  data.lineSpacing = static_cast<float>(layout.lineSpacing);
  data.lineSpacingMode = QelDrwLineSpacingMode::BottomToTop;
  data.annotationKind = QelDrwTextKind{-1};
  return data;
}

}  // namespace

QelAnnIndicEdge2DBagRep::QelAnnIndicEdge2DBagRep() : symbol_(QelMake<Qel2DCustomRep>()) {
  symbol_->SetBoundingElement(Qel2DBoundingBox(0, 0, 0, 0));
  AddChildIfAny(symbol_);
}

void QelAnnIndicEdge2DBagRep::BuildSymbol(float height, float leaderGap) {
  // A text height of 3.5 gives strokes 5 long.
  const float length = height * kEdgeIndicatorStrokeRatio;
  AddSegment({0, 0}, {0, length}, leaderGap);
  AddSegment({0, 0}, {length, 0}, leaderGap);
}

void QelAnnIndicEdge2DBagRep::AddSegment(QelMathPoint2D from, QelMathPoint2D to, float leaderGap) {
  symbol_->Add<Qel2DLineGP>(QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text), from, to);
  symbol_->AddBoundingElement(Qel2DBoundingBox(from, to));
  box_ = GetBoundingElement();
  // Taken anew from the whole box at each segment, so the gap is subtracted once: with a gap of 3
  // the bottom is -3 after both strokes, not -6.
  leaderLeft_ = box_.XMin();
  leaderRight_ = box_.XMax();
  leaderBottom_ = box_.YMin() - leaderGap;
}

void QelAnnIndicEdge2DBagRep::AddText(int slot, const QelListPtrQelDrwTextGroup& runs,
                                      const QelDrwHeaderGroup* header, const Layout& layout) {
  const QelRef<QelDrwComplexTextRep> text = QelDrwComplexTextRep::Create(
      &runs, header, layout.standard, QelGraphicAttributeSet(), VisuDataOf(layout));
  if (!text) return;
  // Moving the text rewrites its box, which is read first. The place is that of the first
  // baseline; a text of several lines rises until its last baseline stands there.
  const Qel2DBoundingBox measured = text->GetBox();
  QelMathPoint2D place = Place(slot, measured, layout);
  if (text->GetNbLines() > 1) {
    // With a descent of 1 and a box bottom at -9, the text rises by 8, which leaves its box bottom
    // 1 below the place.
    const double descent = text->GetLineMetrics(kLastLineMetrics).bottom;
    place.y += std::abs(std::abs(descent) + measured.YMin());
  }
  text->SetPosition(place);
  AddChildIfAny(text);
  AddBoundingElement(Qel2DBoundingBox(place.x + measured.XMin(), place.x + measured.XMax(),
                                      place.y + measured.YMin(), place.y + measured.YMax()));
  box_ = GetBoundingElement();
  // This relies on slots 1 and 4 coming before the others: box_ covers everything placed, so a
  // slot 2 already there would stretch the leaders under it.
  if (slot == 1 || slot == 4) {
    leaderLeft_ = box_.XMin();
    leaderRight_ = box_.XMax();
  }
}

QelMathPoint2D QelAnnIndicEdge2DBagRep::Place(int slot, const Qel2DBoundingBox& measured,
                                              const Layout& layout) {
  const double height = layout.textHeight;
  const double inside = layout.offsets.inside * height;
  const double beyond = layout.offsets.beyond * height;
  const double across = layout.offsets.across * height;
  const double stroke = height * kEdgeIndicatorStrokeRatio;
  const double width = measured.XMax() - measured.XMin();
  switch (slot) {
    case 1:
      return {inside, inside};
    case 2:
      return {beyond + std::max<double>(box_.XMax(), stroke), -across};
    case 3:
      return {-across, beyond + std::max<double>(box_.YMax(), stroke)};
    case 4:
      slot4Width_ = static_cast<float>(width);
      return {-inside - width, inside};
    case 5:
      // With an inside of 0.7, a slot 4 that is 4 wide goes to -4.7; a slot 5 that is 2 wide then
      // goes to -7.4 and ends at -5.4, again 0.7 clear. Without slot 4 the doubled gap remains.
      return {-2 * inside - width - (slot4Width_ > 0 ? slot4Width_ : 0), inside};
    default:
      return {};
  }
}

Qel2DBoundingBox QelAnnIndicEdge2DBagRep::GetLeaderBox() const {
  return {leaderLeft_, leaderRight_, leaderBottom_, box_.YMax()};
}

QelDrwTextExtents QelAnnIndicEdge2DBagRep::GetExtents() const {
  return {box_.XMin(), box_.XMax(), box_.YMin(), box_.YMax()};
}

void QelAnnIndicEdge2DBagRep::DrawPath(QelRender& render, QelRepPath& path) const {
  DrawWithOutline(render, path, box_);
}
