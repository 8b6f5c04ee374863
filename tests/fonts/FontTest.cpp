/*
 * Tests the default font's strokes and widths, the lookup of fonts by name, and the symbol list. A
 * lookup goes from a name to an index in the font list, from the index to a full name and from
 * there to the font, with -1 as the index when nothing is found.
 */
#include <set>

#include "platform/fonts/QelDrwFontList.h"
#include "platform/fonts/QelSymbolList.h"
#include "tests/support/Test.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

const QelDrwFontList& Fonts() { return *QelDrwFontList::sGetDrwFontList(); }

TEST(Font, EveryGlyphIsDrawnInsideItsCell) {
  std::u16string characters = u"°±×µ";
  // Starts just after the space, because each character here has to give at least two pen steps.
  for (char16_t c = u'!'; c <= u'~'; ++c) characters += c;
  for (const QelDrwCstTxt& symbol : SymbolList) characters += symbol.character;

  const QelFont& font = QelFont::sGetDefaultFont();
  for (const bool fixedPitch : {false, true}) {
    for (const char16_t character : characters) {
      SCOPED_TRACE(static_cast<int>(character));
      // Each character is traced alone, so its points can be measured against its own advance,
      // starting from x = 0.
      const QelTextOutline outline = font.Trace({&character, 1}, {.fixedPitch = fixedPitch});
      EXPECT_GE(outline.strokes.size(), 2u);
      for (const QelPenStep& step : outline.strokes) {
        EXPECT_THAT(step.end.x, AllOf(Ge(0), Le(font.GetAdvance(character, fixedPitch))));
        EXPECT_THAT(step.end.y, AllOf(Ge(QelFont::kBottom), Le(QelFont::kTop)));
      }
    }
  }
}

TEST(Font, AWidthIsTheScaledAdvancesAndTheGapsBetweenThem) {
  const QelFont& font = QelFont::sGetDefaultFont();
  const double advances = font.GetAdvance(u'W') + font.GetAdvance(u' ') + font.GetAdvance(u'i');
  // The tab counts as a space and the newline as nothing, which leaves three characters and two
  // gaps. The scale of 2 widens the advances but not the gaps.
  EXPECT_DOUBLE_EQ(font.Measure(u"W\ti\n", {.height = 5, .spacing = 0.25, .scale = 2}),
                   5 * (2 * advances + 2 * 0.25));
  EXPECT_EQ(font.Measure(u"\n", {.spacing = 1}), 0);
  EXPECT_GT(font.GetAdvance(u'W'), font.GetAdvance(u'i'));
  EXPECT_EQ(font.GetAdvance(u'W', true), font.GetAdvance(u'i', true));
}

TEST(Font, ACharacterWithoutStrokesIsHandedOnWhole) {
  const QelFont& font = QelFont::sGetDefaultFont();
  const QelLettering lettering{.height = 3.5, .spacing = 0.2};
  const QelTextOutline outline = font.Trace(u"aé\U0001F600", lettering);
  // 'a' is drawn; the other two characters have no strokes and are handed on.
  ASSERT_EQ(outline.foreign.size(), 2u);
  const QelTextOutline::Foreign& last = outline.foreign.back();
  // This character takes two UTF-16 units, which must stay together as one entry.
  EXPECT_EQ(last.character, u"\U0001F600");
  EXPECT_DOUBLE_EQ(last.left + last.width, font.Measure(u"aé\U0001F600", lettering));
}

TEST(FontList, FindsVariantsByEitherName) {
  const QelFont* font = QelFont::sGetFont(Fonts().FontName(Fonts().BoldItalic("Draft.TTF")));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->GetStyle(), QelFontStyle::BoldItalic);
  EXPECT_EQ(Fonts().ShortName(font->GetName()), kQelTrueTypeFamilyName);
  EXPECT_EQ(Fonts().Type(kQelTrueTypeFamilyName), QelFontType::TrueType);

  EXPECT_EQ(Fonts().FontName(Fonts().Regular("SYM2")), "SYM2.font");
  // SYM2 has a regular variant but no bold one. The -1 can be passed on to FontName, which gives
  // an empty name for it.
  EXPECT_EQ(Fonts().Bold("SYM2"), -1);
  EXPECT_EQ(Fonts().Regular("Missing"), -1);
  EXPECT_EQ(Fonts().FontName(-1), "");
  EXPECT_FALSE(QelFont::sGetFont("Missing"));
}

TEST(SymbolList, NoSymbolCanBeMistakenForAnotherOrForPlainText) {
  std::set<char16_t> characters;
  for (const QelDrwCstTxt& symbol : SymbolList) {
    EXPECT_GT(symbol.character, u'~');
    // insert reports false in second when the character is already in the set.
    EXPECT_TRUE(characters.insert(symbol.character).second);
  }
}

}  // namespace
