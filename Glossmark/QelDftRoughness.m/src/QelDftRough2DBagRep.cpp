/*
 * Builds a surface roughness symbol from legs, circles and texts, sized in multiples of a height.
 * Strokes go to one child, separate lines to another, and each text becomes a child of its own.
 * Strokes and texts also refresh one common box, from which the specification line takes its right
 * end, so texts must be added before AddSymbol for that line to reach over them. Numbered texts
 * pass offsets on to later ones through a placement that the caller holds.
 */
#include "QelDftRough2DBagRep.h"

#include <cmath>
#include <optional>

#include "QelDrwComplexTextRep.h"
#include "QelDrwTextGroup.h"

#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelPaths.h"
#include "platform/visu/QelRender.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

// The symbol of standards before 60-degree legs leans its legs at 63.435 degrees and shifts its
// apex a little to the left.
constexpr float kLegAngle = 60.0F;
// The tangent of this angle is 2, so a leg goes sideways by half its height.
constexpr float kEarlierLegAngle = 63.435F;
constexpr float kEarlierApexShift = -0.0166668F;
constexpr float kShortLeg = 1.4F;
constexpr float kEarlierShortLeg = 1.5F;
constexpr float kLongLeg = 3.0F;
constexpr float kLongerLeg = 1.5F;
// A third of the short leg's height, which is the radius of the circle inscribed in the
// equilateral triangle that the 60-degree legs form with the bar.
constexpr float kInnerCircle = 1.4F / 3;
constexpr float kEarlierInnerCircleHeight = 1.05F;
constexpr float kEarlierInnerCircle = 0.4F;
constexpr float kEarlierAllAroundCircle = 0.2F;
constexpr float kFullTurn = 6.2831853F;
constexpr int kMachiningRequired = 1;
constexpr int kMachiningProhibited = 2;
constexpr int kBoth = 3;

/// The place of a numbered text, in heights: x from the texts' shift e, the other requirement F
/// and the cut-off offset, y with the other requirement.
struct TextPlace {
  float x;
  float xPerOtherRequirement;
  // The cut-off offset is already a length, so it is added after the scaling by height.
  bool takesCutOff;
  float y;
  float yPerOtherRequirement;
  /// Placed by its right end.
  bool byRightEnd;
};

// Text number n takes row n - 1. Moving a row changes the meaning of the numbers callers pass, and
// of the two constants below.
constexpr TextPlace kTextPlaces[] = {
    {2.0F, 0.9F, true, 1.7F, 0, false}, {2.0F, 0.9F, true, 0.4F, 0, false},
    {2.9F, 0, true, 3.0F, 0, false},    {2.0F, 0.9F, false, 3.3F, 1.5F, false},
    {-1.3F, 0, false, 0.4F, 0, true},   {1.6F, 0, false, 1.7F, 0, false},
    {0.4F, 0, false, 3.0F, 0, true},    {0.4F, 0, false, 1.7F, 0, true},
};
constexpr int kOtherRequirement = 3;
constexpr int kCutOff = 6;
constexpr float kCutOffOverlap = 0.1F;
constexpr float kSixtyDegreeShift = 0.2F;
constexpr float kLayX = 1.0F;
constexpr float kEarlierLayX = 0.8F;
constexpr float kLayY = 0.4F;

QelGraphicAttributeSet SymbolAttributes() {
  return QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text);
}

QelRef<QelDrwComplexTextRep> LayOut(const QelListPtrQelDrwTextGroup& runs,
                                    const QelDftRough2DBagRep::TextStyle& style) {
  QelDrwComplexTextVisuData data;
  data.version = style.version;
  data.blankingDisplay = QelDrwBlankingDisplay::None;
  data.markedForLinking = style.markedForLinking;
  data.annotationKind = QelDrwTextKind{-1};
  return QelDrwComplexTextRep::Create(&runs, style.header, style.standard, QelGraphicAttributeSet(),
                                      data);
}

// An empty box counts as width 0, so a text without extent is not shifted when placed by its right
// end.
float Width(const QelDrwComplexTextRep& text) {
  const Qel2DBoundingBox& box = text.GetBox();
  return box.IsEmpty() ? 0.0F : static_cast<float>(box.XMax() - box.XMin());
}

}  // namespace

