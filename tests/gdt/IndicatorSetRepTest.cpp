/*
 * Checks the drawing of the indicators that follow the rows of a tolerance frame: wedges, arrows,
 * circles, symbol and caption boxes, the mask behind them, and the points offered to others. A
 * test adds indicators through the fixture, calls Build to create the rep for a given number of
 * row ends, and lets a Recorder collect what is drawn. Expected positions are worked out from left
 * to right, each element starting where the one before it ended. The number of rows given to Build
 * has to match the rows stored in the frame, which is why many tests call SetRows first.
 */
#include <cmath>

#include "QelAnnIndicatorSetRep.h"
#include "QelDrwTextGroup.h"
#include "QelDrwTextRTFParserServices.h"

#include "platform/fonts/QelFont.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "tests/gdt/IndicatorFixture.h"
#include "tests/support/Recorder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A frame of text height 5 has rows 10 high; every row here ends at x = 40.
constexpr double kTextHeight = 5;
constexpr double kRowHeight = 10;
constexpr double kRowEnd = 40;
// The length of a wedge along the row: 10 * tan(40°) / 2, about 4.2.
const double kWedge = kRowHeight * std::tan(40 * QelDegreeToRadian) / 2;

class IndicatorSetRepTest : public IndicatorFixture {
 protected:
  /// With the ends of that many rows; the frame has 3 unless a test says otherwise.
  QelRef<QelAnnIndicatorSetRep> Build(int rows = 3) {
    rowEnds.clear();
    for (int row = 1; row <= rows; ++row) {
      rowEnds.push_back({kRowEnd, -kRowHeight * (row - 1)});
      rowEnds.push_back({kRowEnd, -kRowHeight * row});
    }
    const QelIDftAnnDataFromStd_var standard = Standard();
    return QelAnnIndicatorSetRep::Create({.owner = frame,
                                          .rowEnds = rowEnds,
                                          .style = &style,
                                          .header = QelDrwTextRTFParserServices::GetHeaderGroup(),
                                          .textHeight = kTextHeight,
                                          .standard = standard.Get(),
                                          .visuData = &visuData});
  }

  /// The width of a symbol as the standard draws it at the frame's text height.
  double GlyphWidth(const char16_t* tag) const {
    QelUnicodeString font, glyphs;
    EXPECT_TRUE(QelSucceeded(Standard()->GetSymbol(tag, font, glyphs)));
    QelTextStyle textStyle;
    textStyle.font = QelFont::sGetFont(font);
    textStyle.height = kTextHeight;
    textStyle.spacing = QelTextStyle::kNoSpacing;
    return Qel2DGeometricTextGP::MeasureWidth(glyphs.View(), textStyle);
  }

  std::vector<QelMathPoint2D> rowEnds;
  QelDrwTextGroup style;
  QelDrwComplexTextVisuData visuData;
};

TEST_F(IndicatorSetRepTest, AFrameWithoutIndicatorsHasNoRep) {
  EXPECT_FALSE(Build());
  // A frame with no rows and no row ends gives no rep either.
  SetRows(0);
  EXPECT_FALSE(Build(0));
  SetRows(3);
  AddIndication(2, u"");
  EXPECT_TRUE(Build()) << "an indication counts, even without text";
}

TEST_F(IndicatorSetRepTest, RowEndsThatDoNotMatchTheRowsAreRefused) {
  AddIndicator(1, DfAnnIntersectionPlaneIndicator, u"<PARALLEL>");
  // Four points arrive for a frame of three rows. That raises a failed check, and the rep comes
  // back without children instead of drawing at wrong places.
  const QelRef<QelAnnIndicatorSetRep> rep = Build(2);
  EXPECT_GE(TakeFailedChecks(), 1);
  ASSERT_TRUE(rep);
  EXPECT_EQ(rep->GetChildCount(), 0);
}

