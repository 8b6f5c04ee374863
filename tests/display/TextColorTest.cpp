/*
 * Checks which parts of a drawn text take a colour, line type, thickness or fill, whether it is
 * set through the visual properties, on a range of characters, by colour substitution or through
 * the rep services. Tests change a text with Paint or PaintCharacters and read the result with
 * LookOf, which takes attributes from the rep and not from the stored properties, or with ColorOf,
 * which asks the text itself. LookOf finds the parts by their place in the rep, so it suits texts
 * that have both a frame and a leader, as NewFramedNote makes them.
 */
#include "QelDrwAnnotRepServices.h"

#include "platform/annotation/QelAnnSubstituteColorAdapter.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/display/DisplayFixture.h"
#include "tests/support/Test.h"

namespace {

using Sub = QelVisSubElement;
using Type = QelVisPropertyType;

constexpr QelColor kRed{255, 0, 0};
constexpr QelColor kGreen{0, 255, 0};
constexpr QelColor kBlue{0, 0, 255};
constexpr auto kLines = QelVisGeometry::Lines;

class TextColor : public DisplayFixture {
 protected:
  // What each separately coloured part was drawn with.
  struct Look {
    QelGraphicAttributeSet characters;
    QelGraphicAttributeSet frame;
    QelGraphicAttributeSet leader;
  };

  QelIDrwText_var NewFramedNote(QelDrwFrameType type = QelDrwFrameType::Rectangle) const {
    QelIDrwText_var text = NewText(u"Note");
    AddFrame(text, type);
    AddLeader(text, {-20, -20});
    return text;
  }

  // The frame is child 2 and the leader child 3 of the rep, so a change in the order of the
  // children breaks this.
  static Look LookOf(const QelIDrwText_var& text) {
    const auto bag = RepOf(text);
    const auto firstLine = [&bag](int child) {
      const Recorder drawn(bag->GetChild(child));
      // A part may consist of arcs alone. If it has neither strokes nor arcs, at(0) throws, so a
      // missing part fails the test and does not pass with default attributes.
      return drawn.strokes.empty() ? drawn.arcs.at(0).attributes : drawn.strokes.at(0).attributes;
    };
    return {Recorder(bag).texts.at(0).attributes, firstLine(2), firstLine(3)};
  }

  static void Paint(const QelIVisProperties_var& text, const QelColor& color, Sub sub) {
    EXPECT_EQ(text->SetPropertiesAtt({.color = color}, Type::Color, kLines, sub), kQelOk);
    // The rebuild makes the next look at the rep show the new colour.
    QelIDrwText_var(text)->Build();
  }

  // The range counts from 1 and includes its end, so 3 to 4 in "Note" is "te"; 0 to 0 is the whole
  // string. The colour travels as a packed word in an int.
  static void PaintCharacters(const QelIDrwText_var& text, const QelColor& color, int start,
                              int end) {
    text->SetTextProperty(QelDrwTextProperty::Color, start, end, static_cast<int>(color.ToWord()));
  }

  /// None when it is not uniform.
  static std::optional<QelColor> ColorOf(const QelIVisProperties_var& text) {
    QelVisPropertiesValues values;
    if (text->GetPropertiesAtt(values, Type::Color, kLines) == kQelNotUniform) return std::nullopt;
    // The alpha is dropped so that the result compares equal to the plain constants.
    return values.color->Opaque();
  }
};

TEST_F(TextColor, TheWholeReachesEveryPartAndEachPartOnlyItself) {
  const QelIDrwText_var text = NewFramedNote();
  // The frame first gets a colour of its own, so the red that follows has to replace it and not
  // merely fill a gap.
  Paint(text, kBlue, Sub::FrameLines);
  Paint(text, kRed, Sub::Whole);
  Look look = LookOf(text);
  for (const QelGraphicAttributeSet part : {look.characters, look.frame, look.leader}) {
    EXPECT_EQ(part.GetColorRGBA(), kRed);
  }

  Paint(text, kGreen, Sub::Shapes);
  Paint(text, kBlue, Sub::Texts);
  // The parts are read after a move, because a move must carry the colours along as a build does.
  text->Move(1, 1);
  look = LookOf(text);
  EXPECT_EQ(look.characters.GetColorRGBA(), kBlue);
  // The frame stays red: painting the shapes reaches the leader but not the frame from version 27
  // on.
  EXPECT_EQ(look.frame.GetColorRGBA(), kRed);
  EXPECT_EQ(look.leader.GetColorRGBA(), kGreen);
  text->Move(1, 1);
  EXPECT_EQ(LookOf(text).leader.GetColorRGBA(), kGreen);
}

TEST_F(TextColor, BeforeVersion27TheFrameIsOneOfTheShapes) {
  const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, 26);
  const QelIDrwText_var text = NewFramedNote();
  Paint(text, kGreen, Sub::Shapes);
  EXPECT_EQ(LookOf(text).frame.GetColorRGBA(), kGreen);
}

TEST_F(TextColor, TheColourOfTheWholeIsThatOfAllThatItShows) {
  const QelIDrwText_var text = NewText(u"Note");
  // Two of four characters are red, so there is no single colour until the whole string is
  // painted.
  PaintCharacters(text, kRed, 1, 2);
  EXPECT_EQ(ColorOf(text), std::nullopt);
  PaintCharacters(text, kRed, 0, 0);
  EXPECT_EQ(ColorOf(text), kRed);
  AddFrame(text, QelDrwFrameType::Circle);
  // The new frame brings in a colour other than red, so the answer is mixed again until the shapes
  // are red too.
  EXPECT_EQ(ColorOf(text), std::nullopt);
  Paint(text, kRed, Sub::Shapes);
  EXPECT_EQ(ColorOf(text), kRed);
}

