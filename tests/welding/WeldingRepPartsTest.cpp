// The welding layout and rep on their own: where texts, glyphs, lines and marks go.

#include <cmath>

#include "QelDftWeldingLayout.h"
#include "QelDrwComplexTextRep.h"
#include "QelDrwWelding2DBagRep.h"

#include "platform/drafting/QelDftStandard.h"
#include "platform/visu/Qel2DGeometricTextGP.h"
#include "tests/support/RichText.h"
#include "tests/support/Test.h"

namespace {

using Rep = QelDrwWelding2DBagRep;

// These index `input.rows`: the row above the reference line comes first, the one below it second.
constexpr int kUpper = 0;
constexpr int kLower = 1;
constexpr float kTextSize = 3.5F;
// Times the text size this gives an overrun of 2.8, the stretch of line before the first text and
// after the last.
constexpr float kOverrunFactor = 0.8F;
// Wide enough for the rounding of the float sizes above, which the tests compare with values
// computed in double.
constexpr double kTolerance = 1e-4;

// Drives the layout and the rep without a view or an annotation. `Text()` and `Weld()` fill
// `input`, `Draw()` turns it into `rows` and passes these to `rep`, and the tests then read
// positions back from the texts and primitives. Whatever the layout depends on, such as the
// version, the standard or the stagger, has to be set before `Draw()`; the version even before
// `Text()`, which copies it.
class WeldingRepParts : public testing::Test {
 protected:
  /// Lays out the text of a place at the origin, as the display does.
  const QelDrwComplexTextRep& Text(int place, const char* text) {
    const QelListPtrQelDrwTextGroup runs = ReadRuns(QelUnicodeString(text));
    QelDrwComplexTextVisuData data;
    data.version = input.version;
    data.annotationKind = QelDrwTextKind{-1};
    auto laid = QelDrwComplexTextRep::Create(&runs, &SharedHeader(), iso.Get(), {}, data);
    // The layout sees only this extent, while the rep gets the text itself from the same place in
    // `texts`. Drawing moves that very object, so the returned reference shows the final position
    // after `Draw()`. It holds until the place is filled again.
    input.texts[static_cast<std::size_t>(place)] = laid->GetExtent();
    texts[static_cast<std::size_t>(place)] = laid;
    return *laid;
  }
  /// The first weld of a row, with the standard's glyphs.
  void Weld(int row, const char* symbol, const char* contour = "NoWelding",
            const char* finish = "NoWelding") {
    // Goes from name to number to table entry. The callers keep the address of the entry, so it
    // must be a reference all the way and never a copy.
    const auto kind = [](QelDftWeldField field, const char* name) -> const QelDftWeldKind& {
      return QelDftWeldingData::GetKind(
          field, QelDftWeldingData::GetNumber(field, QelUnicodeString(name)));
    };
    const auto glyph = [this](const QelDftWeldKind& of) {
      QelDftWeldingGlyph found;
      // "NoWelding" has no glyph in the standard, so its font and glyphs stay empty and no lookup
      // is tried.
      if (!of.IsNone()) {
        QelIgnoreResult(iso->GetSymbol(QelUnicodeString(of.name), found.font, found.glyphs));
      }
      return found;
    };
    QelDftWeldingLayoutRow& welds = input.rows[static_cast<std::size_t>(row)];
    // Needs a row that already has a weld, which `InputOf()` sees to.
    QelDftWeldingLayoutRow::Weld& first = welds.welds.front();
    first.symbol = &kind(QelDftWeldField::Symbol, symbol);
    first.contour = &kind(QelDftWeldField::Contour, contour);
    first.symbolGlyph = glyph(*first.symbol);
    first.contourGlyph = glyph(*first.contour);
    welds.finish = &kind(QelDftWeldField::Finish, finish);
    welds.finishGlyph = glyph(*welds.finish);
  }
  /// Lays the rows out and draws them.
  Rep& Draw() {
    // Kept in a member, since some tests check the laid-out rows and the reference text needs
    // their length and tail.
    rows = QelDftWeldingLayOutRows(input);
    rep->DrawRows(rows, texts, {}, {});
    return *rep;
  }
  static double Height(const QelDrwComplexTextRep& text) {
    return text.GetBox().YMax() - text.GetBox().YMin();
  }
  // The glyphs keep the order in which they were added to the symbol part. Tests pick them by
  // index, so a change in the drawing order shows up there.
  static std::vector<const Qel2DGeometricTextGP*> GlyphsOf(const Rep& rep) {
    std::vector<const Qel2DGeometricTextGP*> glyphs;
    for (const auto& item : rep.GetSymbolRep()->GetItems()) {
      if (auto* glyph = item.primitive->As<Qel2DGeometricTextGP>()) glyphs.push_back(glyph);
    }
    return glyphs;
  }
  static std::vector<QelMathPoint2D> PointsOf(const Qel2DCustomRep& part, int index) {
    const auto* line = part.GetGP(index)->As<Qel2DLineGP>();
    // Any other primitive gives an empty list, so that the size checks in the tests fail before a
    // point is read.
    return line ? line->GetPoints() : std::vector<QelMathPoint2D>{};
  }
  static QelDftWeldingLayoutInput InputOf(int version) {
    QelDftWeldingLayoutInput made{
        .version = version, .textSize = kTextSize, .overrunFactor = kOverrunFactor};
    // Earlier versions have one weld per row, the current layout a fixed number of positions. The
    // rows must be sized here, because `Weld()` writes to the first entry without adding one.
    const int welds = QelDftWeldingData::HasCurrentLayout(version) ? kWeldingPositions : 1;
    for (QelDftWeldingLayoutRow& row : made.rows) row.welds.resize(welds);
    return made;
  }

