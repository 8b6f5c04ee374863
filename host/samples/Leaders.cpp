// The sheet of leaders and arrows: their symbols, gaps and masks, and how each standard leads them
// to a note.

#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "host/samples/SymbolNames.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/visu/Qel2DBagRep.h"

namespace {

using Point = QelMathPoint2D;
using Vector = QelMathVector2D;
using enum QelSymbolType;

// Both margins come from kLeft, so on a sheet 420 wide the rows span 18 to 402, which is 384.
constexpr double kLeft = 18;
constexpr double kRight = kPaperA3.width - kLeft;

// The names double as the captions, and the row takes its number of cells from this table: ten
// entries make cells 38.4 wide, and a further entry narrows them all.
constexpr WordCode<QelLeaderAnchorSymbol> kAnchorSymbols[] = {
    {"Circle", QelLeaderAnchorSymbol::Circle},
    {"DoubleCircle", QelLeaderAnchorSymbol::DoubleCircle},
    {"SquareWithSideBar", QelLeaderAnchorSymbol::SquareWithSideBar},
    {"SquareWithFrontBar", QelLeaderAnchorSymbol::SquareWithFrontBar},
    {"HalfCircle", QelLeaderAnchorSymbol::HalfCircle},
    {"DoubleHalfCircle", QelLeaderAnchorSymbol::DoubleHalfCircle},
    {"HalfSquareWithSideBar", QelLeaderAnchorSymbol::HalfSquareWithSideBar},
    {"HalfSquareWithFrontBar", QelLeaderAnchorSymbol::HalfSquareWithFrontBar},
    {"Flag", QelLeaderAnchorSymbol::Flag},
    {"FlagAndCircle", QelLeaderAnchorSymbol::FlagAndCircle}};

/// A row of equal cells under a heading; each cell has a caption at its foot.
class Row {
 public:
  // The row keeps a reference, so `drawing` must outlive it. `foot` is the height at which the
  // captions hang, and Next may be called `cells` times before the cells run past kRight.
  Row(SampleDrawing& drawing, double foot, int cells)
      : drawing_(drawing), foot_(foot), cells_(cells) {}

  /// The point just above the caption of the next cell.
  Point Next(const QelUnicodeString& caption) {
    constexpr double kAboveCaption = 5;
    // Each call takes one cell, and the added half centres the point in it. With five cells of
    // 76.8 the first call gives x = 18 + 0.5 * 76.8 = 56.4 and the second 133.2.
    const Point foot{kLeft + (used_++ + 0.5) * (kRight - kLeft) / cells_, foot_};
    drawing_.AddCaption(foot, caption);
    return foot + Vector{0, kAboveCaption};
  }

 private:
  SampleDrawing& drawing_;
  double foot_;
  int cells_;
  int used_ = 0;
};

// The handles for the other interfaces address the same text, so both settings apply to the one
// that is returned.
QelIDrwText_var AddFramedText(const QelIView_var& view, Point position, const char* string,
                              QelDrwFrameType frame) {
  QelIDrwText_var text = AddText(view, position, string);
  SAMPLE_STEP(QelIDftElementWithLeader_var(text)->SetStandardBehavior(false));
  SAMPLE_STEP(QelIDrwTextProperties_var(text)->SetFrameType(frame));
  return text;
}

// The factory hands the arrow back through an out parameter. SAMPLE_STEP throws on a failure, so
// the return is reached only after a call that succeeded.
QelIDftArrow_var AddArrow(const QelIView_var& view, Point head, Point tail,
                          QelSymbolType headSymbol, QelSymbolType tailSymbol) {
  QelIDftArrow_var arrow;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateDftArrow(
      Coordinates(head), Coordinates(tail), arrow.Out(), headSymbol, tailSymbol, nullptr, nullptr));
  return arrow;
}

void DrawHeadSymbols(SampleDrawing& drawing, double top) {
  drawing.AddHeading({kLeft, top}, kRight, "HEAD SYMBOLS");
  // The parameter is generic so that one lambda serves both tables, and the number of cells
  // follows from the length of each.
  const auto drawRow = [&drawing](double foot, const auto& symbols) {
    Row row(drawing, foot, static_cast<int>(std::size(symbols)));
    for (const auto& [name, symbol] : symbols) {
      const Point at = row.Next(name);
      // The note starts 2 right of the cell's point and the tip lies 5 left of it, so the leader
      // comes down at a slant and its symbol stays apart from the letter.
      AddLeader(AddText(drawing.View(), at + Vector{2, 15}, "A"), at + Vector{-5, -1}, symbol);
    }
  };
  drawRow(top - 22, kArrowheads);
  drawRow(top - 47, kPointSymbols);
}

