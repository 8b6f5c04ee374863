/*
 * Builds a rich text as a graphic rep, then measures, moves, flattens and draws it. Create checks
 * the placement values, opens one empty line and hands the rep to a layout, which fills it. The
 * primitives of a line stay in that line's coordinates, so moving the text changes the line
 * matrices, and drawing or flattening applies them. What follows the last line's primitives is in
 * the rep's coordinates and has to be moved itself, as Translate does. SetPosition and Translate
 * also renew the box, while SetLinesMatrix leaves it alone.
 */
#include "QelDrwComplexTextRep.h"

#include "QelDrwComplexTextLayout.h"

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/visu/Qel2DGeometricTextGP.h"

namespace {

using Primitive = Qel2DGraphicPrimitive;

constexpr float kHalfTurnDegrees = 180;

// Compares the two axis vectors with (diagonal, 0) and (0, diagonal) and ignores the origin. So 1
// asks for a pure translation, and -1 for a half turn followed by a translation.
bool HasAxes(const Qel3x3Matrix& matrix, double diagonal) {
  const auto [first, second, origin] = matrix.GetComponents();
  constexpr double kTolerance = GetDrwTolerance(QelDrwTolerance::Tiny);
  return (first - QelMathVector2D{diagonal, 0}).Norm() < kTolerance &&
         (second - QelMathVector2D{0, diagonal}).Norm() < kTolerance;
}

// A copy of one of the primitives that a layout makes, turned by a half about the origin.
std::unique_ptr<Primitive> HalfTurned(const Primitive& primitive) {
  // In the plane, scaling by -1 is a half turn: (3, 1) goes to (-3, -1).
  constexpr auto kTurn = QelMathTransformation2D::Scaling(-1);
  const auto turned = [kTurn](std::vector<QelMathPoint2D> points) {
    for (QelMathPoint2D& point : points) point = kTurn.Apply(point);
    return points;
  };
  if (const auto* text = primitive.As<Qel2DGeometricTextGP>()) {
    auto copy = std::make_unique<Qel2DGeometricTextGP>(*text);
    copy->SetPosition(kTurn.Apply(text->GetPosition()));
    copy->SetAngle(text->GetStyle().angle + kHalfTurnDegrees);
    return copy;
  }
  if (const auto* line = primitive.As<Qel2DLineGP>()) {
    return std::make_unique<Qel2DLineGP>(turned(line->GetPoints()), line->GetMode());
  }
  if (const auto* polygon = primitive.As<Qel2DPolygonGP>()) {
    return std::make_unique<Qel2DPolygonGP>(turned(polygon->GetPoints()), polygon->GetFillMode());
  }
  if (const auto* circle = primitive.As<Qel2DArcCircleGP>()) {
    const QelArc& arc = circle->GetArc();
    // The sweep keeps its sign because a half turn does not mirror. A full circle has no visible
    // start, so it gets 0.
    const double start = arc.IsFull() ? 0 : arc.start + QelPI;
    return std::make_unique<Qel2DArcCircleGP>(kTurn.Apply(arc.center), circle->GetRadius(), start,
                                              start + arc.sweep);
  }
  // A rectangle or a whole ellipse, which looks the same when turned.
  auto copy = primitive.Clone();
  // Moving by minus twice the centre takes the centre c to -c: one at (3, 1) moves by (-6, -2) to
  // (-3, -1).
  copy->Translate(primitive.GetBox().Center().AsVector() * -2);
  return copy;
}

// Turns first and translates after, since the half turn is about the line's own origin. A text
// under a matrix with other axes fails the check and is returned where it was, so there is still
// one copy for each primitive, which the count in CreateFlattenedCopy relies on.
std::unique_ptr<Primitive> Placed(const Primitive& primitive, const Qel3x3Matrix& matrix) {
  const bool halfTurn = HasAxes(matrix, -1);
  auto copy = halfTurn ? HalfTurned(primitive) : primitive.Clone();
  const bool placeable = halfTurn || HasAxes(matrix, 1) || !primitive.As<Qel2DGeometricTextGP>();
  if (QEL_CHECK_MSG(placeable, "Unexpected tranfo matrix")) {
    copy->Translate(matrix.GetTranslation());
  }
  return copy;
}

/// A box grown by `margin`, or none where it leaves the admissible values.
Qel2DBoundingBox BoundsOf(const Qel2DBoundingBox& box, double margin) {
  const Qel2DBoundingBox grown = box.Grown(margin);
  const bool admissible = QelIsAdmissible(grown.XMin()) && QelIsAdmissible(grown.XMax()) &&
                          QelIsAdmissible(grown.YMin()) && QelIsAdmissible(grown.YMax());
  return admissible ? grown : Qel2DBoundingBox();
}

}  // namespace