  QelRef<QelDftStandard> iso = QelMake<QelDftStandard>(DftStandardName_ISO);
  QelDftWeldingLayoutInput input = InputOf(30);
  // Places count from 1, so there is one slot more than there are texts and slot 0 stays empty.
  std::array<QelRef<QelDrwComplexTextRep>, kWeldingTexts + 1> texts;
  QelDftWeldingRows rows;
  QelRef<Rep> rep = QelMake<Rep>();
};

}  // namespace

TEST_F(WeldingRepParts, ANewRepHasItsTwoEmptyPartsAndNoLine) {
  Rep rep;
  // A length of -10 marks a line that has not been laid out yet. The box must not take it up, so
  // its right side is still 0.
  EXPECT_EQ(rep.GetReferenceLineLength(), -10);
  EXPECT_EQ(rep.GetBox().right, 0);
  ASSERT_NE(rep.GetSymbolRep(), nullptr);
  ASSERT_NE(rep.GetLineRep(), nullptr);
  EXPECT_EQ(rep.GetChildCount(), 2);
  EXPECT_FALSE(rep.IsTailAtStart());
  // The setter takes a number and not a truth value: 1 turns the tail to the start, while 2 leaves
  // it at the end.
  rep.SetTailAtStart(2);
  EXPECT_FALSE(rep.IsTailAtStart());
  rep.SetTailAtStart(1);
  EXPECT_TRUE(rep.IsTailAtStart());

  QelList<QelMathPoint2D> points;
  points.Append({7, 7});
  // A list that already holds points is left alone; only an empty one gets the two ends of the
  // line.
  rep.GetReferenceLinePoints(points);
  EXPECT_EQ(points.Size(), 1);
  points.RemoveAll();
  rep.GetReferenceLinePoints(points);
  ASSERT_EQ(points.Size(), 2);
  // The list counts from 1, so this is the second point, the end of the line at its initial
  // length.
  EXPECT_EQ(points[2].x, -10);
}