void DrawAnchorSymbols(SampleDrawing& drawing, double top) {
  drawing.AddHeading({kLeft, top}, kRight, "ANCHOR SYMBOLS");
  Row row(drawing, top - 26, static_cast<int>(std::size(kAnchorSymbols)));
  for (const auto& [name, symbol] : kAnchorSymbols) {
    const Point at = row.Next(name);
    const QelIDrwText_var text = AddText(drawing.View(), at + Vector{4, 17}, "B");
    // The anchor symbol belongs to the leader, so the leader has to exist first.
    SAMPLE_STEP(AddLeader(text, at + Vector{-10, 0})->SetAnchorSymbol(symbol));
    // The leader was added with anchor 0, the nearest, so its actual anchor is not known here.
    // kAllAnchors sets the distance of 6 without having to name one.
    SAMPLE_STEP(QelIDftElementWithLeader_var(text)->SetAnchorDelta(
        QelIDftElementWithLeader::kAllAnchors, 6));
  }
}

// The tip rests on the lower edge, and the leader has to cross the upper one, at height 11, on its
// way to the text.
void DrawInterruption(const QelIView_var& view, Point at) {
  AddSegment(view, at + Vector{-22, 0}, at + Vector{-4, 0}, kOutline);
  AddSegment(view, at + Vector{-22, 11}, at + Vector{10, 11}, kOutline);
  const QelIDftLeader_var leader =
      AddLeader(AddText(view, at + Vector{2, 28}, "Gap"), at + Vector{-14, 0});
  // The gap runs from height 9 to 13, 2 to either side of the edge at 11. Its ends follow the
  // slant of the leader, 4 up for 2.5 across, so moving the text or the tip means moving them too.
  SAMPLE_STEP(leader->AddGap(Coordinates(at + Vector{-9, 9}), Coordinates(at + Vector{-6.5, 13})));
}

// The first leader is tied to `farAnchor`, so that its course crosses the frame to get there. The
// second takes the nearest anchor and shows the plain case beside it.
void DrawFrameCrossing(const QelIView_var& view, Point at, QelDrwFrameType frame, int farAnchor) {
  const QelIDrwText_var text = AddFramedText(view, at + Vector{0, 22}, "C12", frame);
  AddLeader(text, at + Vector{-18, 4}, Automatic, farAnchor);
  AddLeader(text, at + Vector{18, 0});
}

void DrawBlanking(const QelIView_var& view, Point at) {
  constexpr int kAlsoOnGeometry = 2;
  constexpr double kSide = 12;
  constexpr double kHatchPitch = 1.5;
  const Point corner = at + Vector{-18, 0};
  AddPolygon(
      view,
      {corner, corner + Vector{kSide, 0}, corner + Vector{kSide, kSide}, corner + Vector{0, kSide}},
      kOutline);
  // Hatches the square with lines at 45°, where `reach` is the sum of the two offsets from the
  // corner. At 10 the line runs from (10, 0) to (0, 10). At 16 it would leave the square, so
  // `along` stops at 12 and the rest goes up the side: (12, 4) to (4, 12). Starting at 1 avoids a
  // line without length in the corner.
  for (double reach = 1; reach < 2 * kSide; reach += kHatchPitch) {
    const double along = std::min(reach, kSide), across = reach - along;
    AddSegment(view, corner + Vector{along, across}, corner + Vector{across, along});
  }
  const QelIDrwText_var text = AddText(view, at + Vector{2, 28}, "Mask");
  SAMPLE_STEP(QelIDrwTextProperties_var(text)->SetBlanking(kAlsoOnGeometry));
  // The tip lies within the hatching, since a mask around the head shows only where there are
  // lines to cover. DrawLeaders sets the margins of the mask.
  AddLeader(text, corner + Vector{5, 5}, CrossCircle);
}

void DrawLeadersOnLeader(const QelIView_var& view, Point at) {
  const QelIDftLeader_var leader =
      AddLeader(AddText(view, at + Vector{4, 28}, "3×"), at + Vector{-20, 0});
  // The bend is put in before the branches, so that they are attached to a leader that already has
  // its final course.
  SAMPLE_STEP(leader->AddPoint(1, Coordinates(at + Vector{-8, 14})));
  // The owner is the first leader and not the text. Both branches name the same anchor on it, and
  // the three tips end up in line, 12 apart.
  AddLeader(leader, at + Vector{-8, 0}, Automatic, 2);
  AddLeader(leader, at + Vector{4, 0}, Automatic, 2);
}

