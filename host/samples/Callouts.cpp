// The sheet of view callouts: two front views of a plate with three holes. The first carries a
// section A-A, a stepped section B-B and a view C from below; the second an isolated section D-D, a
// section E-E whose cut was turned into the plane of the view, and a section F-F whose cut stands
// aslant. The views that the cuts generate stand below.

#include <array>

#include "QelIAnnCallout.h"
#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIView.h"

namespace {

using Point = QelMathPoint2D;
using Vector = QelMathVector2D;

constexpr double kPlateWidth = 160, kPlateHeight = 90;
constexpr double kHoleRadius = 8;
constexpr Point kHoles[] = {{35, 45}, {70, 25}, {125, 65}};
/// How far the ends of a cut stand off the plate.
constexpr double kOverrun = 12;
/// The same for the cuts across it and the view from below, which stand near other callouts.
constexpr double kShortOverrun = 8;

/// The plane of the model whose trace on a front view runs up through x.
QelMathPlane Upright(double x) { return {{x, 0, 0}, {0, 1, 0}, {0, 0, 1}}; }
/// The one whose trace runs across through y.
QelMathPlane Across(double y) { return {{0, y, 0}, {1, 0, 0}, {0, 0, 1}}; }

void DrawPlate(const QelIView_var& view) {
  AddPolygon(view, {{0, 0}, {kPlateWidth, 0}, {kPlateWidth, kPlateHeight}, {0, kPlateHeight}},
             kOutline);
  constexpr double kMark = kHoleRadius + 3;
  for (const Point centre : kHoles) {
    AddCircle(view, centre, kHoleRadius, kOutline);
    AddSegment(view, centre - Vector{kMark, 0}, centre + Vector{kMark, 0}, kCenterLine);
    AddSegment(view, centre - Vector{0, kMark}, centre + Vector{0, kMark}, kCenterLine);
  }
}

QelIView_var AddFrontView(SampleDrawing& drawing, Point position) {
  QelIView_var view = drawing.AddView({.position = position});
  view->SetViewType(QelViewType::Front);
  DrawPlate(view);
  return view;
}

/// A generated view at `position`, named `name`, showing a hatched section `width` by `height`
/// (or only its outline, for a view), with its title below.
QelIView_var AddGeneratedView(SampleDrawing& drawing, Point position, std::u16string_view name,
                              std::u16string_view title, double width, bool hatched) {
  constexpr double kHeight = 30, kPitch = 4;
  QelIView_var view = drawing.AddView({.position = position});
  view->SetViewType(QelViewType::Front);
  AddPolygon(view, {{0, 0}, {width, 0}, {width, kHeight}, {0, kHeight}}, kOutline);
  // Hatching at 45 degrees: each line x + y = c, from the lower or right side to the left or upper.
  for (double c = kPitch; hatched && c < width + kHeight; c += kPitch) {
    const Point start = c <= width ? Point{c, 0} : Point{width, c - width};
    const Point end = c <= kHeight ? Point{0, c} : Point{c - kHeight, kHeight};
    AddSegment(view, start, end);
  }
  SAMPLE_STEP(QelIDrwCalloutSpecEditor_var(view)->SetCalloutName(QelUnicodeString(name)));
  drawing.AddCaption(position + Vector{width / 2, -4}, QelUnicodeString(title));
  return view;
}

QelIAnnCallout_var AddSection(const QelIView_var& view, const QelIView_var& generated,
                              const QelMathPlane& cut, Point first, Point second) {
  QelIDrwCalloutSpecEditor_var(generated)->SetCuttingPlane(cut);
  QelIAnnCallout_var callout;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateSectionCallout(generated.Get(), Coordinates(first),
                                                             Coordinates(second), callout));
  return callout;
}

void DrawFirstView(SampleDrawing& drawing) {
  const QelIView_var view = AddFrontView(drawing, {35, 150});
  const QelIView_var a =
      AddGeneratedView(drawing, {35, 45}, u"A", u"SECTION A-A", kPlateHeight / 3, true);
  AddSection(view, a, Upright(kHoles[0].x), {kHoles[0].x, -kOverrun},
             {kHoles[0].x, kPlateHeight + kOverrun});

  const QelIView_var b =
      AddGeneratedView(drawing, {80, 45}, u"B", u"SECTION B-B", kPlateHeight / 2, true);
  QelIDrwCalloutSpecEditor_var(b)->SetCuttingProfile({}, {{kHoles[1].x, -kOverrun},
                                                          {kHoles[1].x, 45},
                                                          {kHoles[2].x, 45},
                                                          {kHoles[2].x, kPlateHeight + kOverrun}});
  QelIAnnCallout_var stepped;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateMultiPlaneSectionCallout(b.Get(), stepped));

  const QelIView_var c = AddGeneratedView(drawing, {140, 45}, u"C", u"VIEW C", 40, false);
  // Seen from below: the arrow stands under the plate and looks up.
  QelIDrwCalloutSpecEditor_var(c)->SetCuttingPlane(Across(-kShortOverrun));
  QelIAnnCallout_var projection;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateProjectionCallout(
      c.Get(), Coordinates({110, -kShortOverrun}), Coordinates({140, -kShortOverrun}), projection));
  drawing.AddCaption({115, 118}, "A section, a stepped section and a view");
}

void DrawSecondView(SampleDrawing& drawing) {
  const QelIView_var view = AddFrontView(drawing, {225, 150});
  const QelIView_var d =
      AddGeneratedView(drawing, {225, 45}, u"D", u"SECTION D-D", kPlateWidth / 3, true);
  const QelIAnnCallout_var isolated =
      AddSection(view, d, Across(45), {-kShortOverrun, 45}, {kPlateWidth + kShortOverrun, 45});
  SAMPLE_STEP(QelIAnnIsolate_var(isolated)->Isolate(QelIAnnIsolate::ModeToIsolate::All));
  QelIDrwCalloutSpecEditor_var(d)->SetCuttingPlane(Across(60));

  const QelIView_var e =
      AddGeneratedView(drawing, {290, 45}, u"E", u"SECTION E-E", kPlateHeight / 3, true);
  const QelIAnnCallout_var failed =
      AddSection(view, e, Upright(100), {100, -kOverrun}, {100, kPlateHeight + kOverrun});
  // The cut is turned into the plane of the view: the callout cannot follow it.
  QelIDrwCalloutSpecEditor_var(e)->SetCuttingPlane({{0, 0, -20}, {1, 0, 0}, {0, 1, 0}});

  const QelIView_var f =
      AddGeneratedView(drawing, {335, 45}, u"F", u"SECTION F-F", kPlateHeight / 3, true);
  const QelIAnnCallout_var oblique =
      AddSection(view, f, Upright(145), {145, -kOverrun}, {145, kPlateHeight + kOverrun});
  QelIDrwCalloutSpecEditor_var(f)->SetCuttingPlane({{145, 0, 0}, {0, 1, 0}, {-1, 0, 2}});
  drawing.AddCaption({305, 118}, "Isolated, failed and aslant");
}

SampleSheet DrawCallouts() {
  SampleDrawing drawing;
  drawing.AddBorder();
  drawing.AddHeading({kPanelMargin, 272}, kPaperA3.width - kPanelMargin, "VIEW CALLOUTS");
  DrawFirstView(drawing);
  DrawSecondView(drawing);
  return drawing.Finish();
}

const Sample kSample("callouts", DrawCallouts);

}  // namespace