QelRef<QelDrwComplexTextRep> QelDrwComplexTextRep::Create(
    const QelListPtrQelDrwTextGroup* runs, const QelDrwHeaderGroup* header,
    const QelIDftAnnDataFromStd* standardData, QelGraphicAttributeSet attributes,
    const QelDrwComplexTextVisuData& visuData, QelMathPoint2D position, bool symbolEndRule) {
  auto rep = QelMake<QelDrwComplexTextRep>();
  // Returning before the first line is added is what leaves such a rep without lines. The wrapping
  // width has to be admissible even when wrapping is off.
  if (!QelIsAdmissible(position.x) || !QelIsAdmissible(position.y) ||
      !QelIsAdmissible(visuData.wrappingWidth) || !QelIsAdmissible(visuData.scale)) {
    return rep;
  }
  rep->position_ = position;
  rep->wrappingWidth_ = visuData.wrappingActive ? visuData.wrappingWidth : 0;
  rep->textBoxDisplay_ = visuData.textBoxDisplay;
  // The layout needs this one empty line. It also stays when the runs or the header are missing,
  // and GetVisibleLines then gives an empty span.
  rep->lines_.push_back({});
  if (!QEL_CHECK(runs && header)) return rep;

  QelDrwComplexTextLayout(
      *rep, *runs, QelDrwRunStyler(*header, standardData, attributes, visuData, symbolEndRule),
      attributes, visuData)
      .Run();
  if (editMode_) rep->SetPickingRectangles();
  return rep;
}

std::span<const QelDrwComplexTextLine> QelDrwComplexTextRep::GetVisibleLines() const {
  const bool endsEmpty = !lines_.empty() && lines_.back().primitiveCount == 0;
  // The flag counts as 0 or 1: three lines of which the last has no primitives give two.
  return lines_.View().first(lines_.size() - endsEmpty);
}

// The comparisons rely on the order of the enumerators: codes before CapAndBaseline measure down
// to the first baseline, and those from WithFrame on down to the bottom of the text.
QelDrwComplexTextRep::LineMetrics QelDrwComplexTextRep::GetLineMetrics(int anchorCode) const {
  const QelDrwAnchorType code{anchorCode};
  if (code < QelDrwAnchorType::CapAndBaseline) return {metrics_.firstTop, metrics_.firstTop, 0};
  const double bottom =
      code < QelDrwAnchorType::WithFrame ? -metrics_.lastDescent : metrics_.textBottom;
  return {metrics_.firstCap, metrics_.firstTop, bottom};
}

QelDrwComplexTextRep::LineExtent QelDrwComplexTextRep::GetLineExtent(int lineNumber) const {
  if (lineNumber < 1 || lineNumber > GetNbLines()) return {};
  const QelDrwComplexTextLine& line = lines_[lineNumber - 1];
  return {line.bottom, line.top};
}

QelResult QelDrwComplexTextRep::GetLinesText(QelListValQelUnicodeString& list) const {
  list.RemoveAll();
  for (const QelDrwComplexTextLine& line : GetVisibleLines()) {
    QelUnicodeString characters;
    for (int index = line.firstPrimitive; index < line.EndPrimitive(); ++index) {
      // Decoration lines and other shapes carry no characters. A visible line without any text
      // still adds an empty string, so entries and visible lines correspond.
      if (const auto* text = GetGP(index)->As<Qel2DGeometricTextGP>()) {
        characters += text->GetText();
      }
    }
    list.Append(std::move(characters));
  }
  return kQelOk;
}

// Leaves extent_ as the layout set it, so a later Translate computes the box from that extent
// again.
void QelDrwComplexTextRep::SetBox(const Qel2DBoundingBox& box, double margin) {
  box_ = box;
  SetBoundingElement(BoundsOf(box, margin));
}

void QelDrwComplexTextRep::SetExtent(const Extent& extent) {
  extent_ = extent;
  box_ = extent.BoxAt(position_);
  SetBoundingElement(BoundsOf(box_, extent.margin));
}

Qel2DBoundingBox QelDrwComplexTextRep::Extent::BoxAt(QelMathPoint2D position) const {
  if (!laidOut) return {};
  const auto [x, y] = position;
  return {x, x + width, y + bottom, y + top};
}

Qel2DBoundingBox QelDrwComplexTextRep::Extent::BoundsAt(QelMathPoint2D position) const {
  return laidOut ? BoundsOf(BoxAt(position), margin) : Qel2DBoundingBox();
}

double QelDrwComplexTextRep::AlignmentShift(const QelDrwComplexTextLine& line) const {
  // With a widest line of 40, a centred line moves by 20 and a right-aligned one by 40; the line's
  // own width plays no part.
  return line.Alignment() * metrics_.textWidth;
}

