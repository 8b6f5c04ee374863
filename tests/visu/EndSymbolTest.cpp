/*
 * Draws the symbols at line ends and compares the ink with what each symbol reports about itself.
 * Two tests run over the whole table of symbol rows, so a row added there is checked without new
 * code here. The line runs from the origin along positive x, which makes distances along it plain
 * x values.
 */
#include "platform/visu/QelEndSymbol.h"
#include "tests/support/Recorder.h"
#include "tests/support/Test.h"

namespace {

using enum QelSymbolType;

constexpr QelMathPoint2D kEnd{0, 0};
constexpr QelMathPoint2D kNeighbor{10, 0};
constexpr double kSize = 4;
constexpr double kHalfAngle = 15 * QelDegreeToRadian;

Recorder Drawn(const QelEndSymbol& symbol) {
  const auto rep = QelMake<Qel2DCustomRep>();
  symbol.AddTo(*rep);
  // The fit has to follow AddTo, so that the bounds cover the primitives just added.
  rep->FitBoundingElement();
  return Recorder(rep);
}

bool Holds(const Qel2DBoundingBox& outer, const Qel2DBoundingBox& inner) {
  // The small margin absorbs rounding, so touching edges count as inside.
  const Qel2DBoundingBox grown = outer.Grown(1e-4);
  return grown.XMin() <= inner.XMin() && inner.XMax() <= grown.XMax() &&
         grown.YMin() <= inner.YMin() && inner.YMax() <= grown.YMax();
}

bool PaintsWhite(const Recorder& drawn) {
  return std::ranges::any_of(drawn.fills, [](const Recorder::Contour& fill) {
    return fill.attributes.GetColorRGBA() == kQelWhite;
  });
}

TEST(EndSymbols, EachCountsForTheBoxOfWhatItDraws) {
  for (const QelEndSymbolRow& row : kQelEndSymbolRows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    // Comparing addresses shows that the lookup returns the table's own row, and that no two rows
    // share a type.
    EXPECT_EQ(&QelEndSymbolRowOf(row.type), &row);
    const QelEndSymbol onLine(row.type, kEnd, kNeighbor, kSize, kHalfAngle);
    EXPECT_FALSE(onLine.GetBox().IsEmpty());
    EXPECT_TRUE(Holds(onLine.GetBox(), Drawn(onLine).Box()));
    // Only centred symbols are also tried without a neighbour, that is, with no line to give them
    // a direction.
    if (row.placement != QelEndPlacement::Centered) continue;
    const QelEndSymbol alone(row.type, kEnd, std::nullopt, kSize, kHalfAngle);
    EXPECT_TRUE(Holds(alone.GetBox(), Drawn(alone).Box()));
  }
  // NoArrow has no row of its own and is looked up as None.
  EXPECT_EQ(QelEndSymbolRowOf(NoArrow).type, None);
}

// Where the line stops short of a symbol, the symbol no longer needs to hide it.
TEST(EndSymbols, TheLineStopsShortOfWhatWouldHideIt) {
  const QelEndSymbolLook older{.hollow = false};
  for (const QelEndSymbolRow& row : kQelEndSymbolRows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    const double pullBack =
        QelEndSymbol::GetPullBack(row.type, kSize, kHalfAngle, kNeighbor - kEnd, false);
    const QelEndSymbol symbol(row.type, kEnd, kNeighbor, kSize, kHalfAngle);
    EXPECT_FALSE(PaintsWhite(Drawn(symbol)));
    // The older look covers the line with white exactly where the line is now pulled back; the
    // default look paints no white for any row.
    EXPECT_EQ(PaintsWhite(Drawn({row.type, kEnd, kNeighbor, kSize, kHalfAngle, older})),
              pullBack > 0);
    // The line ends on the symbol, not inside it.
    if (pullBack > 0) {
      const QelMathPoint2D stop = kEnd + QelMathVector2D{pullBack, 0};
      EXPECT_TRUE(Drawn(symbol).IsInked(stop)) << stop.x;
    }
  }
}

TEST(EndSymbols, ATriangleStandsOnTheEndAndPointsAlongTheLine) {
  const QelEndSymbol triangle(Triangle, kEnd, kNeighbor, kSize, kHalfAngle);
  EXPECT_EQ(triangle.GetRow().type, SymetricArrow);
  // The equilateral triangle has sides of 4, so its tip lies 4 * cos(30°), about 3.46, along the
  // line while its base stands on the end. The half angle of 15 degrees plays no part.
  EXPECT_THAT(triangle.GetPoint(), IsAt(kSize * std::cos(QelPI / 6), 0));
  EXPECT_THAT(triangle.GetDirection(), IsAt(1, 0));
  EXPECT_EQ(QelEndSymbol(FilledTriangle, kEnd, kNeighbor, kSize, kHalfAngle).GetRow().type,
            FilledArrow);
  // Without a neighbour there is nothing to point along, so the type is not turned into an arrow.
  EXPECT_EQ(QelEndSymbol(Triangle, kEnd, std::nullopt, kSize, kHalfAngle).GetRow().type, Triangle);
}

}  // namespace
