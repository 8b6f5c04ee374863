// The smaller services of an edge indicator: its leader anchors, editor, isolation, upgrade,
// line style, stored data and what rules see of it.

#include <cstdlib>

#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelEDrwAnnotationEditor.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/knowledge/QelIType.h"
#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/ViewTest.h"

namespace {

using testing::ElementsAre;
using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

class EdgeIndicatorPartsTest : public ViewTest {
 protected:
  // Makes a fresh indicator at (20, 20) for each call, with no element for its leader to refer to.
  // The creation is checked with EXPECT because gtest's ASSERT macros return without a value and
  // so cannot stand in a function that returns one.
  QelIAnnIndicatorEdge_var Create() const {
    constexpr double kPosition[] = {20, 20};
    QelIAnnIndicatorEdge_var edge;
    EXPECT_EQ(QelIAnnIndicatorEdgeFactory_var(view)->CreateIndicatorEdge(kPosition, edge, nullptr,
                                                                         nullptr),
              kQelOk);
    return edge;
  }
};

TEST_F(EdgeIndicatorPartsTest, TheFirstLeaderLeavesLeftwardsAndOthersHaveNoDirection) {
  const QelIAnnIndicatorEdge_var edge = Create();
  const QelIAnnLeadersAnchor_var anchors = edge;
  // The anchor is set with the direction (0, 1), yet it reads back as (-1, 0) below: from what is
  // set, only the delta of 4.5 shows in the first leader's answer.
  ASSERT_EQ(
      anchors->SetLeaderAnchor(
          1,
          QelMake<QelAnnLeaderAnchor>(4.5, Mode::WithoutViewScale, QelMathDirection2D(0, 1)).Get()),
      kQelOk);
  // Index 2 has no leader behind it, since a new indicator has one. The read still hands out an
  // anchor, with the delta 3.0 that an indicator uses when nothing else is set, and a null
  // direction.
  QelRef<QelAnnLeaderAnchor> first, second;
  anchors->GetLeaderAnchor(1, first);
  anchors->GetLeaderAnchor(2, second);
  EXPECT_DOUBLE_EQ(first->GetDelta(), 4.5);
  EXPECT_THAT(first->GetVector(), IsAt(-1, 0));
  EXPECT_DOUBLE_EQ(second->GetDelta(), 3.0);
  EXPECT_THAT(second->GetVector(), IsAt(0, 0));

  // The list holds one entry for the one leader, so the answer given for index 2 above does not
  // count as an anchor of its own.
  QelListValQelBaseUnknown_var list;
  ASSERT_EQ(anchors->GetLeaderAnchorList(list), kQelOk);
  ASSERT_EQ(list.Size(), 1);
  EXPECT_DOUBLE_EQ(QelCast<QelAnnLeaderAnchor>(list[1].Get())->GetDelta(), 4.5);
  // A null anchor is refused with an error code and also raises one failed check, which has to be
  // collected here.
  EXPECT_EQ(anchors->SetLeaderAnchor(1, nullptr), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

TEST_F(EdgeIndicatorPartsTest, ItsBoxAndItsOneLeaderAnchorComeFromItsRep) {
  const QelIDrwAnnotationComponent_var component = Create();
  // The stroke length is 3.5 × 1.4285714, very nearly 5, so the box runs from (20, 20) to about
  // (25, 25). Its first and last corners are diagonal opposites.
  constexpr double kStroke = 3.5 * 1.4285714;
  std::array<QelMathPoint2D, 4> corners;
  component->GetTextBox(corners[0], corners[1], corners[2], corners[3]);
  EXPECT_THAT(corners[0], IsAt(20, 20));
  EXPECT_THAT(corners[3], IsAt(20 + kStroke, 20 + kStroke));

  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  QelIDrwEltWithLeader_var(component)->GetLeaderAnchorPoints(points, codes);
  // Asserted before the read because the list counts from 1 and points[1] needs an entry.
  ASSERT_EQ(points.Size(), 1);
  // The foot of the corner, lowered by the leader gap.
  EXPECT_THAT(points[1], IsAt(20, 17));
  EXPECT_THAT(codes, ElementsAre(1));
}

TEST_F(EdgeIndicatorPartsTest, AnEditorOffersBothZonesAfterWhatTheListHeld) {
  const QelIDrwAnnotationEditor_var editor = Create();
  // The 5 is put in beforehand to tell appending from replacing: the editor must add 0 and 1
  // behind it.
  QelRawCollint zones;
  zones.Append(5);
  ASSERT_EQ(editor->GetAuthorizedApplicationZones(nullptr, zones), kQelOk);
  EXPECT_THAT(zones, ElementsAre(5, 0, 1));
}

TEST_F(EdgeIndicatorPartsTest, AnIsolatedLeaderKeepsTheStandardsSymbol) {
  const QelIAnnIndicatorEdge_var edge = Create();
  const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(edge)->GetLeader(1);
  // The leader is tied to a segment first, so that the isolation has an association to work on.
  // The symbol type must still be Automatic afterwards, not a fixed symbol.
  ASSERT_EQ(leader->CreatePointAssoc(AddSegment(view, {0, 0}, {40, 0}).Get(), 0, 0), kQelOk);
  ASSERT_EQ(QelIAnnIsolate_var(edge)->Isolate(QelIAnnIsolate::ModeToIsolate::All), kQelOk);
  EXPECT_EQ(leader->GetSymbolType(), QelSymbolType::Automatic);
}

TEST_F(EdgeIndicatorPartsTest, AnUpgradeStampsTheCurrentVersion) {
  const QelIAnnIndicatorEdge_var edge = Create();
  // An outdated number raises one failed check. The upgrade must then replace it with the current
  // version, which is asked from the toolbox so that the test holds when that version goes up.
  QelIAnnIndicEdgeModel_var(edge)->SetVersion(3);
  EXPECT_EQ(TakeFailedChecks("Invalid version number"), 1);
  ASSERT_EQ(QelIVurUpgrade_var(edge)->Upgrade(), kQelOk);
  int version = 0;
  QelIAnnIndicEdgeModel_var(edge)->GetVersion(version);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
}

TEST_F(EdgeIndicatorPartsTest, ItShowsTheLineStyleOfItsFirstLeader) {
  const QelIAnnIndicatorEdge_var edge = Create();
  const QelILineicGraphicProperties_var lines = edge;
  // Leader and indicator get different colours to show which one is read. The indicator answers
  // red, so its read goes to the first leader, and black set on the indicator does not reach that
  // leader.
  QelILineicGraphicProperties_var(QelIDrwEltWithLeader_var(edge)->GetLeader(1))
      ->SetColor(255, 0, 0);
  lines->SetColor(0, 0, 0);
  int red = 0, green = 0, blue = 0;
  lines->GetColor(red, green, blue);
  EXPECT_THAT((std::array{red, green, blue}), ElementsAre(255, 0, 0));

  // With no leader left the same read still works and gives 0, 0, 0, the colour that was set on
  // the indicator.
  QelIDrwEltWithLeader_var(edge)->RemoveLeader(1);
  lines->GetColor(red, green, blue);
  EXPECT_THAT((std::array{red, green, blue}), ElementsAre(0, 0, 0));
}

TEST_F(EdgeIndicatorPartsTest, TheStoredDataKeepTheirBoundsAndFilterWhatTheyRead) {
  const QelIAnnIndicatorEdge_var edge = Create();
  const QelIAnnIndicEdgeModel_var model = edge;
  const QelIDrwTextProperties_var properties = edge;
  // This interface writes attributes directly and so gets past the range checks of the setters.
  const QelISpecAttrAccess_var attributes = edge;

  // Stored values that no setter writes read as the text properties let them.
  attributes->SetInteger(QelKeySetAnnCatalog::GetKeyAnnIndicatorEdgeBlanking(), 5);
  // Starting from 7 shows whether the output is written. For a stored 5 the read succeeds but
  // leaves the 7 alone, whereas the stored scale mode 3 further down is read as 0.
  int blanking = 7;
  EXPECT_EQ(properties->GetBlanking(blanking), kQelOk);
  EXPECT_EQ(blanking, 7);
  attributes->SetInteger(QelKeySetAnnCatalog::GetKeyAnnIndicatorEdgeScale(), 3);
  int scale = 7;
  EXPECT_EQ(properties->GetScaleMode(scale), kQelOk);
  EXPECT_EQ(scale, 0);
  EXPECT_EQ(properties->SetScaleMode(2), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);

  QelIDftTextRange_var range;
  // Slots run from 1 to 5, so 0 and 6 are the nearest values outside. Model and indicator both
  // refuse them, and the range stays null.
  EXPECT_EQ(model->GetTextRange(0, range), kQelFail);
  EXPECT_EQ(edge->GetTextRange(6, range), kQelFail);
  EXPECT_FALSE(range);
  // Anchor codes below 10 and in the teens name the symbol's points; negative ones the frame's.
  const struct {
    int given;
    int stored;
  } codes[] = {{5, 35}, {-1, 29}, {25, 25}, {39, 39}};
  // Codes below 10 are raised by 30: 5 becomes 35 and -1 becomes 29. 25 and 39 are in the stored
  // form already and stay as they are.
  for (const auto& [given, stored] : codes) {
    int code = 0;
    EXPECT_EQ(model->SetAnchorPosition(given), kQelOk) << given;
    model->GetAnchorPosition(&code);
    EXPECT_EQ(code, stored) << given;
  }

  int count = 0;
  // The first call allocates the array, which the caller must release with free. Calling again
  // with both variables still filled fails, so they have to be reset before they are reused.
  QelDrwAnchorType* types = nullptr;
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, &types), kQelClassValue);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(types[0], QelDrwAnchorType::WithFrame);
  EXPECT_EQ(types[1], QelDrwAnchorType::Symbol);
  EXPECT_EQ(properties->GetSupportedAnchorTypes(count, &types), kQelFail);
  std::free(types);
}

TEST_F(EdgeIndicatorPartsTest, RulesKnowItAsAnIndicatorWithoutAttributesOfItsOwn) {
  const QelIInstance_var instance = Create();
  // The type name is the same string that names the indicator's startup when one is created from a
  // catalog.
  EXPECT_EQ(instance->Type()->Name(), "AnnIndicatorEdge");
}

}  // namespace
