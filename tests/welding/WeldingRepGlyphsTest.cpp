// What welding symbols take from the platform: the glyphs of their welds, contours and finishes,
// the welding parameters of the standards, and glyphs turned upside down below their baseline.

#include "platform/drafting/QelDftStandard.h"
#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelFont.h"
#include "platform/visu/Qel2DGeometricTextGP.h"
#include "tests/support/Test.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr std::string_view kStandards[] = {DftStandardName_ISO, DftStandardName_ANSI,
                                           DftStandardName_ASME, DftStandardName_JIS};
// Contours such as "Convex" stand in one list with symbols such as "Fillet", because GetSymbol
// looks both up by name alone.
constexpr const char* kWelds[] = {
    "Square",       "VGroove", "HVGroove",    "YGroove",      "HYGroove",      "UGroove",
    "HUGroove",     "Fillet",  "CFlange",     "EFlange",      "VFlare",        "HVFlare",
    "Spot",         "Back",    "HVOGroove",   "VOGroove",     "Plug",          "BackingMR",
    "BackingM",     "Recharg", "SpotJIS",     "VFlareISO",    "Seam",          "Scarf",
    "Stud",         "Edge",    "MeltThrough", "SurfaceJoint", "InclinedJoint", "Consumable",
    "Transparency", "Overlay", "EdgeCommon",  "EndToEnd",     "Flat",          "Convex",
    "Concave",      "Flush",   "Smooth",      "Equal",        "Perpendicular"};
// Kept apart from the welds because less is asked of them: a successful lookup and some text, with
// no check of the font or of the number of characters.
constexpr const char* kLetters[] = {"C", "F", "G", "H", "M", "R", "U", "P", "X"};

}  // namespace

TEST(WeldingGlyphs, EveryNameHasAGlyphOfTheSymbolFontsAndNoWeldingHasNone) {
  for (const std::string_view name : kStandards) {
    const auto standard = QelMake<QelDftStandard>(name);
    // ANSI and ASME name the first symbol font, ISO and JIS the second. A standard added to
    // `kStandards` falls into the second group unless it is named here.
    const bool american = name == DftStandardName_ANSI || name == DftStandardName_ASME;
    const QelUnicodeString expectedFont(american ? kQelSymbolFont1 : kQelSymbolFont2);
    for (const char* weld : kWelds) {
      QelUnicodeString font, glyphs;
      EXPECT_EQ(standard->GetSymbol(weld, font, glyphs), kQelClassValue) << name << ' ' << weld;
      EXPECT_EQ(font, expectedFont) << weld;
      ASSERT_EQ(glyphs.GetLengthInChar(), 1) << weld;
      // Drawn by both symbol fonts, with strokes of their own.
      for (const std::u16string_view file : {kQelSymbolFont1, kQelSymbolFont2}) {
        // The glyph is traced in both fonts, whichever one the standard named, so changing the
        // font of a symbol cannot leave it without strokes.
        const QelFont* symbolFont = QelFont::sGetFont(QelUnicodeString(file));
        ASSERT_NE(symbolFont, nullptr);
        const QelTextOutline outline = symbolFont->Trace(glyphs.View(), {.height = 10});
        EXPECT_FALSE(outline.strokes.empty()) << weld;
        EXPECT_TRUE(outline.foreign.empty()) << weld;
      }
    }
    for (const char* letter : kLetters) {
      QelUnicodeString font, glyphs;
      EXPECT_EQ(standard->GetSymbol(letter, font, glyphs), kQelClassValue) << letter;
      EXPECT_FALSE(glyphs.IsEmpty()) << letter;
    }
    // Both outputs start with a known text, so that a lookup that fails but still writes to
    // `glyphs` is noticed.
    QelUnicodeString font("unchanged"), glyphs("unchanged");
    EXPECT_EQ(standard->GetSymbol("NoWelding", font, glyphs), kQelFail);
    EXPECT_EQ(glyphs, QelUnicodeString("unchanged"));
  }
}

TEST(WeldingGlyphs, TheNamesAreNoTextSymbols) {
  const auto standard = QelMake<QelDftStandard>(DftStandardName_ISO);
  std::vector<QelUnicodeString> names(standard->GetSymbolNames().begin(),
                                      standard->GetSymbolNames().end());
  // Names that GetSymbol resolves must stay out of the list that GetSymbolNames gives, so the two
  // may not be built from one another without a filter.
  for (const char* weld : kWelds) EXPECT_THAT(names, Not(Contains(QelUnicodeString(weld))));
}