TEST_F(TextColor, SetsAndSymmetryFramesKeepTheirLineType) {
  using enum QelDrwFrameType;
  // The first pair is written out so that the element type can be deduced; the braced ones convert
  // to it.
  for (const auto& [type, lineType] : {std::pair(Rectangle, kQelDashedLine),
                                       {QelWithStoredSize(Set), kQelSolidLine},
                                       {SymPart, kQelDottedLine}}) {
    const QelIDrwText_var text = NewFramedNote(type);
    QelIVisProperties_var(text)->SetPropertiesAtt({.lineType = kQelDashedLine}, Type::LineType,
                                                  kLines);
    EXPECT_EQ(LookOf(text).frame.GetLineType(), lineType);
    // The leader is dashed in each case, which shows that the line type did arrive and that only
    // the frame resisted it.
    EXPECT_EQ(LookOf(text).leader.GetLineType(), kQelDashedLine);
  }
}

TEST_F(TextColor, AFilledFrameIsPaintedUnderItsText) {
  const QelIDrwText_var text = NewText(u"Note");
  AddFrame(text, QelDrwFrameType::Rectangle)->SetFill(1);
  QelIVisProperties_var(text)->SetPropertiesAtt({.color = kGreen}, Type::Color,
                                                QelVisGeometry::Fill);

  const Recorder drawn(text);
  ASSERT_EQ(drawn.fills.size(), 1U);
  EXPECT_EQ(drawn.fills[0].attributes.GetColorRGBA(), kGreen);
  // The lower priority is painted first, so the fill does not cover the characters.
  EXPECT_LT(drawn.fills[0].attributes.GetPriority(), drawn.texts.at(0).attributes.GetPriority());
}

TEST_F(TextColor, AnEditorIsSentToTheCharactersWhileSomeAreSelected) {
  const QelIVisProperties_var text = NewText(u"Note");
  QelVisGeometry geometry{};
  Sub sub{};
  EXPECT_EQ(text->GetKindGeometry(Type::Opacity, geometry, sub), kQelOk);
  // With nothing selected, the opacity goes to the fill of the frame, even for a text without one.
  EXPECT_EQ(std::pair(geometry, sub), std::pair(QelVisGeometry::Fill, Sub::FrameFill));
  QelIDrwSubString_var(text)->SetSubString(1, 2, QelDrwSubStringMode::Positions);
  EXPECT_EQ(text->GetKindGeometry(Type::Color, geometry, sub), kQelOk);
  EXPECT_EQ(std::pair(geometry, sub), std::pair(kLines, Sub::Texts));
}

TEST_F(TextColor, SubstitutionReplacesOneColourButNotOnAFill) {
  const QelIDrwText_var text = NewFramedNote();
  Paint(text, kRed, Sub::Whole);
  PaintCharacters(text, kBlue, 3, 4);
  const QelI2DSubstituteColor_var colors = text;

  // Only an exact match is replaced: "No" and the leader turn from red to green, while "te" keeps
  // the blue of its own characters.
  EXPECT_EQ(colors->SubstituteColor(255, 0, 0, 7, 0, 255, 0, 7), kQelOk);
  EXPECT_EQ(Recorder(text).FindText(u"No").attributes.GetColorRGBA(), kGreen);
  EXPECT_EQ(Recorder(text).FindText(u"te").attributes.GetColorRGBA(), kBlue);
  EXPECT_EQ(LookOf(text).leader.GetColorRGBA(), kGreen);

  colors->SubstituteColor(0, 0, 255, 0, 0, 255, 0, 0);
  // Once both halves are green they are drawn as one run, so a single string is left.
  EXPECT_THAT(Recorder(text).Strings(), testing::ElementsAre(u"Note"));

  // On a filled frame the characters are passed over: they stay green while the leader turns red.
  text->GetGlobalFrame()->SetFill(1);
  colors->SubstituteColor(0, 255, 0, 0, 255, 0, 0, 0);
  EXPECT_EQ(LookOf(text).characters.GetColorRGBA(), kGreen);
  EXPECT_EQ(LookOf(text).leader.GetColorRGBA(), kRed);
}

TEST_F(TextColor, TheRepServicesReadAndWriteTheShapes) {
  using Services = QelDrwAnnotRepServices;
  const QelIDrwText_var text = NewFramedNote();
  EXPECT_EQ(Services::SetShapesColor(text, 0, 0, 255, 9), kQelOk);
  EXPECT_EQ(Services::SetShapesLineType(text, kQelChainLine), kQelOk);
  EXPECT_EQ(Services::SetShapesThickness(text, kQelBoldLine), kQelOk);

  // One slot for each value: four for the colour, then the line type and the thickness.
  std::array<unsigned, 6> read{};
  Services::GetShapesColor(text, read[0], read[1], read[2], read[3]);
  Services::GetShapesLineType(text, read[4]);
  Services::GetShapesThickness(text, read[5]);
  // The alpha of 9 is not kept; the colour reads back opaque, as 255.
  EXPECT_THAT(read, testing::ElementsAre(0, 0, 255, 255, kQelChainLine, kQelBoldLine));
  EXPECT_EQ(LookOf(text).leader.GetThickness(), kQelBoldLine);
  // A view is not a text, so the services refuse it and do not try its own properties.
  EXPECT_EQ(Services::SetShapesThickness(view, kQelBoldLine), kQelNotImplemented);
  EXPECT_EQ(Services::GetShapesLineType(view, read[4]), kQelNotImplemented);
}

}  // namespace