TEST_F(WeldingRepParts, AnEmptySymbolPartIsDroppedAndOneWithAMarkKept) {
  Rep empty;
  empty.RemoveEmptySymbolRep();
  EXPECT_EQ(empty.GetSymbolRep(), nullptr);
  EXPECT_EQ(empty.GetChildCount(), 1);
  Rep marked;
  // The mark puts a primitive into the symbol part, which is what keeps the part from being
  // dropped.
  marked.AddJunctionMark(QelDrwWeldingJunction::AllAround, QelDrwWeldingLeaderEnd::Start,
                         QelDrwStandardCode::Iso, {}, kTextSize);
  marked.RemoveEmptySymbolRep();
  EXPECT_NE(marked.GetSymbolRep(), nullptr);
  // Without blanking the polygon still comes first, to be picked.
  marked.AddBlanking(QelDrwBlankingDisplay::None, 2, 30);
  // The polygon takes the first child's place and moves the symbol and line parts up by one. Code
  // that finds parts by child number must allow for this.
  EXPECT_EQ(marked.GetChildCount(), 3);
  EXPECT_NE(marked.GetChild(1), marked.GetSymbolRep());
  EXPECT_EQ(marked.GetChild(2), marked.GetSymbolRep());
}

TEST_F(WeldingRepParts, TextsStandInColumnsStackedAwayFromTheLine) {
  // In the first column places 1 and 6 stand above the line and 4 and 8 below it; after the weld,
  // 2 and 7 stand above and 5 and 9 below.
  const QelDrwComplexTextRep& size = Text(1, "a5");
  const QelDrwComplexTextRep& otherSize = Text(4, "z4");
  const QelDrwComplexTextRep& upperSecond = Text(6, "b6");
  const QelDrwComplexTextRep& lowerSecond = Text(8, "y8");
  Weld(kUpper, "Fillet");
  const QelDrwComplexTextRep& length = Text(2, "100");
  const QelDrwComplexTextRep& otherLength = Text(5, "80");
  const QelDrwComplexTextRep& upperFourth = Text(7, "c7");
  const QelDrwComplexTextRep& lowerFourth = Text(9, "x9");
  const Rep& rep = Draw();
  const double glyphEnd = GlyphsOf(rep).front()->GetBox().XMax();

  // H, the height of the first text, is the unit for the gaps and line steps below, while the
  // overrun depends on the nominal text size.
  const double h = Height(size);
  const double overrun = kTextSize * kOverrunFactor;
  // The first text starts the line 3 H long, after the overrun, standing on the line.
  EXPECT_NEAR(size.GetBox().XMin(), overrun, kTolerance);
  EXPECT_NEAR(size.GetBox().YMin(), 0, kTolerance);
  EXPECT_NEAR(otherSize.GetBox().XMin(), overrun, kTolerance);
  // Second lines one H further from the line, in the same column.
  EXPECT_NEAR(upperSecond.GetBox().YMin(), size.GetBox().YMin() + h, kTolerance);
  EXPECT_NEAR(upperSecond.GetBox().XMin(), overrun, kTolerance);
  EXPECT_NEAR(lowerSecond.GetBox().YMin(), otherSize.GetBox().YMin() - h, kTolerance);
  EXPECT_NEAR(lowerSecond.GetBox().XMin(), overrun, kTolerance);
  EXPECT_LT(otherSize.GetBox().YMax(), 0);
  // The lengths follow the weld, and stack the same way.
  EXPECT_NEAR(length.GetBox().XMin(), glyphEnd + 0.75 * h, kTolerance);
  // The lower row has no weld, yet its length starts at the same x as the upper one: a column's
  // start is shared by both rows.
  EXPECT_NEAR(otherLength.GetBox().XMin(), glyphEnd + 0.75 * h, kTolerance);
  EXPECT_NEAR(upperFourth.GetBox().YMin(), length.GetBox().YMin() + h, kTolerance);
  EXPECT_NEAR(lowerFourth.GetBox().YMin(), otherLength.GetBox().YMin() - h, kTolerance);
  // The weld stands after the widest text of column 0, and the line overruns the last text.
  const Qel2DGeometricTextGP& fillet = *GlyphsOf(rep).front();
  EXPECT_NEAR(fillet.GetPosition().x,
              std::max({size.GetBox().XMax(), upperSecond.GetBox().XMax(),
                        otherSize.GetBox().XMax(), lowerSecond.GetBox().XMax()}) +
                  0.75 * h,
              kTolerance);
  // The line ends 2.8 beyond the wider of the two lengths, whichever row that one is in.
  EXPECT_NEAR(rep.GetReferenceLineLength(),
              std::max(length.GetBox().XMax(), otherLength.GetBox().XMax()) + overrun, 1e-3);
  // Each text was laid out once, and the rep holds it where the layout put it.
  ASSERT_EQ(rows.texts.size(), 8U);
  // The list counts from 0 and runs column by column, so the four texts of the first column come
  // before place 2.
  EXPECT_EQ(rows.texts[4].place, 2);
  // Children count from 1 and the symbol and line parts take the first two, so the texts begin at
  // child 3 and the one with index 4 is child 7.
  EXPECT_EQ(rep.GetChild(3 + 4), &length);
}