TEST(WeldingGlyphs, TheStandardsGiveTheirWeldingParametersFromTheirLevels) {
  // What a standard of that level has to offer: `display` covers three parameters that arrive
  // together, `overrun` the one that comes later.
  struct Case {
    int level;
    bool display;
    bool overrun;
  };
  // The levels stand on both sides of each step: 199 and 200 for the display parameters, 219 and
  // 220 for the overrun. A step that is off by one fails here.
  for (const Case& test : {Case{199, false, false}, Case{200, true, false}, Case{219, true, false},
                           Case{220, true, true}}) {
    const auto standard = QelMake<QelDftStandard>(DftStandardName_ISO, test.level);
    EXPECT_EQ(standard->GetString("Annotation.Welding.WeldingDisplay").has_value(), test.display);
    EXPECT_EQ(standard->GetString("Annotation.Welding.WeldingStaggeredDisplay").has_value(),
              test.display);
    EXPECT_EQ(standard->GetNumber("Annotation.Welding.WeldingStaggeredDisplayOffset").has_value(),
              test.display);
    EXPECT_EQ(standard->GetNumber("Annotation.Welding.Overrun").has_value(), test.overrun);
  }
  // Made without a level, so these are the values a standard gives by default.
  const auto current = QelMake<QelDftStandard>(DftStandardName_JIS);
  EXPECT_EQ(current->GetString("Annotation.Welding.WeldingDisplay"), "System-A");
  EXPECT_EQ(current->GetString("Annotation.Welding.WeldingStaggeredDisplay"), "Usual");
  EXPECT_EQ(current->GetNumber("Annotation.Welding.WeldingStaggeredDisplayOffset"), 5.0);
}

TEST(WeldingGlyphs, AFlipMirrorsAGlyphAboutItsBaselineAndKeepsItsExtent) {
  QelTextStyle style{.height = 5, .angle = 0};
  const Qel2DGeometricTextGP upright({10, 20}, QelUnicodeString(u"\uE207"), style);
  // The flip travels in the slant field as a special value. The lettering must then report a slant
  // of 0, or the glyph would lean as well as turn over.
  style.slant = QelTextStyle::kFlip;
  const Qel2DGeometricTextGP flipped({10, 20}, QelUnicodeString(u"\uE207"), style);
  EXPECT_EQ(flipped.GetLettering().slant, 0);
  const Qel2DBoundingBox up = upright.GetBox();
  const Qel2DBoundingBox down = flipped.GetBox();
  EXPECT_DOUBLE_EQ(down.XMin(), up.XMin());
  EXPECT_DOUBLE_EQ(down.XMax(), up.XMax());
  // Mirroring about the baseline y = 20 swaps top and bottom: a box from 19 to 25 becomes one from
  // 15 to 21, so the new top lies as far above the line as the old bottom lay below it.
  EXPECT_DOUBLE_EQ(down.YMax() - 20, 20 - up.YMin());
  EXPECT_DOUBLE_EQ(down.YMin() - 20, 20 - up.YMax());
  // The fillet's leg stays on the left: a point of the glyph maps across the baseline.
  const QelMathPoint2D tip = flipped.GetBaselinePlacement().Apply(QelMathPoint2D{0, 5});
  // The point 5 above the baseline start lands 5 below it, at (10, 15), with its x unchanged. A
  // half turn would give the same result for this point, which is why the box's x range is
  // compared above too.
  EXPECT_NEAR(tip.x, 10, 1e-12);
  EXPECT_NEAR(tip.y, 15, 1e-12);
  // Turned by 45 degrees as well, the flip comes first.
  style.angle = 45;
  const Qel2DGeometricTextGP turned({10, 20}, QelUnicodeString(u"\uE207"), style);
  const QelMathPoint2D turnedTip = turned.GetBaselinePlacement().Apply(QelMathPoint2D{0, 5});
  // The flip takes (0, 5) to (0, -5), and the turn then takes that to about (3.54, -3.54), which
  // gives (13.54, 16.46). In the other order x would be 6.46, so it is x that tells the order.
  EXPECT_NEAR(turnedTip.x, 10 + 5 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(turnedTip.y, 20 - 5 * std::sqrt(0.5), 1e-9);
}
