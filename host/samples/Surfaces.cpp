// The sheet of surfaces: one machined block under ISO and under ASME, with roughness symbols on its
// faces, one for each lay on a plate below it, and edge indicators at its corners.

#include "QelIAnnFactory.h"
#include "QelIDftRoughModel.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelIView.h"
#include "platform/visu/Qel2DBagRep.h"

namespace {

using Point = QelMathPoint2D;
using Vector = QelMathVector2D;

constexpr int kLays = 7;

enum Text : int { kFirstRequirement = 1, kSecondRequirement = 2, kMethod = 4, kAllowance = 5 };

void Fill(const QelIDftTextRange_var& range, std::u16string_view text) {
  if (range) SAMPLE_STEP(range->SetString(QelUnicodeString(text).ToWide().c_str()));
}

QelIDftRough_var AddRough(const QelIView_var& view, Point position, int type = 0) {
  QelIDftRough_var rough;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateDftRough(Coordinates(position), rough.Out()));
  if (rough) SAMPLE_STEP(rough->SetType(type));
  return rough;
}

void SetText(const QelIDftRough_var& rough, int number, std::u16string_view text) {
  QelIDftTextRange_var range;
  if (rough) SAMPLE_STEP(rough->GetText(number, range.Out()));
  Fill(range, text);
}

/// The requirements, the method and the allowance of the sheet's machined faces.
void FillMachining(const QelIDftRough_var& rough) {
  SetText(rough, kFirstRequirement, u"Ra 3.2");
  SetText(rough, kSecondRequirement, u"Ra 1.6");
  SetText(rough, kMethod, u"milled");
  SetText(rough, kAllowance, u"0.5");
}

/// An indicator whose corner stands at `position`; with `tip`, its leader ends there, else it has
/// none.
void AddEdge(const QelIView_var& view, Point position, std::u16string_view text,
             std::optional<Point> tip = std::nullopt) {
  QelIAnnIndicatorEdge_var edge;
  SAMPLE_STEP(QelIAnnIndicatorEdgeFactory_var(view)->CreateIndicatorEdge(Coordinates(position),
                                                                         edge, nullptr, nullptr));
  if (!edge) return;
  QelIDftTextRange_var range;
  SAMPLE_STEP(edge->GetTextRange(1, range));
  Fill(range, text);
  const QelIDrwEltWithLeader_var leaders = edge;
  if (!leaders || leaders->GetNbLeader() == 0) return;
  if (tip) {
    leaders->GetLeader(1)->SetPoint(1, tip->x, tip->y);
  } else {
    leaders->RemoveLeader(1);
  }
}

void DrawUnder(std::string_view standard, Point origin, const QelRef<Qel2DBagRep>& sheet) {
  SampleDrawing drawing(kPaperA3, standard);
  const QelIView_var& view = drawing.View();
  drawing.AddHeading(origin, origin.x + kPanelWidth - 10, QelUnicodeString(std::string(standard)));

  // A stepped block: its bottom, right face, step, riser, top and left face.
  const Point a = origin + Vector{40, -140};
  const Point b = a + Vector{110, 0}, c = a + Vector{110, 45}, d = a + Vector{65, 45};
  const Point e = a + Vector{65, 80}, f = a + Vector{0, 80};
  const std::vector<QelIDrwGeometry_var> faces = AddPolygon(view, {a, b, c, d, e, f}, kOutline);
  const QelIDrwGeometry_var& top = faces[4];

  // The three types on the faces, the prohibited one on a leader to the right face.
  FillMachining(AddRough(view, f + Vector{24, 0}, 0));
  FillMachining(AddRough(view, d + Vector{12, 0}, 1));
  const QelIDftRough_var right = AddRough(view, b + Vector{26, 8}, 2);
  if (right) {
    FillMachining(right);
    AddLeader(right, b + Vector{0, 22});
  }
  // Under the block, turned by a half turn, with its texts turned back to be read.
  const QelIDftRough_var under = AddRough(view, a + Vector{30, 0});
  if (under) {
    SAMPLE_STEP(under->SetInverted(true));
    if (const QelIDftRoughModel_var model = under) SAMPLE_STEP(model->SetFlipText(true));
    SetText(under, kFirstRequirement, u"Ra 6.3");
  }
  // Beyond the end of the top, joined to it by an extension line.
  const QelIDftRough_var beyond = AddRough(view, e + Vector{14, 0});
  if (beyond) {
    SAMPLE_STEP(QelIDrwAnnotation_var(beyond)->SetAssociativePosition(top.Get()));
    QelIDrwAnnotation_var(beyond)->SetPosition(e.x + 14, e.y);
    SetText(beyond, kFirstRequirement, u"Ra 0.8");
  }
  // All around the outline, on a leader to the left face.
  const QelIDftRough_var around = AddRough(view, f + Vector{-34, -36});
  if (around) {
    SAMPLE_STEP(around->SetAllAround(true));
    SetText(around, kFirstRequirement, u"Ra 12.5");
    AddLeader(around, f + Vector{0, -55});
  }

  // One symbol for each lay, on a plate below the block.
  const Point plate = a + Vector{-30, -45};
  AddSegment(view, plate, plate + Vector{kPanelWidth - 30, 0}, kOutline);
  for (int lay = 1; lay <= kLays; ++lay) {
    const QelIDftRough_var rough = AddRough(view, plate + Vector{10 + (lay - 1) * 22.0, 0}, 1);
    if (rough) SAMPLE_STEP(rough->SetLayMode(lay));
  }

  // The corners without leaders stand just off the corners of the block they mark.
  AddEdge(view, c + Vector{12, 14}, u"\u22120.3", c);
  AddEdge(view, b + Vector{2, -2}, u"+0.5");
  AddEdge(view, f + Vector{-2, 2}, u"\u00B10.05");
  SAMPLE_STEP(sheet->AddChild(drawing.Finish().rep));
}

SampleSheet DrawSurfaces() { return DrawIsoAndAsme("SURFACE TEXTURE AND EDGES", DrawUnder); }

const Sample kSample("surfaces", DrawSurfaces);

}  // namespace
