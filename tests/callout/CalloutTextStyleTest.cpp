#include <cstdlib>

#include "platform/drafting/QelDftStyle.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "tests/callout/CalloutTextFixture.h"

namespace {

class CalloutTextStyleTest : public CalloutTextFixture {
 protected:
  void Apply(std::initializer_list<std::pair<const char*, const char16_t*>> words) const {
    const auto style = QelMake<QelDftStyle>(1);
    for (const auto& [name, word] : words) style->SetString(name, word);
    EXPECT_EQ(QelIDftElementWithStyle_var(text)->ApplyStyle(style.Get(), DftApplyMode::Overwrite,
                                                            DftApplyContext::Modification),
              kQelOk);
  }

  QelIDrwText_var text = NewCalloutText(u"A");
  QelIDrwTextProperties_var properties = text;
};

TEST_F(CalloutTextStyleTest, ItTakesBlankingAndScaleFromTheFontGroup) {
  Apply({{"Font.Blanking", u"AreaFillandGeometry"},
         {"Text.Blanking", u"No"},
         {"Font.ApplyScale", u"Yes"},
         {"Text.ApplyScale", u"No"}});
  int blanking = -1, scale = -1;
  EXPECT_EQ(properties->GetBlanking(blanking), kQelOk);
  EXPECT_EQ(blanking, 2);
  EXPECT_EQ(properties->GetScaleMode(scale), kQelOk);
  EXPECT_EQ(scale, 1);

  Apply({{"Font.Blanking", u"No"}, {"Text.Blanking", u"AreaFillandGeometry"}});
  EXPECT_EQ(properties->GetBlanking(blanking), kQelOk);
  EXPECT_EQ(blanking, 0);
  EXPECT_EQ(properties->GetScaleMode(scale), kQelOk);
  EXPECT_EQ(scale, 0);
}

TEST_F(CalloutTextStyleTest, AnyStyleShowsItsUnits) {
  ASSERT_EQ(properties->SetUnitDisplayMode(QelDrwUnitDisplayMode::Hidden), kQelOk);
  QelDrwUnitDisplayMode mode = QelDrwUnitDisplayMode::Shown;
  EXPECT_EQ(properties->GetUnitDisplayMode(mode), kQelOk);
  EXPECT_EQ(mode, QelDrwUnitDisplayMode::Hidden);

  Apply({{"Text.DisplayUnit", u"No"}, {"DisplayUnit", u"No"}});
  EXPECT_EQ(properties->GetUnitDisplayMode(mode), kQelOk);
  EXPECT_EQ(mode, QelDrwUnitDisplayMode::Shown);
}

TEST_F(CalloutTextStyleTest, ItReadsItsAnchorAtTheRootAndKeepsTheMiddleAnyway) {
  Apply({{"Text.AnchorPoint", u"Top left"}, {"AnchorPoint", u"Bottom right"}});
  int code = 0;
  EXPECT_EQ(properties->GetAnchorPoint(code), kQelClassValue);
  EXPECT_EQ(code, 5);
}

TEST_F(CalloutTextStyleTest, ItTakesNoLeaderStyle) {
  Apply({{"Leader.Symbol", u"Filled arrow"}, {"Leader.StandardBehavior", u"No"}});
  EXPECT_EQ(TakeFailedChecks("Shouldn't use"), 0);
}

TEST_F(CalloutTextStyleTest, ItsStyleIsThatOfAText) {
  EXPECT_THAT(StyleTypesOf(text), testing::ElementsAre(L"Text"));
}

TEST_F(CalloutTextStyleTest, ItOffersTheAnchorsOfItsOwnBoxOnly) {
  int count = 0;
  QelDrwAnchorType* types = nullptr;
  ASSERT_EQ(properties->GetSupportedAnchorTypes(count, &types), kQelClassValue);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(types[0], QelDrwAnchorType::Text);

  QelDrwAnchorType* const given = types;
  count = 7;
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, &types), kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  EXPECT_EQ(types, given);
  EXPECT_EQ(count, 7);
  std::free(types);
}

TEST_F(CalloutTextStyleTest, ItTakesAnyFrameAroundItWhole) {
  QelDrwFrameType frame = QelDrwFrameType::None;
  EXPECT_EQ(properties->SetFrameType(QelDrwFrameType::Circle), kQelOk);
  EXPECT_EQ(properties->GetFrameType(frame), kQelOk);
  EXPECT_EQ(frame, QelDrwFrameType::Circle);
  EXPECT_EQ(properties->SetFrameName(u"Variable_Oblong"), kQelOk);
  QelUnicodeString name;
  EXPECT_EQ(properties->GetFrameName(name), kQelOk);
  EXPECT_EQ(name, u"Variable_Oblong");
}

}  // namespace
