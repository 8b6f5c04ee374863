/*
 * Checks that a style made from one text gives another text the same look, and how single style
 * values are written, read back and replaced by defaults. `style` starts as one that the
 * document's standard creates; a test either replaces it with a style made from a text or sets
 * named entries in it, then ApplyTo writes it to an element. Results are read through the
 * element's properties or through a fresh style from StyleOf, which proves the round trip.
 * GoogleTest builds a new fixture for each test, so entries set in `style` do not carry over.
 */
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "tests/editing/EditingFixture.h"
#include "tests/support/Recorder.h"

namespace {

class TextStyleTest : public EditingFixture {
 protected:
  void ApplyTo(const QelIDftElementWithStyle_var& element) const {
    EXPECT_EQ(
        element->ApplyStyle(style.Get(), DftApplyMode::Overwrite, DftApplyContext::Modification),
        kQelOk);
  }
  static QelIDftStyle_var StyleOf(const QelIDftElementWithStyle_var& element) {
    QelIDftStyle_var made;
    EXPECT_EQ(element->CreateStyle(made.Out()), kQelOk);
    return made;
  }

  QelIDftStyle_var style = document.Standard().CreateStyle();
};

TEST_F(TextStyleTest, AStyleCarriesTheLookOfOneTextToAnother) {
  const QelIDrwText_var model = NewTextWithLeader("two words\nx", {10, 10}, {60, 40});
  const QelIDrwText_var copy = NewTextWithLeader("two words\nx", {10, 10}, {60, 40});
  const QelIDrwTextProperties_var look = model;
  look->SetFontName("Draft (TrueType)");
  look->SetFontSize(5);
  look->SetItalic(1);
  look->SetColor(200, 0, 0, 255);
  look->SetFrameType(QelDrwFrameType::Oblong);
  look->SetFrameThickness(3);
  look->SetShapesThickness(3);
  look->SetAnchorPoint(19);
  look->SetJustification(QelDrwJustification::Right);
  look->SetLineSpacingMode(QelDrwLineSpacingDefinition::BaseToBase);
  look->SetLineSpacing(9);
  look->SetWrappingWidth(QelDrwWrappingMode::Fixed, 25);
  look->SetMirroring(QelDrwMirroringDefinition::LeftToRight);
  look->SetBlanking(2);
  look->SetSuperscriptOffsetFactor(0.5);
  look->SetUnitDisplayMode(QelDrwUnitDisplayMode::Hidden);
  look->SetScaleMode(1);
  look->SetTextBackField(0);
  model->SetOrientation(30);
  QelIDftElementWithLeader_var(model)->SetAnchorDelta(QelIDftElementWithLeader::kAllAnchors, 6);
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(model)->GetLeader(1);
  leader->SetSymbolType(QelSymbolType::FilledCircle);
  leader->SetAnchorPoint(2);
  look->Refresh(0);

  style = StyleOf(model);
  // The text's factor is a fraction and the style's entry a percentage: 0.5 is stored as 50, and
  // comes back as 0.5 on the copy below.
  EXPECT_EQ(style->GetReal("Text.SuperscriptOffset"), 50);
  EXPECT_TRUE(style->Reads("Text.Blanking", u"AreaFillandGeometry"));
  EXPECT_TRUE(style->Reads("Leader.Symbol", u"FilledCircle"));
  ApplyTo(copy);
  QelIDrwTextProperties_var(copy)->Refresh(0);
  // Both texts were created from the same string and points, so equal drawings mean that the style
  // carried over the look. The reads that follow name single properties, which tells a maintainer
  // at once which of them was lost.
  EXPECT_EQ(Recorder(copy).Describe(), Recorder(model).Describe());
  // Red 200 is 0xC8 and fills the highest of three bytes; the opacity of 255 is not part of the
  // value.
  EXPECT_EQ(Read(copy, &Properties::GetColor), 0xC80000u);
  EXPECT_EQ(Read(copy, &Properties::GetFrameThickness), 3u);
  EXPECT_EQ(Read(copy, &Properties::GetSuperscriptOffsetFactor), 0.5);
  EXPECT_EQ(Read(copy, &Properties::GetUnitDisplayMode), QelDrwUnitDisplayMode::Hidden);
  EXPECT_EQ(Read(copy, &Properties::GetScaleMode), 1);
  EXPECT_EQ(Read(copy, &Properties::GetTextBackField), 0);
}

TEST_F(TextStyleTest, AnAnchorIsAPointOnALine) {
  const struct {
    const char16_t *point, *line;
    int code;
  } cases[] = {{u"Middle center", u"Global", 25},
               {u"Bottom right", u"Top or bottom", 9},
               {u"Top left", u"Cap or base", 11}};
  for (const auto& c : cases) {
    // One anchor code is split over two entries, so both have to be set before applying: "Top
    // left" on "Cap or base" gives 11. A fresh style must split the code into the same two
    // strings.
    style->SetString("Text.AnchorPoint", c.point);
    style->SetString("Text.AnchorLine", c.line);
    ApplyTo(text);
    EXPECT_EQ(Read(properties, &Properties::GetAnchorPoint), c.code);
    EXPECT_TRUE(StyleOf(text)->Reads("Text.AnchorPoint", c.point));
    EXPECT_TRUE(StyleOf(text)->Reads("Text.AnchorLine", c.line));
  }
}

TEST_F(TextStyleTest, MissingAndUnusableValuesBecomeDefaults) {
  const QelIDrwText_var note = NewTextWithLeader("note", {0, 0}, {30, 30});
  const QelIDrwTextProperties_var look = note;
  const QelIDftElementWithLeader_var element = note;
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(note)->GetLeader(1);
  look->SetTextBoxDisplay(QelDftTextBoxDisplay::Box);
  look->SetWrappingWidth(QelDrwWrappingMode::Fixed, 25);
  look->SetSuperscriptSizeFactor(0.1);
  element->SetAnchorDelta(1, 8);
  leader->SetSymbolType(QelSymbolType::Slash);

  // The note was given other values above, so a value left alone would show. -5 cannot be a width,
  // and wrapping ends as None instead of 25; a size of 150 gives the factor 0.604, neither 1.5 nor
  // the earlier 0.1; a delta of -1 gives 3, not 8; an unknown symbol gives Automatic, not Slash.
  style->SetReal("Text.WordWrap", -5);
  style->SetReal("Text.SuperscriptSize", 150);
  style->SetReal("Leader.Delta", -1);
  style->SetString("Leader.Symbol", "Banana");
  ApplyTo(note);
  EXPECT_EQ(Read(look, &Properties::GetTextBoxDisplay), QelDftTextBoxDisplay::Value);
  EXPECT_EQ(Read(look, &Properties::IsWrapped), QelDrwWrappingMode::None);
  EXPECT_NEAR(Read(look, &Properties::GetSuperscriptSizeFactor), 0.604, 1e-6);
  EXPECT_EQ(Read(look, &Properties::GetBlanking), 1);
  EXPECT_EQ(StyleOf(note)->GetReal("Leader.Delta"), 3);
  EXPECT_TRUE(StyleOf(note)->Reads("Leader.Symbol", u"Automatic"));
  EXPECT_EQ(QelIDftElementWithStyle_var(note)->UpdateStyle(nullptr), kQelFail);
}

TEST_F(TextStyleTest, AnAnchorPointThatTheTextLacksLeavesTheChoiceToTheLeader) {
  const QelIDrwText_var note = NewTextWithLeader("note", {0, 0}, {-30, 0});
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(note)->GetLeader(1);
  for (const auto& [asked, isKept] : {std::pair{2, true}, {99, false}}) {
    style->SetInteger("Leader.AnchorPoint", asked);
    ApplyTo(note);
    int anchor = 0;
    // Starts as the opposite of the expected answer, so a ComputeAnchorPoint that leaves the flag
    // untouched fails both cases.
    bool stored = !isKept;
    leader->ComputeAnchorPoint(anchor, stored);
    EXPECT_EQ(stored, isKept);
  }
}

TEST_F(TextStyleTest, LeadersInSpaceAreStyledLikeTheFlatOnes) {
  const QelIDrwText_var note = NewTextWithLeader("note", {0, 0}, {30, 30});
  const QelIAnn3DLeader_var inSpace = Add3DLeader(note);
  style->SetString("Leader.Symbol", "Slash");
  style->SetInteger("Leader.AnchorPoint", 2);
  ApplyTo(note);
  EXPECT_EQ(inSpace->GetSymbolType(), QelSymbolType::Slash);
  EXPECT_EQ(inSpace->GetAnchorPoint(), 2);
}

TEST_F(TextStyleTest, AnEarlyStandardKnowsBlankingOnlyAsYesOrNo) {
  DraftingDocument early(QelMake<QelDftStandard>(DftStandardName_ISO, 99));
  const QelIDrwText_var note = QelDrwTextAnnFactory(early.AddView()).CreateTextAt(0, 0, "note");
  // The two texts get the same value and differ in the standard of their document, so the
  // different words below come from the standard alone.
  for (const QelIDrwTextProperties_var each : {note, text}) each->SetBlanking(1);
  EXPECT_TRUE(StyleOf(note)->Reads("Text.Blanking", u"Yes"));
  EXPECT_TRUE(StyleOf(text)->Reads("Text.Blanking", u"AreaFill"));
}

}  // namespace
