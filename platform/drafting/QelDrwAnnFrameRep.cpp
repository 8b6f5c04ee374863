/*
 * Builds the graphics of a text's frame out of one shape computed around the text box.
 * `CreateFrameRep` is the entry: it computes the shape, then passes it to helpers that add the
 * mask, the fill, the outline and the inner lines to the same representation. The helpers hold no
 * state and read all geometry from the shape, so the parts agree with each other. Each helper
 * decides for itself which primitive suits the shape.
 */
#include "platform/drafting/QelDrwAnnFrameRep.h"

#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/drafting/QelDrwFrameShape.h"

namespace {

using End = QelDrwFrameEnd;

// Radii that differ by less than the length tolerance give a true circle, which then takes its
// radius from the width.
void AddEllipse(Qel2DCustomRep& rep, QelGraphicAttributeSet attributes, const Qel2DBoundingBox& box,
                QelFillMode fill = QelFillMode::Outline) {
  const double radiusX = box.Width() / 2;
  const double radiusY = box.Height() / 2;
  if (std::abs(radiusX - radiusY) < GetDrwTolerance(QelDrwTolerance::Length)) {
    rep.Add<Qel2DArcCircleGP>(attributes, box.Center(), radiusX, 0, Qel2PI, fill);
  } else {
    rep.Add<Qel2DArcEllipseGP>(attributes, box.Center(), radiusX, radiusY, 0, Qel2PI, fill);
  }
}

// An ellipse grows through its box, other shapes by moving the sides of their outline, so `margin`
// widens both on every side.
void AddArea(Qel2DCustomRep& rep, QelGraphicAttributeSet attributes, const QelDrwFrameShape& shape,
             QelFillMode fill, double margin) {
  if (shape.IsElliptic()) return AddEllipse(rep, attributes, shape.GetBox().Grown(margin), fill);
  rep.Add<Qel2DPolygonGP>(
      attributes, QelDrwBlankingToolbox::GetBlankingPolygonFromPoints(shape.GetOutline(), margin),
      fill);
}

// The size of `extendToFrame` picks the kind of mask and its sign the margin: a positive value
// adds `blankingMargin`, a negative one masks just the shape. A size that matches neither kind
// adds no mask.
void AddMask(Qel2DCustomRep& rep, const QelDrwFrameShape& shape, const QelDrwFrameData& frame) {
  const auto is = [&](QelDrwBlankingDisplay display) {
    return frame.extendToFrame == static_cast<int>(display) ||
           frame.extendToFrame == -static_cast<int>(display);
  };
  const bool overGeometry = is(QelDrwBlankingDisplay::OverGeometry);
  if (!overGeometry && !is(QelDrwBlankingDisplay::Background)) return;

  QelGraphicAttributeSet attributes;
  // The two kinds differ in priority alone; their area is computed the same way.
  attributes.SetPriority(overGeometry ? frame.priorities.frameBlanking
                                      : frame.priorities.background);
  AddArea(rep, attributes, shape, QelFillMode::Mask,
          frame.extendToFrame > 0 ? frame.blankingMargin : 0);
}

void AddOblong(Qel2DCustomRep& rep, QelGraphicAttributeSet attributes,
               const QelDrwFrameShape& shape) {
  const Qel2DBoundingBox& box = shape.GetBox();
  // A round end takes its depth out of the straight part. With a box from x = 0 to 40, a depth of
  // 5 and both ends round, the lines run from 5 to 35 and the arcs bring the frame back to 0 and
  // 40.
  const double left = box.XMin() + (shape.LeftEnd() == End::Round ? shape.EndDepth() : 0);
  const double right = box.XMax() - (shape.RightEnd() == End::Round ? shape.EndDepth() : 0);
  const auto addEnd = [&](End end, double x, double startAngle) {
    if (end == End::Round) {
      rep.Add<Qel2DArcEllipseGP>(attributes, QelMathPoint2D{x, box.Center().y}, shape.EndDepth(),
                                 box.Height() / 2, startAngle, startAngle + QelPI);
    } else {
      rep.Add<Qel2DLineGP>(attributes, QelMathPoint2D{x, box.YMin()},
                           QelMathPoint2D{x, box.YMax()});
    }
  };
  for (const double y : {box.YMin(), box.YMax()}) {
    rep.Add<Qel2DLineGP>(attributes, QelMathPoint2D{left, y}, QelMathPoint2D{right, y});
  }
  // Both arcs sweep half a turn from their start angle: the left one from 90 to 270 degrees, the
  // right one from -90 to 90, so each bulges away from the text.
  addEnd(shape.LeftEnd(), left, QelPIBY2);
  addEnd(shape.RightEnd(), right, -QelPIBY2);
}

void AddOutline(Qel2DCustomRep& rep, QelGraphicAttributeSet attributes,
                const QelDrwFrameShape& shape) {
  // The ellipse is tested first; the closed polyline is left for shapes with no round end.
  if (shape.IsElliptic()) {
    AddEllipse(rep, attributes, shape.GetBox());
  } else if (shape.LeftEnd() == End::Round || shape.RightEnd() == End::Round) {
    AddOblong(rep, attributes, shape);
  } else {
    rep.Add<Qel2DLineGP>(attributes, shape.GetOutline(), QelLineMode::Closed);
  }
}

void AddInnerLines(Qel2DCustomRep& rep, QelGraphicAttributeSet attributes,
                   const QelDrwFrameShape& shape) {
  const QelDrwFrameInner inner = shape.GetRow().inner;
  if (inner == QelDrwFrameInner::Score) {
    rep.Add<Qel2DLineGP>(attributes, shape.GetSidePoints());
  } else if (inner == QelDrwFrameInner::Ring) {
    const Qel2DBoundingBox& box = shape.GetBox();
    // The ring's radius follows from the width of the box alone.
    rep.Add<Qel2DArcCircleGP>(attributes, box.Center(), box.Width() / 2 * kQelInnerRingRatio);
  }
}

}  // namespace

QelRef<QelDrwAnnFrameRep> QelDrwAnnFrameRep::CreateFrameRep(const Qel2DBoundingBox& textBox,
                                                            const QelDrwFrameData& frame,
                                                            QelGraphicAttributeSet attributes,
                                                            QelDrwTextKind kind,
                                                            double firstRunSize) {
  const QelDrwFrameType type = QelShapeOf(frame.type);
  if (type == QelDrwFrameType::None) return {};
  const QelDrwFrameShape shape = QelDrwFrameShape::Around(textBox, frame, kind, firstRunSize);

  QelRef<QelDrwAnnFrameRep> rep = QelMake<QelDrwAnnFrameRep>();
  AddMask(*rep, shape, frame);
  // The fill is added only for a true colour; with any other colour index a filled frame gets
  // none.
  if (frame.filled && frame.fillAttributes.GetColorIndex() == QelColorIndex::TrueColor) {
    AddArea(*rep, frame.fillAttributes, shape, QelFillMode::Solid, 0);
  }
  // Replaces the caller's line type before the outline and inner lines are made, so both get it.
  // `attributes` is a copy, and the caller's set stays as it was.
  if (const auto lineType = GetImposedLineType(type)) attributes.SetLineType(*lineType);
  AddOutline(*rep, attributes, shape);
  AddInnerLines(*rep, attributes, shape);
  // The box of the shape itself: a mask that reaches further by its margin does not enlarge it.
  rep->SetBoundingElement(shape.GetBox());
  return rep;
}

std::optional<int> QelDrwAnnFrameRep::GetImposedLineType(QelDrwFrameType type) {
  return QelFrameRowOf(type).lineType;
}
