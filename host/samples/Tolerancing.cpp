// The sheet of tolerance frames: one composite position frame under each standard, with its
// indicator, its mirrored copy, and a circularity frame led onto a dimension.

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwShape.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/Qel2DBagRep.h"

namespace {

using Point = QelMathPoint2D;
using Vector = QelMathVector2D;

constexpr double kLeft = 18;
constexpr double kRight = kPaperA3.width - kLeft;
// On a sheet 420 wide the edges are 18 and 402, which makes a panel 192 wide.
constexpr double kPanelWidth = (kRight - kLeft) / 2;

constexpr int kPosition = 10, kFlatness = 2;

// One row of a frame, its boxes from left to right: the tolerance first, then the datums, if there
// are some.
struct RowTexts {
  /// None keeps the factory's.
  std::optional<int> type;
  // Views, not copies: the characters must last until AddFrame returns, as the literals used here
  // do.
  std::vector<std::u16string_view> boxes;
};

void Fill(const QelIDftTextRange_var& range, std::u16string_view text) {
  // A range that could not be had is passed over, so its box stays as it was and the rest of the
  // frame is still filled.
  if (!range) return;
  const QelUnicodeString string(text);
  SAMPLE_STEP(range->SetString(string.ToWide().c_str()));
}

/// A frame made by the view's factory. Its leader, if `tip` is given, ends there on `element`.
QelIDftGDT_var AddFrame(const QelIView_var& view, Point position, const std::vector<RowTexts>& rows,
                        std::optional<Point> tip = {}, const QelBaseUnknown_var& element = {},
                        std::u16string_view upper = {}) {
  constexpr int kStandardSymbol = -1, kNoLeader = -2;
  QelIDftGDT_var frame;
  QelIDftLeader_var leader;
  // Without a tip there is no leader, and the frame's own position is passed as the leader's
  // point.
  SAMPLE_STEP(QelIDftAnnotationFactory_var(view)->CreateDftGDT(
      tip ? kStandardSymbol : kNoLeader, Coordinates(tip.value_or(position)), Coordinates(position),
      leader.Out(), frame.Out()));
  // A tip without an element leaves the leader ending at a plain point, tied to nothing.
  if (leader && element) {
    SAMPLE_STEP(QelIDrwLeader_var(leader)->CreatePointAssoc(element.Get(), 0, 0));
  }
  // Rows are numbered from 1 and boxes from 0, hence the different starts of the two loops.
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    const RowTexts& texts = rows[static_cast<std::size_t>(row - 1)];
    if (texts.type) SAMPLE_STEP(frame->SetToleranceType(row, *texts.type));
    for (int box = 0; box < static_cast<int>(texts.boxes.size()); ++box) {
      QelIDftTextRange_var range;
      // The first box comes with its row and the others are inserted after it: three boxes in row
      // 1 take AddRow(1), InsertBox(1, 1) and InsertBox(1, 2).
      if (box == 0) {
        SAMPLE_STEP(frame->AddRow(row, range.Out()));
      } else {
        SAMPLE_STEP(frame->InsertBox(row, box, range.Out()));
      }
      Fill(range, texts.boxes[static_cast<std::size_t>(box)]);
    }
  }
  if (!upper.empty()) {
    QelIDftTextRange_var range;
    // Row 0 comes before the numbered rows and stands for the text above the frame, here "4X".
    SAMPLE_STEP(frame->GetTextRange(0, 0, range.Out()));
    Fill(range, upper);
  }
  return frame;
}

/// A dimension line, which leaders meet without an end symbol.
QelBaseUnknown_var AddDimension(const SampleDrawing& drawing, Point from, Point to) {
  // Made directly from the draft catalog in the drawing's container, then given its shape and
  // added to the view. It is returned so that AddFrame can tie a leader to it.
  const QelISpecObject_var dimension =
      QelOsmSUHandler(DfDrwDimension, kQelDraftCatalog).Instanciate(drawing.Container());
  QelIDrwGeometry_var(dimension)->SetShape(QelDrwShape::Segment(from, to));
  SAMPLE_STEP(drawing.View()->AddGeometry(dimension));
  return dimension;
}