TEST_F(WeldingRepParts, AFirstTextBelowTheLineStillStacksTheNextOneUnderIt) {
  const QelDrwComplexTextRep& first = Text(4, "z4");
  // Second lines on both sides with a first text only below: the missing upper text must not upset
  // the stacking under the line.
  Text(6, "b6");
  const QelDrwComplexTextRep& under = Text(8, "y8");
  Draw();
  EXPECT_NEAR(under.GetBox().YMin(), first.GetBox().YMin() - Height(first), kTolerance);
  EXPECT_LT(under.GetBox().YMax(), first.GetBox().YMin() + kTolerance);
}

TEST_F(WeldingRepParts, TheReferenceTextStandsBeyondTheTailCentredOnTheLineAndBoxed) {
  for (const bool atEnd : {true, false}) {
    // Drawing adds to a rep, so each pass needs a new one or the primitive counts below would
    // grow.
    rep = QelMake<Rep>();
    const double h = Height(Text(1, "a5"));
    Draw();
    const double length = rep->GetReferenceLineLength();
    const QelDrwComplexTextRep& reference = Text(3, "GTAW");
    // Takes the length and tail of the rows, so it can be worked out only after `Draw()`. The
    // reference text has no part in the column layout.
    const QelDftWeldingReference placed =
        QelDftWeldingLayOutReference({.version = input.version,
                                      .length = rows.length,
                                      .tail = rows.tail,
                                      .text = reference.GetExtent(),
                                      .atEnd = atEnd,
                                      .boxed = true});
    rep->DrawReference(placed, texts[3], atEnd, {});
    const Qel2DBoundingBox& box = reference.GetBox();
    const double w = box.XMax() - box.XMin();
    const double end = atEnd ? length : 0;
    // The signed depth of the tail. With a line of 40 and H = 5 the fork runs from 40 out to 45 at
    // the end, or from 0 out to -5 at the start.
    const double out = atEnd ? h : -h;
    EXPECT_EQ(rep->IsTailAtStart(), !atEnd);
    EXPECT_NEAR((box.YMin() + box.YMax()) / 2, 0, kTolerance);
    // The side of the text that faces the line touches the mouth of the fork: its left side at the
    // end, its right side at the start.
    EXPECT_NEAR(atEnd ? box.XMin() : box.XMax(), end + out, kTolerance);
    // After the reference line, the fork opens outwards, as tall as the first text; the box is as
    // high as the tail.
    const Qel2DCustomRep& lines = *rep->GetLineRep();
    // Primitive 0 is the reference line, 1 the fork and 2 the frame around the text.
    ASSERT_EQ(lines.GetGPSize(), 3);
    const std::vector<QelMathPoint2D> fork = PointsOf(lines, 1);
    // The fork is a single line of three points: upper arm, tip on the reference line, lower arm.
    ASSERT_EQ(fork.size(), 3U);
    EXPECT_NEAR(fork[0].x, end + out, kTolerance);
    EXPECT_NEAR(fork[0].y, h, kTolerance);
    EXPECT_NEAR(fork[1].x, end, kTolerance);
    EXPECT_NEAR(fork[2].y, -h, kTolerance);
    const std::vector<QelMathPoint2D> frame = PointsOf(lines, 2);
    ASSERT_EQ(frame.size(), 5U);
    EXPECT_NEAR(frame[0].x, end + out, kTolerance);
    // The frame is drawn outwards from the fork, so at the start of the line its second corner
    // lies to the left of the first.
    EXPECT_NEAR(frame[1].x, end + out + (atEnd ? w : -w), kTolerance);
    EXPECT_NEAR(frame[0].y, h, kTolerance);
    // The reference text leaves the line as it was.
    EXPECT_EQ(rep->GetReferenceLineLength(), length);
  }
}

