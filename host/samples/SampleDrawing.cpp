/*
 * Wraps the platform's calls for texts, leaders, headings and captions, and builds sheets of two
 * panels from them. A drawing is filled through one view, which exists from construction on, and
 * Finish then brings the annotations up to date and gives the rep. Whatever should appear has to
 * be added before that.
 */
#include "host/samples/SampleDrawing.h"

#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/visu/Qel2DRep.h"
#include "platform/visu/QelI2DGeoVisu.h"

namespace {

constexpr double kBorderMargin = 10;
constexpr double kCaptionSize = 2;
constexpr double kHeadingLift = 2;
constexpr int kAnchorBaselineLeft = 13;
constexpr int kAnchorTopCenter = 4;

}  // namespace

// The base is built first, which lets the initialiser of `view_` add a view to a complete
// document.
SampleDrawing::SampleDrawing(PaperSize paper, std::string_view standard)
    : DraftingDocument(standard, paper.width, paper.height), paper_(paper) {}

void SampleDrawing::AddBorder() {
  const auto corners =
      Qel2DBoundingBox(0, paper_.width, 0, paper_.height).Grown(-kBorderMargin).Corners();
  AddPolygon(view_, {corners.begin(), corners.end()}, kOutline);
}

void SampleDrawing::AddHeading(QelMathPoint2D start, double right, const QelUnicodeString& title) {
  AddSegment(view_, start, {right, start.y});
  // The rule lies at `start.y` and the title's baseline 2 above it, as the anchor is moved from
  // the top left corner to the baseline.
  SAMPLE_STEP(AddText(view_, {start.x, start.y + kHeadingLift}, title)
                  ->SetAnchorPoint(kAnchorBaselineLeft));
}

void SampleDrawing::AddCaption(QelMathPoint2D top, const QelUnicodeString& caption) {
  const QelIDrwText_var text = AddText(view_, top, caption);
  SAMPLE_STEP(text->SetTextProperty(QelDrwTextProperty::Size, 0, 0, kCaptionSize));
  SAMPLE_STEP(text->SetTextProperty(QelDrwTextProperty::Justification, 0, 0,
                                    static_cast<int>(QelDrwJustification::Center)));
  // Moving the anchor makes `top` the middle of the upper edge. Justification alone would only
  // align the lines within the text.
  SAMPLE_STEP(text->SetAnchorPoint(kAnchorTopCenter));
}

SampleSheet SampleDrawing::Finish() {
  // The update has to precede GiveRep, so that the rep shows the annotations in their final state.
  SAMPLE_STEP(Update());
  return {paper_, QelI2DGeoVisu_var(Sheet())->GiveRep()};
}

QelIDrwText_var AddText(const QelIView_var& view, QelMathPoint2D position,
                        const QelUnicodeString& string) {
  return QelIAnnFactory_var(view)->CreateTextAt(position.x, position.y, string);
}

// The owner may be a text or another leader, as long as it has the interface queried here. The
// platform takes the anchor before the tip and the symbol last, unlike this helper.
QelIDftLeader_var AddLeader(const QelBaseUnknown_var& owner, QelMathPoint2D tip,
                            QelSymbolType symbol, int anchor) {
  QelIDftLeader_var leader;
  SAMPLE_STEP(QelIDftElementWithLeader_var(owner)->AddLeader(anchor, Coordinates(tip), leader.Out(),
                                                             symbol));
  return leader;
}

SampleSheet DrawIsoAndAsme(std::string_view title, DrawPanel panel, std::string_view second) {
  constexpr double kTop = 272, kPanelTop = 258;
  SampleDrawing drawing;
  drawing.AddBorder();
  drawing.AddHeading({kPanelMargin, kTop}, kPaperA3.width - kPanelMargin,
                     QelUnicodeString(std::string(title)));
  const auto sheet = QelMake<Qel2DBagRep>();
  const std::string_view standards[] = {DftStandardName_ISO, second};
  for (int index = 0; index < 2; ++index) {
    // On a sheet 420 wide the panels start at x = 18 and 18 + 192 = 210. Each puts its own content
    // into `sheet`, and the drawing with border and title joins them last.
    panel(standards[index], {kPanelMargin + index * kPanelWidth, kPanelTop}, sheet);
  }
  SAMPLE_STEP(sheet->AddChild(drawing.Finish().rep));
  return {kPaperA3, sheet};
}