void DrawCourses(SampleDrawing& drawing, double top) {
  drawing.AddHeading({kLeft, top}, kRight, "GAPS, MASKS AND BRANCHES");
  const QelIView_var& view = drawing.View();
  // The heights depend on each other: the captions hang at top - 38, the cell's point is 5 above
  // that, and the highest texts start 28 above the point, which leaves 5 below the heading's rule.
  Row row(drawing, top - 38, 5);
  DrawInterruption(view, row.Next("Interrupted where it crosses an edge"));
  DrawFrameCrossing(view, row.Next("Hidden inside a rectangle"), QelDrwFrameType::Rectangle, 5);
  DrawFrameCrossing(view, row.Next("Hidden inside a circle"), QelDrwFrameType::Circle, 4);
  DrawBlanking(view, row.Next("Blanking around the head"));
  DrawLeadersOnLeader(view, row.Next("Leaders on a leader"));
}

void DrawArrows(SampleDrawing& drawing, double top) {
  drawing.AddHeading({kLeft, top}, kRight, "ARROWS");
  const QelIView_var& view = drawing.View();
  Row row(drawing, top - 21, 5);
  // Draws a level arrow, 40 long with its head on the right, in the next cell. It returns the
  // cell's point with the arrow, so that a caller can add a bend or a gap relative to that point.
  const auto across = [&](const char* caption, QelSymbolType head, QelSymbolType tail) {
    const Point at = row.Next(caption);
    return std::pair(at, AddArrow(view, at + Vector{20, 2}, at + Vector{-20, 2}, head, tail));
  };
  across("The standard's symbols", Automatic, Automatic);
  across("Two heads", FilledArrow, FilledArrow);
  across("Hollow head and tail", ClosedArrow, Circle);
  const auto [bendAt, bent] = across("With a bend", DoubleFilledArrow, Slash);
  SAMPLE_STEP(bent->AddPoint(1, Coordinates(bendAt + Vector{0, 11})));
  const auto [gapAt, broken] = across("With a gap", SimpleArrow, FilledCircle);
  // The arrow lies 2 above the cell's point, so the ends of the gap do too. The edge drawn next
  // passes through the middle of the gap.
  SAMPLE_STEP(
      broken->AddGap(Coordinates(gapAt + Vector{-2, 2}), Coordinates(gapAt + Vector{2, 2})));
  AddSegment(view, gapAt + Vector{0, -2}, gapAt + Vector{0, 10}, kOutline);
}

// A document has one standard, so each of these notes lies in a document of its own.
QelRef<Qel2DRep> DrawNoteUnder(std::string_view standard, Point at) {
  // `at` comes from a row of another drawing. It can be used here unchanged because both drawings
  // have the same paper and sheet coordinates, so the reps overlay without a shift.
  SampleDrawing drawing(kPaperA3, standard);
  const Point center = at + Vector{-24, 7};
  constexpr double kRadius = 7;
  const QelIDrwGeometry_var hole = AddCircle(drawing.View(), center, kRadius, kOutline);
  const QelIDrwText_var note = AddText(drawing.View(), at + Vector{-4, 29}, "Ream after\nassembly");
  // The tip lies on the circle itself, at 45° on the side that faces the note: about 4.95 right of
  // the centre and 4.95 above it.
  SAMPLE_STEP(AddLeader(note, center + Vector::FromAngle(QelPIBY4) * kRadius)
                  ->SetPointedElement(hole.Get()));
  return drawing.Finish().rep;
}

SampleSheet DrawLeaders() {
  SampleDrawing drawing;
  // The parameters are set before the first annotation is made, so that none is created under the
  // former values.
  drawing.Standard().SetParameter("Annotation.BlankBackground.AroundLeader.Activated", "Yes");
  drawing.Standard().SetParameter("Annotation.BlankBackground.AroundLeader.Margin", 1.0);
  drawing.Standard().SetParameter("Annotation.BlankBackground.AroundLeader.MarginAroundRef", 0.0);
  drawing.AddBorder();
  DrawHeadSymbols(drawing, 278);
  DrawAnchorSymbols(drawing, 216);
  DrawCourses(drawing, 172);
  DrawArrows(drawing, 114);

  const auto sheet = QelMake<Qel2DBagRep>();
  drawing.AddHeading({kLeft, 70}, kRight, "THE SAME NOTE UNDER EACH STANDARD");
  Row row(drawing, 26, 4);
  for (const std::string_view standard :
       {DftStandardName_ISO, DftStandardName_ANSI, DftStandardName_ASME, DftStandardName_JIS}) {
    // The argument is evaluated first, so the caption goes into the main drawing, and only then is
    // the note drawn in a document of its own.
    SAMPLE_STEP(sheet->AddChild(DrawNoteUnder(standard, row.Next(standard))));
  }
  // The main drawing is finished last because the loop above still adds captions to it.
  SAMPLE_STEP(sheet->AddChild(drawing.Finish().rep));
  return {kPaperA3, sheet};
}

// Constructing this object registers the sheet. DrawLeaders itself runs only when the SVG is asked
// for.
const Sample kSample("leaders", DrawLeaders);

}  // namespace
