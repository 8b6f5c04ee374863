// What a style gives a callout, key by key, and which style a callout takes.

#include "CalloutDataFixture.h"

#include "platform/drafting/QelIDftStyle.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/FailedChecks.h"

namespace {

using Model = QelIAnnCalloutModel;

// Every test works on the one section callout of the base fixture, through `callout` for styles
// and `model` for the values.
class CalloutStyle : public CalloutDataTest {
 protected:
  QelIDftStyle_var NewStyle() const { return document.Standard().CreateStyle(); }
  QelResult Apply(const QelIDftStyle_var& style) const {
    return QelIDftElementWithStyle_var(callout)->ApplyStyle(style.Get(), DftApplyMode::Overwrite,
                                                            DftApplyContext::Creation);
  }
  unsigned int RepType() const {
    // Starts at 9, which no test here expects, so a read that writes nothing cannot pass for type
    // 0.
    unsigned int type = 9;
    model->GetRepType(type);
    return type;
  }
  std::u16string StyleType(std::string_view startup) {
    QelBuffer<wchar_t*> types;
    int count = 0;
    EXPECT_EQ(QelIDftElementWithStyle_var(NewCallout(startup))->GetStyleTypes(types.Out(), &count),
              kQelOk);
    EXPECT_EQ(count, 1);
    const QelUnicodeString type(types[0]);
    // The string is freed separately from the array that the buffer holds, so it must not be used
    // after this line.
    std::free(types[0]);
    return std::u16string(type.View());
  }
};

TEST_F(CalloutStyle, AStyleWithoutKeysGivesEveryDefault) {
  // The values are moved off their defaults first, so that finding the defaults afterwards proves
  // that the style wrote them.
  model->SetRepType(2);
  model->SetCutLineLineType(1);
  model->SetExtThick(7);
  model->SetExtLength(9);
  model->SetArrowHeadAngle(60);
  model->SetGlobalColor(10, 20, 30);
  model->SetExtLineType(3);
  EXPECT_EQ(Apply(NewStyle()), kQelOk);
  unsigned int values[4] = {};
  double lengths[2] = {};
  model->GetCutLineLineType(values[0]);
  model->GetExtThick(values[1]);
  model->GetExtLineType(values[2]);
  model->GetArrowPos(values[3]);
  model->GetExtLength(lengths[0]);
  model->GetArrowHeadAngle(lengths[1]);
  EXPECT_EQ(RepType(), 0u);
  // The third value is the 3 set above: the line type of the extremities is the one value here
  // that the style leaves alone. The other two set above, 1 and 7, are both back at 4.
  EXPECT_THAT(values, testing::ElementsAre(4u, 4u, 3u, 50u));
  EXPECT_THAT(lengths, testing::ElementsAre(5.0, 30.0));
  unsigned int rgb[3] = {9, 9, 9};
  model->GetGlobalColor(rgb[0], rgb[1], rgb[2]);
  EXPECT_THAT(rgb, testing::ElementsAre(0u, 0u, 0u));
}

TEST_F(CalloutStyle, WordsMustMatchExactly) {
  const QelIDftStyle_var style = NewStyle();
  // The word must match letter by letter, "ans" and capital included. One that does not match
  // gives type 0 and does not keep the present type: the second case follows a 2 and still reads
  // 0. Correcting a spelling on one side only would turn such callouts into type 0.
  const std::pair<std::u16string_view, unsigned int> cases[] = {
      {u"Corners ans arrows", 2}, {u"Corners and arrows", 0}, {u"only one arrow", 0},
      {u"Only one arrow", 3},     {u"Lines and arrows", 1},
  };
  for (const auto& [word, type] : cases) {
    style->SetString("Type", QelUnicodeString(word));
    EXPECT_EQ(Apply(style), kQelOk);
    EXPECT_EQ(RepType(), type) << QelUnicodeString(word).ToUtf8();
  }
  style->SetString("Attachment", QelUnicodeString(u"Tail"));
  style->SetString("Arrows.Head.Type", QelUnicodeString(u"Blanked arrow"));
  EXPECT_EQ(Apply(style), kQelOk);
  bool tail = false;
  unsigned int symbol = 0;
  model->GetArrowAttachMode(tail);
  model->GetArrowSymbol(symbol);
  EXPECT_TRUE(tail);
  EXPECT_EQ(symbol, 3u);
}

TEST_F(CalloutStyle, TheCornerLengthSetsBothLengthsAndARefusedValueIsPassedOver) {
  const QelIDftStyle_var style = NewStyle();
  // This one key feeds two values, the length of the extremities and that of the corners, so both
  // read 7.5 below.
  style->SetReal("Corners.Length", 7.5);
  style->SetInteger("Corners.Thickness", 9);
  style->SetReal("Arrows.Head.Angle", 200.0);
  style->SetInteger("Arrows.Thickness", 3);
  // The style's thickness of 9 is refused. Setting 6 first shows that the callout then keeps its
  // present value, where a style without the key would give 4.
  model->SetExtThick(6);
  EXPECT_EQ(Apply(style), kQelOk);
  // One for the thickness of 9 and one for the angle of 200. Neither fails Apply as a whole, and
  // the arrow thickness of 3 is still taken.
  EXPECT_EQ(TakeFailedChecks(), 2);
  double lengths[3] = {};
  unsigned int thicknesses[2] = {};
  model->GetExtLength(lengths[0]);
  model->GetCornersLength(lengths[1]);
  model->GetArrowHeadAngle(lengths[2]);
  model->GetExtThick(thicknesses[0]);
  model->GetArrowThick(thicknesses[1]);
  EXPECT_THAT(lengths, testing::ElementsAre(7.5, 7.5, 30.0));
  EXPECT_THAT(thicknesses, testing::ElementsAre(6u, 3u));
}

TEST_F(CalloutStyle, AColourOfOtherThanThreeValuesIsBlack) {
  const QelIDftStyle_var style = NewStyle();
  for (const QelRawCollint& components :
       {QelRawCollint{200, 100}, QelRawCollint{200, 100, 50, 255}, QelRawCollint{200, 100, 50}}) {
    // Set again in each round, so that black below must have been written and is not left from the
    // round before.
    model->SetGlobalColor(1, 2, 3);
    style->SetIntegers("Color", components);
    EXPECT_EQ(Apply(style), kQelOk);
    unsigned int rgb[3] = {};
    model->GetGlobalColor(rgb[0], rgb[1], rgb[2]);
    if (components.Size() == 3) {
      EXPECT_THAT(rgb, testing::ElementsAre(200u, 100u, 50u));
    } else {
      // A fourth component is not dropped: 200, 100, 50, 255 gives black just as 200, 100 does.
      EXPECT_THAT(rgb, testing::ElementsAre(0u, 0u, 0u));
    }
  }
}

TEST_F(CalloutStyle, ACalloutWithoutItsTextsTakesNothing) {
  EXPECT_EQ(Apply(nullptr), kQelInvalidArg);
  // Taking away one of the two texts is enough to make the callout refuse a style.
  QelISpecAttrAccess_var(callout)->SetSpecObject(
      QelKeySetCalloutCatalog::GetKeyAnnCalloutSecondExtremityText(), nullptr);
  model->SetRepType(2);
  const QelIDftStyle_var style = NewStyle();
  style->SetString("Type", QelUnicodeString(u"Only one arrow"));
  EXPECT_EQ(Apply(style), kQelUnexpected);
  TakeFailedChecks();
  // The style asks for type 3, so the 2 set above shows that Apply gave up before it wrote the
  // type.
  EXPECT_EQ(RepType(), 2u);

  // Written from such a callout, a style takes its values but says that it lacks the lettering.
  const QelIDftStyle_var written = NewStyle();
  EXPECT_TRUE(QelFailed(QelIDftElementWithStyle_var(callout)->UpdateStyle(written.Get())));
  TakeFailedChecks();
  // Asserted, because the next line dereferences the result and would crash on a missing key.
  ASSERT_TRUE(written->GetString("Type"));
  EXPECT_EQ(written->GetString("Type")->ToUtf8(), "Corners ans arrows");
}

TEST_F(CalloutStyle, OnlyProjectionsTakeTheProjectionStyle) {
  int count = 0;
  // The count alone cannot be asked for: without a place for the types the call is refused.
  EXPECT_EQ(QelIDftElementWithStyle_var(callout)->GetStyleTypes(nullptr, &count), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(StyleType(DfAnnProjectionCallout), u"ProjectionCallout");
  EXPECT_EQ(StyleType(DfAnnSectionCallout), u"SectionCallout");
  EXPECT_EQ(StyleType(DfAnnMultiPlaneSectionCallout), u"SectionCallout");
}

TEST_F(CalloutStyle, AStyleWrittenFromACalloutNamesItsValues) {
  // A null style gives kQelFail here, while ApplyStyle answers kQelInvalidArg for one; callers
  // that compare statuses must tell them apart.
  EXPECT_EQ(QelIDftElementWithStyle_var(callout)->UpdateStyle(nullptr), kQelFail);
  EXPECT_EQ(TakeFailedChecks(), 1);
  model->SetRepType(2);
  model->SetArrowSymbol(1);
  model->SetArrowAttachMode(1);
  model->SetExtThick(6);
  // The two lengths differ on purpose. The style has one key for both, and the 7.5 expected below
  // shows that it is written from the extremities; the 2.0 of the corners is lost.
  model->SetExtLength(7.5);
  model->SetCornersLength(2.0);
  model->SetArrowPos(30);
  model->SetGlobalColor(10, 20, 30);
  model->SetExtLineType(3);
  const QelIDftStyle_var style = NewStyle();
  EXPECT_EQ(QelIDftElementWithStyle_var(callout)->UpdateStyle(style.Get()), kQelOk);
  const auto word = [&](std::string_view key) { return style->GetString(key)->ToUtf8(); };
  EXPECT_EQ(word("Type"), "Corners ans arrows");
  EXPECT_EQ(word("Arrows.Head.Type"), "Filled arrow");
  EXPECT_EQ(word("Attachment"), "Tail");
  EXPECT_EQ(style->GetInteger("Corners.Thickness"), 6);
  // Not set in this test: the style is also given values that the callout had from the start, such
  // as this one and the arrow length of 20.
  EXPECT_EQ(style->GetInteger("Profile.LineType"), 4);
  EXPECT_EQ(style->GetInteger("Arrows.Position"), 30);
  EXPECT_EQ(style->GetReal("Corners.Length"), 7.5);
  EXPECT_EQ(style->GetReal("Arrows.Length"), 20.0);
  const QelRawCollint* color = style->GetIntegers("Color");
  // The list is checked for null and for its size before it is read; its elements count from 1.
  ASSERT_TRUE(color && color->Size() == 3);
  EXPECT_THAT((std::array{(*color)[1], (*color)[2], (*color)[3]}),
              testing::ElementsAre(10, 20, 30));

  // Applied to another callout, the style gives the same values, but the line type of the
  // extremities, which no style holds.
  const QelIAnnCalloutModel_var other = NewCallout(DfAnnSectionCallout);
  EXPECT_EQ(QelIDftElementWithStyle_var(other)->ApplyStyle(style.Get(), DftApplyMode::Overwrite,
                                                           DftApplyContext::Creation),
            kQelOk);
  unsigned int codes[3] = {};
  double length = 0;
  bool tail = false;
  other->GetRepType(codes[0]);
  other->GetExtThick(codes[1]);
  other->GetExtLineType(codes[2]);
  other->GetCornersLength(length);
  other->GetArrowAttachMode(tail);
  // The last value is the other callout's own 1, not the 3 of the callout that the style was
  // written from.
  EXPECT_THAT(codes, testing::ElementsAre(2u, 6u, 1u));
  // The source had corners of 2.0. Going through the style they become 7.5, the length of its
  // extremities.
  EXPECT_EQ(length, 7.5);
  EXPECT_TRUE(tail);
}

TEST_F(CalloutStyle, EachStandardHasBothStyles) {
  // The order matters for the check after the loop: both styles go onto the same callout, and the
  // projection style comes last.
  for (const std::string_view type : {"SectionCallout", "ProjectionCallout"}) {
    const QelIDftStyle_var style = document.Standard().GetStyle(type);
    ASSERT_TRUE(style) << type;
    EXPECT_EQ(Apply(style), kQelOk);
    double length = 0;
    model->GetArrowTailLength(length);
    EXPECT_EQ(length, 20.0);
  }
  // Type 3 is what the word "Only one arrow" stands for, and here it comes from the projection
  // style. A section callout takes that style too when it is applied directly, although
  // GetStyleTypes does not name it.
  EXPECT_EQ(RepType(), 3u);
}

}  // namespace
