// The sheet of datums: one bracket under ISO and under ASME, with datum features on its edges,
// datum targets on its face, a datum feature slid along its leader and a position frame that
// refers to A and B.

#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelIView.h"
#include "platform/visu/Qel2DBagRep.h"

namespace {

using Point = QelMathPoint2D;
using Vector = QelMathVector2D;

// These numbers go to the calls as they stand: this one to SetToleranceType, the two below to
// SetSizeSpecifier. Their values must not change unless the calls do.
constexpr int kPosition = 10;
constexpr int kDiameter = 1, kSquare = 2;

/// The leader of a new datum, tied to the element that it stands on.
void TieLeader(const QelBaseUnknown_var& datum, const QelBaseUnknown_var& element) {
  QelIDftLeader_var leader;
  SAMPLE_STEP(QelIDftElementWithLeader_var(datum)->GetLeader(1, leader.Out()));
  // With no leader or no element, nothing is tied and the datum keeps the tip it was created with.
  if (leader && element) {
    SAMPLE_STEP(QelIDrwLeader_var(leader)->CreatePointAssoc(element.Get(), 0, 0));
  }
}

// Creates the feature, labels it and then ties its leader to the edge. The result is null when
// creation gives nothing back, so a caller that goes on to use it has to test it first.
QelIDftDatumFeature_var AddDatumFeature(const QelIView_var& view, Point tip, Point position,
                                        std::u16string_view label, const QelBaseUnknown_var& edge) {
  QelIDftDatumFeature_var feature;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateDftDatumFeature(
      Coordinates(tip), Coordinates(position), feature.Out()));
  if (!feature) return feature;
  SAMPLE_STEP(feature->SetLabel(QelUnicodeString(label)));
  TieLeader(feature, edge);
  return feature;
}

// Works like AddDatumFeature, with the size, reference, specifier and movable flag set on the
// target before its leader is tied. A null result means that no target was made.
QelIDftDatumTarget_var AddDatumTarget(const QelIView_var& view, Point tip, Point position,
                                      int specifier, std::u16string_view size,
                                      std::u16string_view reference, bool movable,
                                      const QelBaseUnknown_var& face) {
  QelIDftDatumTarget_var target;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateDftDatumTarget(Coordinates(tip),
                                                             Coordinates(position), target.Out()));
  if (!target) return target;
  SAMPLE_STEP(target->SetTargetSize(QelUnicodeString(size)));
  SAMPLE_STEP(target->SetTargetReference(QelUnicodeString(reference)));
  SAMPLE_STEP(target->SetSizeSpecifier(specifier));
  SAMPLE_STEP(target->SetMovable(movable));
  TieLeader(target, face);
  return target;
}

void Fill(const QelIDftTextRange_var& range, std::u16string_view text) {
  // The wide string is a temporary that lives until the call has ended, so its pointer must not be
  // kept beyond it.
  if (range) SAMPLE_STEP(range->SetString(QelUnicodeString(text).ToWide().c_str()));
}

/// Position of the hole: a diameter zone at maximum material, from A first, then B.
void AddPositionFrame(const QelIView_var& view, Point position, Point tip,
                      const QelBaseUnknown_var& element) {
  constexpr int kStandardSymbol = -1;
  QelIDftGDT_var frame;
  QelIDftLeader_var leader;
  SAMPLE_STEP(QelIDftAnnotationFactory_var(view)->CreateDftGDT(
      kStandardSymbol, Coordinates(tip), Coordinates(position), leader.Out(), frame.Out()));
  if (!frame) return;
  // CreateDftGDT hands out the leader along with the frame, so it is tied here directly and not
  // looked up through TieLeader.
  if (leader && element) {
    SAMPLE_STEP(QelIDrwLeader_var(leader)->CreatePointAssoc(element.Get(), 0, 0));
  }
  SAMPLE_STEP(frame->SetToleranceType(1, kPosition));
  const std::u16string_view boxes[] = {u"\u23000.1\u24C2", u"A", u"B"};
  for (int box = 0; box < 3; ++box) {
    // A new handle for each box: if a call gives no range, Fill skips the box and does not write
    // over the one before.
    QelIDftTextRange_var range;
    // The first box comes with its row, so row 1 is added before boxes 1 and 2 are inserted into
    // it.
    if (box == 0) {
      SAMPLE_STEP(frame->AddRow(1, range.Out()));
    } else {
      SAMPLE_STEP(frame->InsertBox(1, box, range.Out()));
    }
    Fill(range, boxes[box]);
  }
}

// Draws one panel in a drawing of its own, because the standard is given to the drawing's
// constructor, and adds the result to the sheet shared by the panels.
void DrawUnder(std::string_view standard, Point origin, const QelRef<Qel2DBagRep>& sheet) {
  SampleDrawing drawing(kPaperA3, standard);
  const QelIView_var& view = drawing.View();
  drawing.AddHeading(origin, origin.x + kPanelWidth - 10, QelUnicodeString(std::string(standard)));

  // A bracket: a plate with a hole, whose bottom edge is datum A and left edge datum B.
  const Point corner = origin + Vector{40, -196};
  constexpr double kWidth = 110, kHeight = 120;
  const std::vector<QelIDrwGeometry_var> sides =
      AddPolygon(view,
                 {corner, corner + Vector{kWidth, 0}, corner + Vector{kWidth, kHeight},
                  corner + Vector{0, kHeight}},
                 kOutline);
  // These names rely on AddPolygon returning the sides in the order of the corners, beginning with
  // the one between the first two. Reordering the corners above would put the datums on other
  // edges.
  const QelIDrwGeometry_var& bottom = sides[0];
  const QelIDrwGeometry_var& right = sides[1];
  const QelIDrwGeometry_var& top = sides[2];
  const QelIDrwGeometry_var& left = sides[3];
  const Point centre = corner + Vector{70, 60};
  const QelIDrwGeometry_var hole = AddCircle(view, centre, 12, kOutline);

  AddDatumFeature(view, corner + Vector{40, 0}, corner + Vector{40, -18}, u"A", bottom);
  AddDatumFeature(view, corner + Vector{0, 40}, corner + Vector{-18, 40}, u"B", left);
  // Slid along its leader, so that it clears the frame above it.
  const QelIDftDatumFeature_var slid = AddDatumFeature(
      view, corner + Vector{kWidth, 90}, corner + Vector{kWidth + 18, 90}, u"C", right);
  // Leader 1 is the one that TieLeader has tied to the right edge.
  if (slid) SAMPLE_STEP(QelIDftElementWithLeader_var(slid)->SlideAlongLeader(1, 8));

  AddDatumTarget(view, corner + Vector{25, kHeight}, corner + Vector{42, kHeight + 26}, kDiameter,
                 u"10", u"A1", /*movable=*/true, top);
  AddDatumTarget(view, corner + Vector{90, kHeight}, corner + Vector{105, kHeight + 26}, kSquare,
                 u"8", u"A2", /*movable=*/false, top);

  // The tip lies on the circle, up and to the left of its centre: 8.5 each way is a distance of
  // about 12, the radius of the hole. A new radius needs a new offset.
  AddPositionFrame(view, centre + Vector{-62, 20}, centre + Vector{-8.5, 8.5}, hole);
  SAMPLE_STEP(sheet->AddChild(drawing.Finish().rep));
}

SampleSheet DrawDatums() { return DrawIsoAndAsme("DATUM FEATURES AND DATUM TARGETS", DrawUnder); }

const Sample kSample("datums", DrawDatums);

}  // namespace
