#include <cstdlib>

#include "platform/annotation/QelIAnnCalloutTextEditor.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelIProperty.h"
#include "platform/object/QelEvents.h"
#include "platform/visu/QelIModelEvents.h"
#include "tests/callout/CalloutTextFixture.h"

namespace {

class CalloutTextProxyTest : public CalloutTextFixture {
 protected:
  QelIDrwText_var text = NewCalloutText(u"B", {10, 20});
  QelBaseUnknown_var proxy = ProxyOf(text);
};

TEST_F(CalloutTextProxyTest, ItHandsTheLookOfItsTextOnBothWays) {
  const QelIDrwTextProperties_var through = proxy;
  ASSERT_EQ(through->SetFontSize(5.0), kQelOk);
  EXPECT_EQ(FontSizeOf(text), 5.0);
  EXPECT_EQ(FontSizeOf(through), 5.0);

  // The text's own answers come back unchanged, its refusals too.
  int code = 0;
  EXPECT_EQ(through->GetAnchorPoint(code), kQelClassValue);
  EXPECT_EQ(code, 5);
  EXPECT_EQ(through->SetWrappingWidth(QelDrwWrappingMode::Fixed, 30), kQelNotImplemented);
}

TEST_F(CalloutTextProxyTest, TheFrameTypesItGivesAreTheTextsAndTheCallersToFree) {
  int count = 0, own = 0;
  QelDrwFrameType *types = nullptr, *ownTypes = nullptr;
  ASSERT_EQ(QelIDrwTextProperties_var(proxy)->GetSupportedFrameTypes(count, &types),
            QelIDrwTextProperties_var(text)->GetSupportedFrameTypes(own, &ownTypes));
  ASSERT_EQ(count, own);
  ASSERT_EQ(types == nullptr, ownTypes == nullptr);
  if (count > 0) {
    EXPECT_TRUE(std::equal(types, types + count, ownTypes));
  }
  std::free(types);
  std::free(ownTypes);
}

TEST_F(CalloutTextProxyTest, ItHasNoShapesEvenWhileItsTextLives) {
  const QelIDrwTextProperties_var through = proxy;
  unsigned red = 0, green = 0, blue = 0, alpha = 0, value = 0;
  EXPECT_EQ(through->GetShapesColor(red, green, blue, alpha), kQelNotImplemented);
  EXPECT_EQ(through->SetShapesColor(1, 2, 3, 255), kQelNotImplemented);
  EXPECT_EQ(through->GetShapesThickness(value), kQelNotImplemented);
  EXPECT_EQ(through->SetShapesThickness(2), kQelNotImplemented);
  EXPECT_EQ(through->GetShapesLineType(value), kQelNotImplemented);
  EXPECT_EQ(through->SetShapesLineType(2), kQelNotImplemented);
}

TEST_F(CalloutTextProxyTest, ItGivesTheTextsAliasStandardStyleAndBox) {
  QelIAlias_var(proxy)->SetAlias(u"Section A");
  EXPECT_EQ(QelIAlias_var(text)->GetAlias(), u"Section A");
  EXPECT_EQ(QelIAlias_var(proxy)->GetAlias(), u"Section A");
  EXPECT_TRUE(QelIDftElementWithStandard_var(proxy)->GetStandard() ==
              QelIDftElementWithStandard_var(text)->GetStandard());
  QelUnicodeString name;
  ASSERT_EQ(QelIDftElementWithStandard_var(proxy)->GetStandardName(name), kQelOk);
  EXPECT_EQ(name, QelUnicodeString(QelIDftElementWithStandard_var(text)->GetStandard()->GetName()));
  EXPECT_FALSE(name.IsEmpty());

  EXPECT_THAT(StyleTypesOf(proxy), testing::ElementsAre(L"Text"));

  QelMathPoint2D corners[4], own[4];
  ASSERT_EQ(QelIAnnCalloutTextEditor_var(proxy)->GetTextBox(corners[0], corners[1], corners[2],
                                                            corners[3]),
            kQelOk);
  text->GetTextBox(own[0], own[1], own[2], own[3]);
  for (int i = 0; i < 4; ++i) EXPECT_THAT(corners[i], IsAt(own[i].x, own[i].y));
  QelMathPoint2D position;
  ASSERT_EQ(QelIAnnCalloutTextEditor_var(proxy)->GetPosition(position), kQelOk);
  EXPECT_THAT(position, IsAt(10, 20));
}

TEST_F(CalloutTextProxyTest, WhatIsDispatchedToItReachesTheListenersOfItsText) {
  int heard = 0;
  QelBaseUnknown listener;
  AddCallback(&listener, text.Get(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification&) { ++heard; });
  QelDfsVisuEventsToolbox::DispatchModify(proxy.Get());
  EXPECT_EQ(heard, 1);
}

TEST_F(CalloutTextProxyTest, EachProxyKeepsItsOwnNamedValues) {
  const QelBaseUnknown_var other = ProxyOf(text);
  ASSERT_EQ(QelIProperty_var(proxy)->SetProperty("Picked", CORBAAny(1)), kQelOk);
  EXPECT_NE(QelIProperty_var(proxy)->GetProperty("Picked"), nullptr);
  EXPECT_EQ(QelIProperty_var(other)->GetProperty("Picked"), nullptr);
  EXPECT_EQ(QelIProperty_var(text)->GetProperty("Picked"), nullptr);
}

TEST_F(CalloutTextProxyTest, ItKeepsNoTextAliveAndFailsOnceItIsGone) {
  QelDftModelToolbox::DeleteSpec(text);
  text = nullptr;
  ASSERT_EQ(QelCast<QelAnnCalloutTextProxy>(proxy.Get())->GetText(), nullptr);

  const QelIDrwTextProperties_var through = proxy;
  double size = -1;
  unsigned red = 7, green = 7, blue = 7, alpha = 7;
  QelDrwFrameType* types = nullptr;
  int count = -1;
  EXPECT_EQ(through->GetFontSize(size), kQelUnexpected);
  EXPECT_EQ(through->SetFontSize(5), kQelUnexpected);
  EXPECT_EQ(through->GetTextColor(red, green, blue, alpha), kQelUnexpected);
  EXPECT_EQ(through->GetSupportedFrameTypes(count, &types), kQelUnexpected);
  EXPECT_EQ(through->SetWrappingWidth(QelDrwWrappingMode::Fixed, 30), kQelUnexpected);
  EXPECT_EQ(size, -1);
  EXPECT_EQ(red + green + blue + alpha, 28u);
  EXPECT_EQ(types, nullptr);
  EXPECT_EQ(count, -1);

  const QelIAnnCalloutTextEditor_var editor = proxy;
  QelMathPoint2D position{3, 4};
  EXPECT_EQ(editor->GetPosition(position), kQelUnexpected);
  EXPECT_THAT(position, IsAt(3, 4));
  EXPECT_FALSE(editor->IsFreePosition());
  EXPECT_EQ(editor->SetPosition({1, 1}), kQelUnexpected);
  EXPECT_EQ(QelIAlias_var(proxy)->GetAlias(), u"");
  EXPECT_EQ(QelIDftElementWithStyle_var(proxy)->UpdateStyle(nullptr), kQelUnexpected);
  QelUnicodeString name = u"kept";
  EXPECT_EQ(QelIDftElementWithStandard_var(proxy)->GetStandardName(name), kQelUnexpected);
  EXPECT_EQ(name, u"kept");
  QelDfsVisuEventsToolbox::DispatchModify(proxy.Get());
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 12);
}