TEST_F(WeldingRepParts, OnlyAnIsoLineGetsTheDashedIdentificationLine) {
  // `index` is the dashed line's expected place among the line primitives, and `y` its height as a
  // ratio of H.
  struct Case {
    QelDrwStandardCode standard;
    int side;
    int index;
    double y;
  };
  for (const Case& test :
       {Case{QelDrwStandardCode::Iso, 0, 1, 0.1}, Case{QelDrwStandardCode::Iso, 1, 1, -0.1},
        Case{QelDrwStandardCode::Iso, -1, 0, 0}, Case{QelDrwStandardCode::Ansi, 1, 0, 0},
        Case{QelDrwStandardCode::Jis, 0, 0, 0}}) {
    rep = QelMake<Rep>();
    input.standard = test.standard;
    input.identificationSide = test.side;
    const double h = Height(Text(1, "a5"));
    Draw();
    // 0 can stand for "no such line", because that index belongs to the reference line here.
    EXPECT_EQ(rep->GetIdentificationLineIndex(), test.index);
    const Qel2DCustomRep& lines = *rep->GetLineRep();
    ASSERT_EQ(lines.GetGPSize(), 1 + test.index);
    EXPECT_EQ(lines.GetAttribut(0)->GetLineType(), kQelSolidLine);
    EXPECT_NEAR(PointsOf(lines, 0)[1].x, rep->GetReferenceLineLength(), kTolerance);
    if (test.index == 0) continue;
    EXPECT_EQ(lines.GetAttribut(1)->GetLineType(), kQelDashedLine);
    EXPECT_NEAR(PointsOf(lines, 1)[0].y, test.y * h, kTolerance);
  }
}