QelDftRough2DBagRep::QelDftRough2DBagRep()
    : symbol_(QelMake<Qel2DCustomRep>()), line_(QelMake<Qel2DCustomRep>()) {
  AddChildIfAny(symbol_);
  AddChildIfAny(line_);
}

QelDftRough2DBagRep::~QelDftRough2DBagRep() = default;

void QelDftRough2DBagRep::AddSegment(float x1, float y1, float x2, float y2) {
  if (!symbol_) return;
  symbol_->Add<Qel2DLineGP>(SymbolAttributes(), QelMathPoint2D{x1, y1}, QelMathPoint2D{x2, y2});
  Grow(*symbol_, Qel2DBoundingBox(QelMathPoint2D{x1, y1}, QelMathPoint2D{x2, y2}));
}

void QelDftRough2DBagRep::AddCircle(float x, float y, float radius) {
  if (!symbol_) return;
  symbol_->Add<Qel2DArcCircleGP>(SymbolAttributes(), QelMathPoint2D{x, y}, radius, 0.0, kFullTurn);
  Grow(*symbol_, Qel2DBoundingBox(QelMathPoint2D{x - radius, y - radius},
                                  QelMathPoint2D{x + radius, y + radius}));
}

void QelDftRough2DBagRep::AddLine(QelMathPoint2D from, QelMathPoint2D to) {
  if (!line_) return;
  const QelMathPoint2D start{static_cast<float>(from.x), static_cast<float>(from.y)};
  const QelMathPoint2D end{static_cast<float>(to.x), static_cast<float>(to.y)};
  line_->Add<Qel2DLineGP>(QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::ExtensionLine),
                          start, end);
  // Only the child's own box grows; box_ is not refreshed here, as it is after strokes and texts.
  line_->AddBoundingElement(Qel2DBoundingBox(start, end));
}

void QelDftRough2DBagRep::RemoveLines() {
  if (!line_) return;
  line_->RemoveAllGP();
  // The box has to go with the lines, or the child would still claim their extent. The child stays
  // in the bag for the next AddLine.
  line_->ResetBoundingElement();
}

void QelDftRough2DBagRep::AddText(const QelListPtrQelDrwTextGroup& runs, const TextStyle& style) {
  const float x = (style.sixtyDegrees ? kLayX : kEarlierLayX) * style.height;
  AddLaidOutText(runs, style, {x, kLayY * style.height}, false);
}

// The order of calls matters. Number 6 sets the cut-off offset that 1, 2 and 3 add, and number 3
// sets the flag that moves 1, 2 and 4, so a text added earlier than its source is not shifted.
// Nothing here resets the placement, so each symbol needs a fresh one. Number 1 at height 2, with
// 60-degree legs, the flag set and no cut-off, lands at x = (2.0 + 0.9 + 0.2) * 2 = 6.2.
void QelDftRough2DBagRep::AddIndexedText(int number, const QelListPtrQelDrwTextGroup& runs,
                                         const TextStyle& style, TextPlacement& placement) {
  if (number < 1 || number > static_cast<int>(std::size(kTextPlaces))) return;
  const TextPlace& place = kTextPlaces[number - 1];
  const float e = style.sixtyDegrees ? kSixtyDegreeShift : 0.0F;
  const float f = placement.otherRequirement ? 1.0F : 0.0F;
  const float h = style.height;
  float x = (place.x + place.xPerOtherRequirement * f + e) * h;
  if (place.takesCutOff) x += placement.cutOffOffset;
  const float y = (place.y + place.yPerOtherRequirement * f) * h;
  const std::optional<float> width = AddLaidOutText(runs, style, {x, y}, place.byRightEnd);
  // At height 1 and width 2 the offset is 1.9. The cut-off text starts at 1.6 and ends at 3.6, and
  // number 1 moves from 2.0 to 3.9, clear of it.
  if (number == kCutOff && width) placement.cutOffOffset = *width - kCutOffOverlap * h;
  // Set even when the layout gave no text, unlike the offset, which needs a width.
  if (number == kOtherRequirement) placement.otherRequirement = true;
}