TEST_F(CalloutTextProxyTest, AFailedCallNamesTheExtensionThatWasAsked) {
  QelDftModelToolbox::DeleteSpec(text);
  text = nullptr;
  EXPECT_EQ(QelIAlias_var(proxy)->GetAlias(), u"");
  EXPECT_EQ(TakeFailedChecks("QelEAnnCalloutTextProxyAlias.cpp"), 1);
  QelUnicodeString name;
  EXPECT_EQ(QelIDftElementWithStandard_var(proxy)->GetStandardName(name), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("QelEAnnCalloutTextProxyElementWithStandard.cpp"), 1);
  EXPECT_EQ(QelIDftElementWithStyle_var(proxy)->UpdateStyle(nullptr), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("QelEAnnCalloutTextProxyElementWithStyle.cpp"), 1);
  QelDfsVisuEventsToolbox::DispatchModify(proxy.Get());
  EXPECT_EQ(TakeFailedChecks("QelEAnnCalloutTextProxyModelEvents.cpp"), 1);
  double size = 0;
  EXPECT_EQ(QelIDrwTextProperties_var(proxy)->GetFontSize(size), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("QelEAnnCalloutTextProxyTextProperties.cpp"), 1);
}

TEST_F(CalloutTextProxyTest, AProxyCannotPlaceATextThatNoCalloutOwns) {
  const QelIAnnCalloutTextEditor_var editor = proxy;
  EXPECT_FALSE(editor->IsFreePosition());
  EXPECT_EQ(editor->SetPosition({1, 1}), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 2);
  EXPECT_THAT(PositionOf(text), IsAt(10, 20));
}

}  // namespace