void QelDrwComplexTextRep::SetPosition(QelMathPoint2D position) {
  position_ = position;
  if (lines_.empty()) return;
  const QelDrwComplexTextLine& first = lines_.front();
  // The offset is the first line's target less its present place, so repeating a position moves
  // nothing. For a centred first line, a text width of 40 and position (10, 0), the target is (30,
  // 0).
  const QelMathVector2D offset = position.AsVector() + QelMathVector2D{AlignmentShift(first), 0} -
                                 first.matrix.GetTranslation();
  for (QelDrwComplexTextLine& line : lines_) line.Shift(offset);
  // Adding the descent to the bottom of the text gives the last baseline: -12 and 2 give -10.
  SetBox({position.x, position.x + metrics_.textWidth,
          position.y + metrics_.textBottom + metrics_.lastDescent, position.y + metrics_.firstCap});
}

void QelDrwComplexTextRep::SetLinesMatrix(const Qel3x3Matrix& matrix) {
  if (lines_.empty()) return;
  // Taken before the loop, which overwrites the first line's matrix. If that matrix has no
  // inverse, the identity stands in.
  const Qel3x3Matrix toFirstLine = lines_.front().matrix.Inverse().value_or(Qel3x3Matrix());
  // Read from left to right: from the line to the rep, from there to the first line's coordinates,
  // then to the new place.
  for (QelDrwComplexTextLine& line : lines_) line.matrix = line.matrix * toFirstLine * matrix;
  // Set directly, so that the first line has exactly the given matrix without rounding from the
  // inverse.
  lines_.front().matrix = matrix;
}

void QelDrwComplexTextRep::Translate(QelMathVector2D offset) {
  position_ += offset;
  for (QelDrwComplexTextLine& line : lines_) line.Shift(offset);
  // The box rectangle and the blanking polygon follow the lines, in the rep's own coordinates.
  const int end = lines_.empty() ? 0 : lines_.back().EndPrimitive();
  for (int index = end; index < GetGPSize(); ++index) GetGP(index)->Translate(offset);
  // The box is computed afresh from the moved position, not shifted, so rounding does not build up
  // in it.
  if (extent_.laidOut) SetExtent(extent_);
}

void QelDrwComplexTextRep::ReplaceBoxRectangle(QelGraphicAttributeSet attributes,
                                               const std::optional<Qel2DBoundingBox>& rectangle) {
  if (rectangle) {
    SetBox(*rectangle);
    ReplaceGP(boxIndex_, std::make_unique<Qel2DRectangleGP>(*rectangle), attributes);
  } else if (QelGraphicAttributeSet* own = GetAttribut(boxIndex_)) {
    *own = attributes;
  }
}

QelRef<Qel2DCustomRep> QelDrwComplexTextRep::CreateFlattenedCopy() const {
  auto copy = QelMake<Qel2DCustomRep>();
  copy->SetGraphicAttributeSet(GetGraphicAttributeSet());
  copy->SetBoundingElement(GetBoundingElement());
  for (const QelDrwComplexTextLine& line : lines_) {
    for (int index = line.firstPrimitive; index < line.EndPrimitive(); ++index) {
      copy->AddGP(Placed(*GetGP(index), line.matrix), *GetAttribut(index));
    }
  }
  // True when exactly one primitive follows those of the lines: with 5 in all and 4 in lines, next
  // is 4 and is also the index of the remaining one. It is cloned without a matrix, being in the
  // rep's coordinates already.
  if (const int next = copy->GetGPSize(); next == GetGPSize() - 1) {
    const auto* polygon = GetGP(next)->As<Qel2DPolygonGP>();
    if (QEL_CHECK_POINTER(polygon) && polygon->GetFillMode() == QelFillMode::Mask) {
      copy->AddGP(polygon->Clone(), *GetAttribut(next));
    }
  }
  return copy;
}

void QelDrwComplexTextRep::DrawShading(QelRender& render) const {
  // The mask has to come before the box and the characters, or it would cover them, although its
  // index is after those of the lines.
  DrawGP(render, blankingIndex_);
  DrawGP(render, boxIndex_);
  if (textBoxDisplay_ == QelDftTextBoxDisplay::Box ||
      textBoxDisplay_ == QelDftTextBoxDisplay::Hidden) {
    return;
  }
  for (const QelDrwComplexTextLine& line : GetVisibleLines()) {
    // Lives for one pass of the loop, so each line is drawn under its own matrix.
    const QelRender::SubRender placed(render, line.matrix.ToTransformation());
    for (int index = line.firstPrimitive; index < line.EndPrimitive(); ++index) {
      DrawGP(render, index);
    }
  }
}