// Row 3 holds an orientation-plane indicator with a caption, then a direction-feature indicator.
TEST_F(IndicatorSetRepTest, IndicatorsFollowEachOtherAlongTheRow) {
  AddIndicator(3, DfAnnOrientationPlaneIndicator, u"<PARALLEL>", u"A");
  AddIndicator(3, DfAnnDirectionFeatureIndicator, u"<PERPENDICULAR>");
  const QelRef<QelAnnIndicatorSetRep> rep = Build();
  ASSERT_TRUE(rep);
  const Recorder drawn(rep);

  // Row 3 spans y from -20 to -30.
  const double top = -20, bottom = -30, middle = -25;
  // The opening wedge points at the frame, the box holds the glyph between margins of half the
  // text height, and the caption's box follows.
  const double boxStart = kRowEnd + kWedge;
  EXPECT_TRUE(drawn.HasSegment({boxStart, top}, {kRowEnd, middle}));
  EXPECT_TRUE(drawn.HasSegment({kRowEnd, middle}, {boxStart, bottom}));
  // The two margins of 2.5 add up to one text height.
  const double glyphEnd = boxStart + GlyphWidth(u"<PARALLEL>") + kTextHeight;
  EXPECT_TRUE(drawn.HasSegment({boxStart, top}, {boxStart, bottom}));
  EXPECT_TRUE(drawn.HasSegment({glyphEnd, top}, {glyphEnd, bottom}));

  const Recorder::Text caption = drawn.FindText(u"A");
  EXPECT_NEAR(caption.start.x, glyphEnd + kTextHeight / 2, 1e-4);
  // The baseline lies a quarter of the row above its bottom: -30 + 2.5 = -27.5.
  EXPECT_NEAR(caption.start.y, bottom + kRowHeight / 4, 1e-4) << "on the frame's baseline";
  // The caption's width is taken from the drawn text, and the margins again add one text height.
  const double captionEnd = glyphEnd + (caption.end.x - caption.start.x) + kTextHeight;
  EXPECT_TRUE(drawn.HasSegment({captionEnd, top}, {captionEnd, bottom}));

  // The closing wedge, then the second indicator from its tip.
  const double closed = captionEnd + kWedge;
  EXPECT_TRUE(drawn.HasSegment({captionEnd, top}, {closed, middle}));
  EXPECT_TRUE(drawn.HasSegment({closed, middle}, {captionEnd, bottom}));
  const QelAnnIndicatorSetRep* set = rep.Get();
  // The arrow is looked up as a primitive in the child that holds the lines, because its tip and
  // direction are compared as well as its strokes.
  const auto* lines = QelCast<Qel2DCustomRep>(set->GetChild(2));
  ASSERT_TRUE(lines);
  const Qel2DArrowSymbolGP* arrow = nullptr;
  for (const auto& item : lines->GetItems()) {
    if (const auto* found = item.primitive->As<Qel2DArrowSymbolGP>()) arrow = found;
  }
  ASSERT_TRUE(arrow);
  EXPECT_THAT(arrow->GetTip(), IsAt(closed, middle));
  // It points back towards the frame, with its tip on the tip of the closing wedge.
  EXPECT_THAT(arrow->GetDirection(), IsAt(-1, 0));
  const double stemEnd = closed + 0.85 * kRowHeight;
  // The stem runs from 5 to 8.5 beyond the arrow's tip, and the symbol's box begins where it ends.
  EXPECT_TRUE(drawn.HasSegment({closed + 0.5 * kRowHeight, middle}, {stemEnd, middle}));
  const double end = stemEnd + GlyphWidth(u"<PERPENDICULAR>") + kTextHeight;
  EXPECT_TRUE(drawn.HasSegment({end, top}, {end, bottom}));
  // Two symbols and one caption.
  EXPECT_THAT(drawn.Strings(), SizeIs(3));

  // Rows 1 and 2 end where they ended; row 3 after its indicators.
  EXPECT_THAT(rep->GetRowEndPoints(),
              ElementsAre(IsAt(40, 0), IsAt(40, -10), IsAt(40, -10), IsAt(40, -20), IsAt(end, top),
                          IsAt(end, bottom)));

  // One middle for the row, then 2 + 4 + 4 for the first indicator and 2 + 4 for the second.
  const std::vector<QelMathPoint2D>& points = rep->GetIndicatorPoints();
  // That is 1 + 10 + 6. Leaders count these points, so their order matters as much as their
  // places: 1 and 2 are the base of the wedge, 3 to 6 belong to the symbol's box, 7 to 10 to the
  // caption's, 11 and 12 to the end of the stem, and 13 to 16 to the second symbol's box.
  ASSERT_THAT(points, SizeIs(17));
  EXPECT_THAT(points[0], IsAt(end, middle));
  EXPECT_THAT(points[1], IsAt(boxStart, top));
  EXPECT_THAT(points[2], IsAt(boxStart, bottom));
  // A box's points begin at the middle of its top edge and go on to the top right corner; the
  // bottom right corner comes two places later.
  EXPECT_THAT(points[3], IsAt((boxStart + glyphEnd) / 2, top));
  EXPECT_THAT(points[4], IsAt(glyphEnd, top));
  EXPECT_THAT(points[6], IsAt(glyphEnd, bottom));
  EXPECT_THAT(points[8], IsAt(captionEnd, top));
  EXPECT_THAT(points[10], IsAt(captionEnd, bottom));
  EXPECT_THAT(points[11], IsAt(stemEnd, top));
  EXPECT_THAT(points[16], IsAt(end, bottom));

  // The mask covers the indicators and ends at the frame.
  EXPECT_TRUE(drawn.IsMasked({(boxStart + glyphEnd) / 2, middle}));
  EXPECT_TRUE(drawn.IsMasked({end - 0.1, middle}));
  EXPECT_FALSE(drawn.IsMasked({kRowEnd - 1, middle}));
  // The same x at the height of row 1, which has no indicators, is left unmasked.
  EXPECT_FALSE(drawn.IsMasked({(boxStart + glyphEnd) / 2, -5}));
}