void QelDftRough2DBagRep::AddSymbol(const Symbol& symbol) {
  const bool sixty = symbol.sixtyDegrees;
  const float h = symbol.height;
  const float lean = 90.0F - (sixty ? kLegAngle : kEarlierLegAngle);
  // The lean is measured from the vertical, so a height times t gives the sideways reach. For
  // 60-degree legs t is about 0.577: at height 1 the short leg ends near (-0.81, 1.4) and the long
  // one near (1.73, 3).
  const auto t = static_cast<float>(std::tan(lean * QelDegreeToRadian));
  const float x0 = sixty ? 0.0F : kEarlierApexShift * h;
  const float shortLeg = (sixty ? kShortLeg : kEarlierShortLeg) * h;
  const float longLeg = (kLongLeg + (symbol.longLeg ? kLongerLeg : 0.0F)) * h;
  const float xShort = x0 - shortLeg * t;
  const float xTop = x0 + longLeg * t;

  AddSegment(x0, 0, xShort, shortLeg);
  AddSegment(x0, 0, xTop, longLeg);
  if (symbol.type == kMachiningRequired || symbol.type == kBoth) {
    // Mirrored about x = 0, which closes on the long leg only for 60-degree legs.
    AddSegment(xShort, shortLeg, -xShort, shortLeg);
  }
  if (symbol.type == kMachiningProhibited || symbol.type == kBoth) {
    if (sixty) {
      // Two radii above the apex the circle touches both legs, and its top, at three radii,
      // touches the bar at 1.4 heights.
      AddCircle(x0, 2 * kInnerCircle * h, kInnerCircle * h);
    } else {
      AddCircle(x0, kEarlierInnerCircleHeight * h, kEarlierInnerCircle * h);
    }
  }
  if (symbol.specificationLine) {
    // The line runs at least one height past the long leg, and further if the box does. At height
    // 1 with a top at 1.73 it ends at 2.73, or at 8 when a text already reaches 8.
    const double end = std::max(static_cast<double>(xTop) + h, static_cast<double>(box_.right));
    AddSegment(xTop, longLeg, static_cast<float>(end), longLeg);
  }
  if (symbol.allAround) {
    AddCircle(xTop, longLeg, (sixty ? kInnerCircle : kEarlierAllAroundCircle) * h);
  }
}

void QelDftRough2DBagRep::DrawPath(QelRender& render, QelRepPath& path) const {
  DrawWithOutline(render, path, box_);
}

std::optional<float> QelDftRough2DBagRep::AddLaidOutText(const QelListPtrQelDrwTextGroup& runs,
                                                         const TextStyle& style,
                                                         QelMathPoint2D position, bool byRightEnd) {
  const QelRef<QelDrwComplexTextRep> text = LayOut(runs, style);
  if (!text) return std::nullopt;
  // The box before the move: moving the text rewrites it.
  const Qel2DBoundingBox own = text->GetBox();
  const float width = Width(*text);
  // Number 5 at height 1, with 60-degree legs and a width of 2, goes from x = -1.1 to -3.1.
  if (byRightEnd) position.x -= width;
  AddChildIfAny(text);
  text->SetPosition(position);
  if (!own.IsEmpty()) {
    // The box was taken before the move, so the whole position is the offset to add.
    const QelMathVector2D offset{position.x, position.y};
    AddBoundingElement(Qel2DBoundingBox(QelMathPoint2D{own.XMin(), own.YMin()} + offset,
                                        QelMathPoint2D{own.XMax(), own.YMax()} + offset));
  }
  TakeBox();
  return width;
}

void QelDftRough2DBagRep::Grow(Qel2DCustomRep& child, const Qel2DBoundingBox& box) {
  child.AddBoundingElement(box);
  TakeBox();
}

// Has to follow a change of bounding elements, because the outline and the specification line read
// box_ and not the elements themselves.
void QelDftRough2DBagRep::TakeBox() { box_ = GetExtents(box_); }
