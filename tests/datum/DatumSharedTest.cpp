// What the two datum kinds share: leader anchors, knowledge attributes, moves and editors.

#include "QelIAnnFactory.h"

#include "platform/annotation/QelEDrwAnnotationEditor.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIInstance.h"
#include "tests/support/TextFixture.h"

namespace {

using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

// Supplies targets that are fixed or movable, a difference that decides how many leader anchors
// they have, and two helpers for comparing the anchors reported with the deltas stored.
class DatumShared : public TextFixture {
 protected:
  static constexpr double kAnchor[] = {10, 20};
  static constexpr double kPosition[] = {30, 40};

  QelIDftDatumTarget_var NewTarget(bool movable = false) const {
    QelIDftDatumTarget_var target;
    EXPECT_EQ(factory->CreateDftDatumTarget(kAnchor, kPosition, target.Out()), kQelOk);
    EXPECT_EQ(target->SetTargetSize(QelUnicodeString("10")), kQelOk);
    EXPECT_EQ(target->SetTargetReference(QelUnicodeString("A1")), kQelOk);
    EXPECT_EQ(target->SetMovable(movable), kQelOk);
    return target;
  }

  // Reads the attribute itself and not the anchor interface, so a test can tell a stored delta
  // from one that was made up for the answer.
  static QelRawColldouble StoredDeltas(const QelISpecAttrAccess_var& datum) {
    return datum->GetDoubles(
        QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
  }

  // A null anchor ends only this helper, before it is dereferenced; the calling test carries on.
  static void ExpectAnchor(const QelAnnLeaderAnchor* anchor, double delta, Mode mode,
                           QelMathDirection2D direction) {
    ASSERT_TRUE(anchor);
    EXPECT_DOUBLE_EQ(anchor->GetDelta(), delta);
    EXPECT_EQ(anchor->GetDeltaValueMode(), mode);
    EXPECT_DOUBLE_EQ(anchor->GetVector().x, direction.x);
    EXPECT_DOUBLE_EQ(anchor->GetVector().y, direction.y);
  }

  QelIAnnFactory_var factory = view;
};

TEST_F(DatumShared, AFixedTargetListsItsOneAnchorAndStoresNone) {
  const QelIDftDatumTarget_var target = NewTarget();
  const QelIAnnLeadersAnchor_var anchors = target;
  int count = 0;
  EXPECT_EQ(anchors->GetNbLeaderAnchors(count), kQelOk);
  EXPECT_EQ(count, 1);

  // Filled beforehand, so that finding it null afterwards proves the call cleared it.
  QelRef<QelAnnLeaderAnchor> anchor =
      QelMake<QelAnnLeaderAnchor>(1.0, Mode::WithViewScale, QelMathDirection2D(1, 0));
  EXPECT_EQ(anchors->GetLeaderAnchor(1, anchor), kQelClassValue);
  EXPECT_FALSE(anchor);

  QelListValQelBaseUnknown_var list;
  // The list does describe the one anchor, at no distance and pointing right, although asking for
  // that anchor by its index gave null.
  EXPECT_EQ(anchors->GetLeaderAnchorList(list), kQelClassValue);
  ASSERT_EQ(list.Size(), 1);
  ExpectAnchor(QelCast<QelAnnLeaderAnchor>(list[1].Get()), 0.0, Mode::WithoutViewScale, {1, 0});

  const QelRawColldouble before = StoredDeltas(target);
  const auto slide =
      QelMake<QelAnnLeaderAnchor>(6.0, Mode::WithoutViewScale, QelMathDirection2D(1, 0));
  // A fixed target has no second anchor to slide along. The refusal must leave the stored deltas
  // as they were, hence the copy taken before.
  EXPECT_EQ(anchors->SetLeaderAnchor(2, slide.Get()), kQelNotImplemented);
  EXPECT_TRUE(StoredDeltas(target) == before);
}

TEST_F(DatumShared, AMovableTargetSlidesAlongEitherOfItsTwoAnchors) {
  const QelIDftDatumTarget_var target = NewTarget(/*movable=*/true);
  const QelIAnnLeadersAnchor_var anchors = target;
  int count = 0;
  EXPECT_EQ(anchors->GetNbLeaderAnchors(count), kQelOk);
  EXPECT_EQ(count, 2);

  // The direction given, upwards, is not kept: the anchor read back points right. Only the delta
  // is stored, and the direction follows from the index, left for the first and right for the
  // second.
  const auto slide =
      QelMake<QelAnnLeaderAnchor>(6.0, Mode::WithoutViewScale, QelMathDirection2D(0, 1));
  EXPECT_EQ(anchors->SetLeaderAnchor(2, slide.Get()), kQelOk);
  // The list grew to both anchors, the first at 0 rather than the usual delta.
  const QelRawColldouble deltas = StoredDeltas(target);
  // Fatal, because the two entries are indexed next. Writing the second anchor into a shorter list
  // has to fill in the first, here with 0.
  ASSERT_EQ(deltas.Size(), 2);
  EXPECT_DOUBLE_EQ(deltas[1], 0.0);
  EXPECT_DOUBLE_EQ(deltas[2], 6.0);

  QelRef<QelAnnLeaderAnchor> anchor;
  EXPECT_EQ(anchors->GetLeaderAnchor(2, anchor), kQelOk);
  ExpectAnchor(anchor.Get(), 6.0, Mode::WithoutViewScale, {1, 0});
  EXPECT_EQ(anchors->GetLeaderAnchor(1, anchor), kQelOk);
  EXPECT_DOUBLE_EQ(anchor->GetVector().x, -1.0);
  // Beyond the stored deltas: no delta and no direction.
  EXPECT_EQ(anchors->GetLeaderAnchor(3, anchor), kQelOk);
  ExpectAnchor(anchor.Get(), 0.0, Mode::WithoutViewScale, {0, 0});

  QelListValQelBaseUnknown_var list;
  EXPECT_EQ(anchors->GetLeaderAnchorList(list), kQelOk);
  ASSERT_EQ(list.Size(), 2);
  ExpectAnchor(QelCast<QelAnnLeaderAnchor>(list[1].Get()), 0.0, Mode::WithoutViewScale, {-1, 0});
  ExpectAnchor(QelCast<QelAnnLeaderAnchor>(list[2].Get()), 6.0, Mode::WithoutViewScale, {1, 0});
}

// Reading anchor 3 succeeds with an empty anchor, but writing it is refused. Both ways of writing
// are tried, the anchor and the bare delta, and neither may lengthen the list.
TEST_F(DatumShared, AnAnchorBeyondTheTargetsTwoIsRefusedWithNothingStored) {
  const QelIDftDatumTarget_var target = NewTarget(/*movable=*/true);
  const QelIAnnLeadersAnchor_var anchors = target;
  const QelRawColldouble before = StoredDeltas(target);
  const auto slide =
      QelMake<QelAnnLeaderAnchor>(6.0, Mode::WithoutViewScale, QelMathDirection2D(1, 0));
  EXPECT_EQ(anchors->SetLeaderAnchor(3, slide.Get()), kQelFail);
  EXPECT_TRUE(StoredDeltas(target) == before);
  EXPECT_TRUE(QelFailed(QelIDftElementWithLeader_var(target)->SetAnchorDelta(3, 2.0)));
  EXPECT_TRUE(StoredDeltas(target) == before);
}

TEST_F(DatumShared, AMovableTargetWithoutDeltasListsTwoAnchorsAtNoDistance) {
  // No delta has been set, yet two anchors are listed: their number comes from the target being
  // movable and not from what is stored.
  const QelIAnnLeadersAnchor_var anchors = NewTarget(/*movable=*/true);
  QelListValQelBaseUnknown_var list;
  EXPECT_EQ(anchors->GetLeaderAnchorList(list), kQelOk);
  ASSERT_EQ(list.Size(), 2);
  for (int index = 1; index <= 2; ++index) {
    EXPECT_DOUBLE_EQ(QelCast<QelAnnLeaderAnchor>(list[index].Get())->GetDelta(), 0.0);
  }
}

TEST_F(DatumShared, ATargetHasNoStandardBehaviourAndAFeatureNineAnchors) {
  const QelIDftElementWithLeader_var leaders = NewTarget();
  bool standard = true;
  // The answer is supplied by the kind, so it can be read but not set. The pointer is required,
  // and a null one is refused as an invalid argument.
  EXPECT_EQ(leaders->GetStandardBehavior(&standard), kQelClassValue);
  EXPECT_TRUE(standard);
  EXPECT_EQ(leaders->GetStandardBehavior(nullptr), kQelInvalidArg);
  EXPECT_EQ(leaders->SetStandardBehavior(false), kQelNotImplemented);

  const QelIAnnLeadersAnchor_var feature = NewAnnotation(DfDftDatumFeature);
  // Nine for a feature, against one for a fixed target and two for a movable one.
  int count = 0;
  EXPECT_EQ(feature->GetNbLeaderAnchors(count), kQelOk);
  EXPECT_EQ(count, 9);
}

TEST_F(DatumShared, ATargetPublishesItsSizeAndReferenceUnderTheEarlierTypesName) {
  const QelIInstance_var instance = NewTarget();
  // Knowledge formulas address the datum by this type name and these attribute names, so changing
  // either breaks the lookups.
  EXPECT_EQ(instance->Type()->Name(), "DrwDatumTarget");
  EXPECT_EQ(instance->GetValue("TargetRefName")->AsString(), "A1");
  EXPECT_EQ(instance->GetValue("TargetSize")->AsString(), "10");
  // The attribute of the other datum kind and a name in the wrong case both give null: names are
  // matched exactly.
  EXPECT_FALSE(instance->GetValue("FeatureRefName"));
  EXPECT_FALSE(instance->GetValue("targetsize"));
}

TEST_F(DatumShared, AFeaturePublishesItsLabel) {
  QelIDftDatumFeature_var feature;
  ASSERT_EQ(factory->CreateDftDatumFeature(kAnchor, kPosition, feature.Out()), kQelOk);
  ASSERT_EQ(feature->SetLabel(QelUnicodeString("A")), kQelOk);
  const QelIInstance_var instance = feature;
  EXPECT_EQ(instance->Type()->Name(), "DrwDatumFeature");
  EXPECT_EQ(instance->GetValue("FeatureRefName")->AsString(), "A");
  // Exact case is needed here too, and the target's attributes are not offered by a feature.
  EXPECT_FALSE(instance->GetValue("featurerefname"));
  EXPECT_FALSE(instance->GetValue("TargetSize"));
}

TEST_F(DatumShared, AMoveOutOfADittoFixesAScaleThatWasNeverSet) {
  const QelISpecObject_var target = NewAnnotation(DfDftDatumTarget);
  const QelIDrwTextProperties_var properties = target;
  int scaled = -1;
  // kQelNotUniform is how a scale mode that was never set reads. The move then settles it at 1,
  // and from there on it reads as kQelOk.
  EXPECT_EQ(properties->GetScaleMode(scaled), kQelNotUniform);
  EXPECT_EQ(QelIDftEquivMatrixForExplode_var(target)->EquivMove(QelMathTransformation2D()), kQelOk);
  EXPECT_EQ(properties->GetScaleMode(scaled), kQelOk);
  EXPECT_EQ(scaled, 1);

  const QelISpecObject_var kept = NewAnnotation(DfDftDatumTarget);
  // An explicit 0 has to survive the move; only a mode that was never set is filled in.
  QelIDrwTextProperties_var(kept)->SetScaleMode(0);
  QelIDftEquivMatrixForExplode_var(kept)->EquivMove(QelMathTransformation2D());
  QelIDrwTextProperties_var(kept)->GetScaleMode(scaled);
  EXPECT_EQ(scaled, 0);
}

TEST_F(DatumShared, AnEditorOffersADatumNoApplicationZone) {
  const QelIDrwAnnotationEditor_var editor = NewTarget();
  QelRawCollint zones;
  // Having no zone is a valid answer: the call succeeds and the list is empty, so callers must not
  // take an empty list for a failure.
  EXPECT_EQ(editor->GetAuthorizedApplicationZones(nullptr, zones), kQelOk);
  EXPECT_TRUE(zones.IsEmpty());
}

}  // namespace
