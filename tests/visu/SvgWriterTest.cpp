/*
 * Checks the text the SVG host writes: how numbers are shortened, how the elements of a
 * representation are sorted and filtered into paths, and how line attributes and label strings
 * reach the markup. The writer tests fill a Qel2DCustomRep, pass it to WriteSvg with an A4 sheet
 * and compare part of the returned string.
 */
#include "host/SvgSyntax.h"
#include "host/SvgWriter.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/Qel2DGeometricTextGP.h"
#include "platform/visu/QelVisuToolboxes.h"
#include "tests/support/Test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Point = QelMathPoint2D;

TEST(SvgNumber, IsShortAndDoesNotDependOnTheLastBit) {
  // The results have at most two decimals and no trailing zeros: 9.999 becomes 10, and -0.001
  // becomes 0 without its sign. The values 1e-9 below and above 0.125 must both give 0.13, so
  // noise in the last bits cannot change the output.
  const std::pair<double, const char*> cases[] = {
      {100, "100"},  {-2.5, "-2.5"},         {0.05, "0.05"},         {-0.001, "0"},
      {9.999, "10"}, {0.125 - 1e-9, "0.13"}, {0.125 + 1e-9, "0.13"}, {NAN, "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SvgNumber(value), text);
}

TEST(SvgWriter, LaysMasksOverLowerPrioritiesOnly) {
  using enum QelDftVisuObjectType;
  const auto rep = QelMake<Qel2DCustomRep>();
  const auto with = QelDftVisuToolbox::AttributesOf;
  // The insertion order differs from the expected one: Geometry comes out first, then
  // MaskOverGeometry, then Leader. Within MaskOverGeometry the mask is written before the line at
  // x = 3, although it was added after it.
  rep->Add<Qel2DLineGP>(with(Leader), Point{4, 0}, Point{4, 9});
  rep->Add<Qel2DLineGP>(with(MaskOverGeometry), Point{3, 0}, Point{3, 9});
  rep->Add<Qel2DPolygonGP>(with(MaskOverGeometry), Qel2DBoundingBox(2, 8, 0, 9), QelFillMode::Mask);
  // A polygon that only serves picking leaves no path in the output.
  rep->Add<Qel2DPolygonGP>(with(Leader), Qel2DBoundingBox(0, 9, 0, 9), QelFillMode::PickOnly);
  rep->Add<Qel2DLineGP>(with(Geometry), Point{1, 0}, Point{1, 9});
  // One coordinate that is not a number drops the whole line.
  rep->Add<Qel2DLineGP>(with(Geometry), Point{1, 0}, Point{NAN, 9});

  EXPECT_THAT(WriteSvg(rep.Get(), kPaperA4), testing::EndsWith(R"(round">
<path d="M1 0L1 9"/>
<path d="M2 0L8 0L8 9L2 9Z" fill="#ffffff" stroke="none"/>
<path d="M3 0L3 9"/>
<path d="M4 0L4 9"/>
</g>
</svg>
)"));
}

TEST(SvgWriter, GivesLinesTheirColourWidthAndType) {
  QelGraphicAttributeSet attributes;
  // Width 3 comes out as a stroke of 0.5, so it is not written as a length. The colour 255, 0, 16
  // becomes ff0010.
  QelVisPropertiesValues{.color = QelColor{255, 0, 16}, .lineType = kQelDashedLine, .width = 3}
      .ApplyToLine(attributes);
  const auto rep = QelMake<Qel2DCustomRep>();
  rep->Add<Qel2DArcCircleGP>(attributes, Point{5, 6}, 2);
  EXPECT_THAT(WriteSvg(rep.Get(), kPaperA4),
              HasSubstr(R"(r="2" stroke="#ff0010" stroke-width="0.5" stroke-dasharray=)"));
}

TEST(SvgWriter, KeepsAnyStringAsAWellFormedLabel) {
  const auto rep = QelMake<Qel2DCustomRep>();
  // The control character, the two unpaired surrogates and U+FFFE each become U+FFFD in the label,
  // while the valid pair at the end survives.
  rep->Add<Qel2DGeometricTextGP>({}, Point{}, u"<a&\"\x01\xD800\xFFFE\xDC00\U0001F600",
                                 QelTextStyle{.height = 3.5});
  const std::string svg = WriteSvg(rep.Get(), kPaperA4);
  EXPECT_THAT(svg, HasSubstr("aria-label=\"&#60;a&#38;&#34;\uFFFD\uFFFD\uFFFD\uFFFD\U0001F600\""));
  EXPECT_THAT(svg, HasSubstr(">\U0001F600</text>"));
  EXPECT_THAT(svg, Not(HasSubstr("\x01")));
}

}  // namespace
