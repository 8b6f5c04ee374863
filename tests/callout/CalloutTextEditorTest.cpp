// A callout's texts as the host reaches them: through the proxies that the callout hands out.

#include <algorithm>

#include "QelAnnCalloutTextProxy.h"

#include "platform/annotation/QelIAnnCalloutTextEditor.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/callout/CalloutGeometryFixture.h"
#include "tests/support/Recorder.h"

namespace {

class CalloutTextEditorTest : public CalloutGeometryTest {
 protected:
  /// Ends at (50, -30) and (50, 40); the second arrow runs from (50, 42.5) to (70, 42.5).
  QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  std::array<QelIDrwText_var, 2> texts = Texts(callout);
  QelBaseUnknown_var first, second;

  CalloutTextEditorTest() { EXPECT_EQ(callout->GetTexts(first, second), kQelOk); }

  std::array<double, 2> OffsetsOf(QelIAnnCalloutModel::Extremity extremity) const {
    std::array<double, 2> offsets{-1, -1};
    EXPECT_EQ(Model(callout)->GetTextOffset(extremity, offsets[0], offsets[1]), kQelOk);
    return offsets;
  }

  /// The heights of the letters that the callout draws for its two texts, which show the same.
  std::vector<double> DrawnHeights() const {
    const Recorder drawn(QelI2DGeoVisu_var(callout)->GiveRep());
    std::vector<double> heights;
    for (const Recorder::Text& text : drawn.texts) {
      if (text.string == u"A") heights.push_back(text.Height());
    }
    std::ranges::sort(heights);
    return heights;
  }
};

TEST_F(CalloutTextEditorTest, EachCallGivesNewProxiesOnTheSameTexts) {
  QelBaseUnknown_var again, secondAgain;
  ASSERT_EQ(callout->GetTexts(again, secondAgain), kQelOk);
  EXPECT_NE(again.Get(), first.Get());
  EXPECT_EQ(QelCast<QelAnnCalloutTextProxy>(again.Get())->GetText(),
            QelCast<QelAnnCalloutTextProxy>(first.Get())->GetText());
  EXPECT_TRUE(texts[1]->IsEqual(QelCast<QelAnnCalloutTextProxy>(second.Get())->GetText()));
}

TEST_F(CalloutTextEditorTest, ATextPlacedByItsCalloutStaysWhereItIs) {
  const QelMathPoint2D before = PositionOf(texts[1]);
  EXPECT_FALSE(QelIAnnCalloutTextEditor_var(second)->IsFreePosition());
  EXPECT_EQ(QelIAnnCalloutTextEditor_var(second)->SetPosition({75, 50}), kQelClassValue);
  EXPECT_THAT(PositionOf(texts[1]), IsAt(before.x, before.y));
  EXPECT_THAT(OffsetsOf(QelIAnnCalloutModel::Second), testing::ElementsAre(0, 0));
}

TEST_F(CalloutTextEditorTest, AFreeTextGoesWhereItIsPutAndStaysThereAcrossRebuilds) {
  ASSERT_EQ(Model(callout)->SetTextFreePos(true), kQelOk);
  const QelIAnnCalloutTextEditor_var editor = second;
  EXPECT_TRUE(editor->IsFreePosition());
  ASSERT_EQ(editor->SetPosition({75, 50}), kQelOk);
  // From the middle of its arrow, (60, 42.5): 7.5 up the extremity line, 15 along the arrow.
  const auto [u, v] = OffsetsOf(QelIAnnCalloutModel::Second);
  EXPECT_NEAR(u, 7.5, 1e-9);
  EXPECT_NEAR(v, 15, 1e-9);
  QelMathPoint2D position;
  ASSERT_EQ(editor->GetPosition(position), kQelOk);
  EXPECT_THAT(position, IsAt(75, 50));
  Update(callout);
  EXPECT_THAT(PositionOf(texts[1]), IsAt(75, 50));

  // The first end looks down, its arrow to the right: a mirrored frame.
  ASSERT_EQ(QelIAnnCalloutTextEditor_var(first)->SetPosition({62, -35.5}), kQelOk);
  const auto [u1, v1] = OffsetsOf(QelIAnnCalloutModel::First);
  EXPECT_NEAR(u1, 3, 1e-9);
  EXPECT_NEAR(v1, 2, 1e-9);
  EXPECT_THAT(PositionOf(texts[1]), IsAt(75, 50));
}

TEST_F(CalloutTextEditorTest, AFontSizeSetThroughAProxyShowsAtTheNextDrawing) {
  const std::vector<double> before = DrawnHeights();
  ASSERT_EQ(before.size(), 2u);
  EXPECT_DOUBLE_EQ(before[0], before[1]);
  double size = 0;
  ASSERT_EQ(QelIDrwTextProperties_var(texts[1])->GetFontSize(size), kQelOk);
  const QelIDrwTextProperties_var properties = second;
  ASSERT_EQ(properties->SetFontSize(2 * size), kQelOk);
  // As an editor does once it has set what it was asked: an edit itself sends no event.
  ASSERT_EQ(properties->Refresh(0), kQelOk);
  EXPECT_THAT(DrawnHeights(), testing::ElementsAre(before[0], 2 * before[0]));
}

TEST_F(CalloutTextEditorTest, AProxyWhoseCalloutIsGoneFails) {
  QelDftModelToolbox::DeleteSpec(callout);
  TakeFailedChecks();
  const QelIAnnCalloutTextEditor_var editor = second;
  QelMathPoint2D position{3, 4};
  EXPECT_EQ(editor->GetPosition(position), kQelUnexpected);
  EXPECT_THAT(position, IsAt(3, 4));
  EXPECT_EQ(editor->SetPosition({75, 50}), kQelUnexpected);
  EXPECT_FALSE(editor->IsFreePosition());
  double size = 0;
  EXPECT_EQ(QelIDrwTextProperties_var(second)->GetFontSize(size), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 4);
}

}  // namespace