TEST_F(IndicatorSetRepTest, OnlyTheOrientationPlaneIsClosedByASecondWedge) {
  AddIndicator(1, DfAnnIntersectionPlaneIndicator, u"<ANGULAR>");
  AddIndicator(2, DfAnnCollectionPlaneIndicator, u"<SYMMETRY>");
  // Cuts the frame to two rows, so that it matches the four row ends from Build(2).
  SetRows(2);
  const QelRef<QelAnnIndicatorSetRep> rep = Build(2);
  ASSERT_TRUE(rep);
  const Recorder drawn(rep);
  const double end = kRowEnd + kWedge + GlyphWidth(u"<ANGULAR>") + kTextHeight;
  EXPECT_TRUE(drawn.HasSegment({end, 0}, {end, -10}));
  EXPECT_FALSE(drawn.IsInked({end + kWedge / 2, -5})) << "no closing wedge";
  // The collection plane opens with a circle 0.7 rows wide, touching the frame.
  ASSERT_THAT(drawn.arcs, SizeIs(1));
  // The radius is 0.7 * 10 / 2 = 3.5, so a circle that touches the frame at x = 40 has its centre
  // at 43.5, halfway down row 2.
  EXPECT_NEAR(drawn.arcs[0].Radius(), 3.5, 1e-4);
  EXPECT_THAT(drawn.arcs[0].center, IsAt(kRowEnd + 3.5, -15));
  // One middle for each of the two rows, then two opening points and four box points for each
  // indicator.
  EXPECT_THAT(rep->GetIndicatorPoints(), SizeIs(2 + 6 + 6));
}

TEST_F(IndicatorSetRepTest, TheDisplayModeLeavesOutTextsThenLines) {
  AddIndicator(1, DfAnnOrientationPlaneIndicator, u"<PARALLEL>", u"A");
  AddIndication(2, u"B");
  SetRows(2);
  visuData.textBoxDisplay = QelDftTextBoxDisplay::Box;
  const Recorder boxes(Build(2));
  EXPECT_THAT(boxes.texts, IsEmpty());
  EXPECT_FALSE(boxes.strokes.empty());
  // One mask serves both rows, and it is still there when the texts are left out.
  EXPECT_THAT(boxes.masks, SizeIs(1));

  // The indicators stay as they are; only the display mode differs from the build before.
  visuData.textBoxDisplay = QelDftTextBoxDisplay::Hidden;
  const QelRef<QelAnnIndicatorSetRep> hidden = Build(2);
  ASSERT_TRUE(hidden);
  EXPECT_EQ(hidden->GetChildCount(), 1) << "the mask alone";
  const Recorder drawn(hidden);
  EXPECT_TRUE(drawn.strokes.empty());
  EXPECT_THAT(drawn.masks, SizeIs(1));
}

TEST_F(IndicatorSetRepTest, AnIndicatorWithoutSymbolBoxesItsCaptionAlone) {
  AddIndicator(1, DfAnnIntersectionPlaneIndicator, u"", u"CZ");
  SetRows(1);
  const QelRef<QelAnnIndicatorSetRep> rep = Build(1);
  ASSERT_TRUE(rep);
  const Recorder drawn(rep);
  const double boxStart = kRowEnd + kWedge;
  const Recorder::Text caption = drawn.FindText(u"CZ");
  EXPECT_NEAR(caption.start.x, boxStart + kTextHeight / 2, 1e-4);
  // The caption's box starts directly at the wedge, since the empty symbol takes up no margins
  // either.
  const double end = boxStart + (caption.end.x - caption.start.x) + kTextHeight;
  EXPECT_TRUE(drawn.HasSegment({boxStart, 0}, {boxStart, -10}));
  EXPECT_TRUE(drawn.HasSegment({end, 0}, {end, -10}));
  // The symbol's box has no width, but its points stay for the leaders that count them.
  const std::vector<QelMathPoint2D>& points = rep->GetIndicatorPoints();
  ASSERT_THAT(points, SizeIs(1 + 2 + 4 + 4));
  // Both the top middle and the top right of the symbol's box fall on its start, as its width is
  // zero.
  EXPECT_THAT(points[3], IsAt(boxStart, 0));
  EXPECT_THAT(points[4], IsAt(boxStart, 0));
  // The caption's points keep their usual places in the list, so its top right corner is still
  // number 8.
  EXPECT_THAT(points[8], IsAt(end, 0));
}

TEST_F(IndicatorSetRepTest, AnIndicationIsACaptionWithoutBox) {
  AddIndication(1, u"CZ");
  SetRows(1);
  const QelRef<QelAnnIndicatorSetRep> rep = Build(1);
  ASSERT_TRUE(rep);
  const Recorder drawn(rep);
  EXPECT_TRUE(drawn.strokes.empty());
  const Recorder::Text caption = drawn.FindText(u"CZ");
  EXPECT_NEAR(caption.start.x, kRowEnd + kTextHeight / 2, 1e-4);
  // The margins of half a text height apply on both sides even though no box is drawn.
  const double end = kRowEnd + (caption.end.x - caption.start.x) + kTextHeight;
  EXPECT_THAT(rep->GetRowEndPoints(), ElementsAre(IsAt(end, 0), IsAt(end, -10)));
  // An indication adds no points of its own; the list holds just the row's middle, at its new end.
  EXPECT_THAT(rep->GetIndicatorPoints(), ElementsAre(IsAt(end, -5)));
}

}  // namespace