/// Four holes' worth of position: a diameter zone at maximum material, refined within the
/// pattern, over a flat face whose orientation plane is parallel to datum B.
QelIDftGDT_var AddCompositeFrame(const QelIView_var& view, Point position, Point tip,
                                 const QelBaseUnknown_var& element = {}) {
  QelIDftGDT_var frame = AddFrame(view, position,
                                  {{kPosition, {u"\u23000.2\u24C2", u"A\u24C2", u"B\u24C1"}},
                                   {kPosition, {u"\u23000.05\u24C2", u"A"}},
                                   {kFlatness, {u"0.02"}}},
                                  tip, element, u"4X");
  if (const QelIAnnIndicatorSet_var set = frame) {
    QelBaseUnknown_var indicator;
    // Row 3 is the flatness row of the list above; the number must follow if rows are added or
    // reordered.
    SAMPLE_STEP(set->AddAdjacentIndicator(3, DfAnnOrientationPlaneIndicator, indicator));
    if (const QelIAnnAdjacentIndicator_var orientation = indicator) {
      SAMPLE_STEP(orientation->SetSymbol(u"<PARALLEL>"));
      SAMPLE_STEP(orientation->SetCaption(u"B"));
    }
  }
  return frame;
}

void DrawUnder(std::string_view standard, Point origin, const QelRef<Qel2DBagRep>& sheet) {
  // Each panel is a drawing of its own, because the standard is given to a whole drawing.
  // Positions are offsets from `origin`, the panel's top left, so y runs negative.
  SampleDrawing drawing(kPaperA3, standard);
  const QelIView_var& view = drawing.View();
  drawing.AddHeading(origin, origin.x + kPanelWidth - 10, QelUnicodeString(std::string(standard)));

  // A face, to which the frame is led, and the frame once more, as a mirror shows it.
  const QelIDrwGeometry_var face =
      AddSegment(view, origin + Vector{0, -96}, origin + Vector{70, -96}, kOutline);
  // The tip lies on the face, which runs from 0 to 70 at the same height of -96.
  AddCompositeFrame(view, origin + Vector{24, -24}, origin + Vector{12, -96}, face);
  const QelIDrwGeometry_var side =
      AddSegment(view, origin + Vector{184, -40}, origin + Vector{184, -76}, kOutline);
  const QelIDftGDT_var mirrored =
      AddCompositeFrame(view, origin + Vector{100, -24}, origin + Vector{184, -58}, side);
  SAMPLE_STEP(
      QelIDrwTextProperties_var(mirrored)->SetMirroring(QelDrwMirroringDefinition::LeftToRight));

  // A round shaft, its diameter dimensioned below it, and its circularity led to the dimension.
  const Point center = origin + Vector{96, -84};
  constexpr double kRadius = 8, kBelow = 14;
  AddCircle(view, center, kRadius, kOutline);
  // Extension lines at both sides of the circle. They start 1 below its centre and end 16 below
  // it, 2 past the dimension line at 14.
  for (const double side : {-kRadius, kRadius}) {
    AddSegment(view, center + Vector{side, -1}, center + Vector{side, -kBelow - 2});
  }
  const QelBaseUnknown_var dimension =
      AddDimension(drawing, center + Vector{-kRadius, -kBelow}, center + Vector{kRadius, -kBelow});
  // Typed in, not measured: it has to be changed along with kRadius, whose double it states.
  AddText(view, center + Vector{-4.5, -kRadius - 0.6}, u"\u230016");
  // The tip is 4 to the right of the shaft's centre and 14 below it, on the right half of the
  // dimension line. The row names no type, so it keeps the one the factory gave.
  AddFrame(view, origin + Vector{128, -92}, {{std::nullopt, {u"0.01"}}},
           center + Vector{4, -kBelow}, dimension);
  SAMPLE_STEP(sheet->AddChild(drawing.Finish().rep));
}

SampleSheet DrawTolerancing() {
  SampleDrawing drawing;
  drawing.AddBorder();
  drawing.AddHeading({kLeft, 272}, kRight, "ONE COMPOSITE POSITION FRAME UNDER EACH STANDARD");
  const auto sheet = QelMake<Qel2DBagRep>();
  const std::string_view standards[] = {DftStandardName_ISO, DftStandardName_ANSI,
                                        DftStandardName_ASME, DftStandardName_JIS};
  // The remainder picks the column and the whole-number quotient the row: the origins are (18,
  // 258), (210, 258), (18, 134) and (210, 134), so ISO and ANSI stand above ASME and JIS.
  for (int panel = 0; panel < 4; ++panel) {
    const Point origin{kLeft + (panel % 2) * kPanelWidth, 258 - (panel / 2) * 124.0};
    DrawUnder(standards[panel], origin, sheet);
  }
  // The border and the main heading join the four panels in the same sheet, which is what the
  // sample returns.
  SAMPLE_STEP(sheet->AddChild(drawing.Finish().rep));
  return {kPaperA3, sheet};
}

const Sample kSample("tolerancing", DrawTolerancing);

}  // namespace