TEST_F(WeldingRepParts, TheJunctionMarksStandAtTheLeadersEndAndTheFlagPointsAlongTheLine) {
  // Lower and upper edge of the pennant and the reach of its tip, all as ratios of the text size.
  // A negative reach points left, back along the line from its end.
  struct Case {
    QelDrwStandardCode standard;
    QelDrwWeldingLeaderEnd end;
    double low, high, tip;
  };
  constexpr double s = kTextSize;
  for (const Case& test :
       {Case{QelDrwStandardCode::Iso, QelDrwWeldingLeaderEnd::Start, 1.3, 1.45, 0.45},
        Case{QelDrwStandardCode::Ansi, QelDrwWeldingLeaderEnd::End, 1.1875, 1.5, -0.375},
        Case{QelDrwStandardCode::Jis, QelDrwWeldingLeaderEnd::Start, 1.1875, 1.5, 0.375}}) {
    rep = QelMake<Rep>();
    Text(1, "a5");
    // The marks come after the rows, since one at the end of the line needs the line's length.
    Draw();
    const double x = test.end == QelDrwWeldingLeaderEnd::End ? rep->GetReferenceLineLength() : 0;
    rep->AddJunctionMark(QelDrwWeldingJunction::AllAround, test.end, test.standard, {}, s);
    rep->AddJunctionMark(QelDrwWeldingJunction::FieldWeld, test.end, test.standard, {}, s);
    const Qel2DCustomRep& marks = *rep->GetSymbolRep();
    // The circle comes first, then the mast and the pennant of the field weld, in the order of the
    // two calls.
    ASSERT_EQ(marks.GetGPSize(), 3);
    const auto* circle = marks.GetGP(0)->As<Qel2DArcCircleGP>();
    ASSERT_NE(circle, nullptr);
    // The circle has a radius of half the text size, 1.75, around the point where the leader meets
    // the line.
    EXPECT_NEAR(circle->GetBox().XMin(), x - 0.5 * s, kTolerance);
    EXPECT_NEAR(circle->GetBox().YMax(), 0.5 * s, kTolerance);
    const std::vector<QelMathPoint2D> mast = PointsOf(marks, 1);
    EXPECT_NEAR(mast[0].x, x, kTolerance);
    EXPECT_NEAR(mast[1].y, 1.5 * s, kTolerance);
    const auto* pennant = marks.GetGP(2)->As<Qel2DPolygonGP>();
    ASSERT_NE(pennant, nullptr);
    const std::vector<QelMathPoint2D> corners = pennant->GetPoints();
    // For ISO the pennant spans 4.55 to 5.075 on a mast 5.25 high, and its tip lies 1.575 to the
    // right at the middle height, 4.8125.
    EXPECT_NEAR(corners[0].y, test.low * s, kTolerance);
    EXPECT_NEAR(corners[1].y, test.high * s, kTolerance);
    EXPECT_NEAR(corners[2].x, x + test.tip * s, kTolerance);
    EXPECT_NEAR(corners[2].y, (test.low + test.high) / 2 * s, kTolerance);
  }
}

TEST_F(WeldingRepParts, AStaggerMarkCrossesTheLineAfterColumnTwoAndTheLastTextsFollowIt) {
  input.staggered = true;
  const double h = Height(Text(1, "a5"));
  Weld(kUpper, "Fillet");
  const QelDrwComplexTextRep& length = Text(2, "100-200");
  const QelDrwComplexTextRep& upperLast = Text(12, "12");
  const QelDrwComplexTextRep& lowerLast = Text(13, "13");
  const Rep& rep = Draw();
  // With a stagger the mark is primitive 0 of the line part, where the reference line is otherwise
  // found.
  const std::vector<QelMathPoint2D> z = PointsOf(*rep.GetLineRep(), 0);
  ASSERT_EQ(z.size(), 4U);
  EXPECT_NEAR(z[0].x, length.GetBox().XMax() + 0.75 * h, kTolerance);
  // With H = 4.5 the mark is 6 wide and runs from 9 above the line to 9 below it.
  EXPECT_NEAR(z[1].x - z[0].x, 4 * h / 3, kTolerance);
  EXPECT_NEAR(z[0].y, 2 * h, kTolerance);
  EXPECT_NEAR(z[3].y, -2 * h, kTolerance);
  // The last texts start right at the mark's second point, without the 0.75 H that separates other
  // columns.
  EXPECT_NEAR(upperLast.GetBox().XMin(), z[1].x, kTolerance);
  EXPECT_NEAR(lowerLast.GetBox().XMin(), z[1].x, kTolerance);
}

TEST_F(WeldingRepParts, AFilletsContourLiesAlongItsSlopeAndTheLowerOneIsMirrored) {
  for (const int row : {kUpper, kLower}) {
    rep = QelMake<Rep>();
    // `Weld()` writes to one row only, so without a new input the second pass would still have the
    // upper weld of the first.
    input = InputOf(30);
    Text(1, "a5");
    Weld(row, "Fillet", "Convex", "G");
    Draw();
    const std::vector<const Qel2DGeometricTextGP*> glyphs = GlyphsOf(*rep);
    // Fillet and contour come first and the finish letter last; the glyph before the letter is the
    // one its position is measured from.
    ASSERT_EQ(glyphs.size(), 4U);
    const Qel2DGeometricTextGP& fillet = *glyphs[0];
    const Qel2DGeometricTextGP& contour = *glyphs[1];
    const Qel2DGeometricTextGP& letter = *glyphs[3];
    const bool upper = row == kUpper;
    const double g = fillet.GetStyle().height;
    EXPECT_EQ(fillet.GetStyle().IsFlipped(), !upper);
    EXPECT_EQ(contour.GetStyle().IsFlipped(), !upper);
    // The fillet's slope falls to the right above the line and, once mirrored, rises to the right
    // below it, so the contour's angle changes sign along with the flip.
    EXPECT_EQ(contour.GetStyle().angle, upper ? -45 : 45);
    // The contour's baseline runs along the slope x + |y| = G of the fillet.
    const QelMathPoint2D start = contour.GetPosition();
    // The absolute height lets one equation serve both rows. With G = 5, a baseline starting 2 to
    // the right of the fillet's origin and 3 away from the line meets it.
    EXPECT_NEAR(start.x - fillet.GetPosition().x + std::abs(start.y), g, kTolerance);
    EXPECT_EQ(letter.GetText(), QelUnicodeString("G"));
    // The letter has to stay readable, so it is the one part of the lower weld that is not
    // mirrored.
    EXPECT_FALSE(letter.GetStyle().IsFlipped());
    EXPECT_NEAR(letter.GetStyle().height, 0.6 * g, kTolerance);
    EXPECT_NEAR(letter.GetPosition().x, glyphs[2]->GetPosition().x + 0.15 * g, kTolerance);
  }
}

TEST_F(WeldingRepParts, ACentredPairIsDrawnOnceAcrossTheLine) {
  input.centredPair = true;
  Text(1, "a5");
  Weld(kUpper, "Spot");
  Weld(kLower, "Spot");
  const std::vector<const Qel2DGeometricTextGP*> glyphs = GlyphsOf(Draw());
  // Two separate welds would give a second spot; here the second glyph is just a blank.
  ASSERT_EQ(glyphs.size(), 2U);
  EXPECT_EQ(glyphs[0]->GetStyle().anchor, QelTextAnchor::MiddleLeft);
  const Qel2DBoundingBox box = glyphs[0]->GetBox();
  // The sum of bottom and top is 0 exactly when the glyph reaches as far above the line as below
  // it.
  EXPECT_NEAR(box.YMin() + box.YMax(), 0, kTolerance);
  EXPECT_EQ(glyphs[1]->GetText(), QelUnicodeString(" "));
}

TEST_F(WeldingRepParts, EarlierSymbolsRunOneCursorAlongEachRow) {
  struct Case {
    int version;
    double start;  // As a ratio of H, or of S with the overrun.
    bool overrun;
  };
  // Version 1 starts its texts a quarter of H along the line; version 20 starts them after the
  // overrun of 2.8, whatever the height of the text.
  for (const Case& test : {Case{1, 0.25, false}, Case{20, kOverrunFactor, true}}) {
    rep = QelMake<Rep>();
    // Comes before the texts, which take over the version, and gives each row the single weld of
    // the earlier layouts.
    input = InputOf(test.version);
    const QelDrwComplexTextRep& first = Text(1, "a5");
    const QelDrwComplexTextRep& lower = Text(4, "z4");
    const QelDrwComplexTextRep& second = Text(2, "b");
    // Of the current layout alone.
    Text(7, "c7");
    Draw();
    const double h = Height(first);
    const double start = test.overrun ? kTextSize * test.start : h * test.start;
    EXPECT_NEAR(first.GetBox().XMin(), start, kTolerance) << test.version;
    EXPECT_NEAR(lower.GetBox().XMin(), start, kTolerance);
    // The text after the welds follows the first texts of both rows.
    EXPECT_NEAR(second.GetBox().XMin(),
                std::max(first.GetBox().XMax(), lower.GetBox().XMax()) + 0.75 * h, kTolerance);
    EXPECT_NEAR(second.GetBox().YMin(), first.GetBox().YMin(), kTolerance);
    // Four texts were handed in, but place 7 gets no position in these versions.
    EXPECT_EQ(rows.texts.size(), 3U);
  }
}
