/*
 * Turns balloons of the earlier kind into DftBalloon ones and checks what goes over with them:
 * text, look, leaders, alias, layer, stored defaults and the links in both directions. Most tests
 * set up the earlier balloon first, then call MigrateView, which migrates the whole view and
 * returns the first new balloon. Since the earlier handle is null after that, results are read
 * from the new balloon or from the annotations that were linked to the old one. A second kind,
 * bound to a small migration defined here, tries the base adapter's answers and the case where
 * nothing is made.
 */
#include "QelDrwSimpleMigrAdapter.h"

#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/balloon/BalloonFixture.h"

/// The migration of a kind that takes every answer from the base. Left of the origin it claims
/// success without having made anything.
class EarlierFlagMigration : public QelDrwSimpleMigrAdapter {
  QEL_CLASS(EarlierFlagMigration, QelDrwSimpleMigrAdapter);

 protected:
  QelUnicodeString GetNewLateType() override { return DfDftBalloon; }

  // With x at -1 the balloon stays null and the result is still kQelOk, so a caller has to look at
  // newAnnotation as well as at the code. The one position serves as both points of the balloon.
  QelResult CreateNewAnnotation(const QelIAnnFactory_var& factory, double x, double y,
                                QelISpecObject_var& newAnnotation) override {
    const double position[] = {x, y};
    QelIDftBalloon_var balloon;
    if (x >= 0) factory->CreateDftBalloon(position, position, "F", balloon.Out());
    newAnnotation = balloon;
    return kQelOk;
  }
};

QEL_BIND("EarlierFlag", QelIDrwMigrate, EarlierFlagMigration);

namespace {

// The kind is defined while the program's statics are set up, so it exists before a test asks for
// an annotation of it.
[[maybe_unused]] const QelLateType& kEarlierFlag =
    QelLateType::Define("EarlierFlag", DfDrwBalloon, "Tests");

class MigrationTest : public BalloonFixture {
 protected:
  // Exactly one annotation may be migrated here, so a test with several earlier balloons calls
  // QelMigrateAnnotations itself. The checks are EXPECT because googletest's ASSERT macros cannot
  // be used in a function that returns a value.
  QelIDftBalloon_var MigrateView() const {
    EXPECT_EQ(QelMigrateAnnotations(*view), 1);
    EXPECT_TRUE(earlier.IsNull());
    return document.Document().ListFeatures(DfDftBalloon)[1];
  }

  static QelBaseUnknown_var FollowedBy(const QelIDrwAnnotation_var& annotation) {
    QelBaseUnknown_var element;
    annotation->GetAssociativePosition(element);
    return element;
  }

  QelIDrwBalloon_var earlier = factory->CreateBalloon(10, 20, 40, 60, "12");
};

TEST_F(MigrationTest, KeepsTextLookLeadersAndAlias) {
  const auto edge = AddSegment(view, {0, 20}, {30, 20});
  // The edge runs through the leader's point (10, 20), so the attachment itself moves nothing.
  LeaderOf(earlier)->CreatePointAssoc(edge.Get(), 0, 0);
  AddLeader(earlier, 80, 60)->SetSymbolType(QelSymbolType::Cross);
  QelIAlias_var(earlier)->SetAlias("Item 12");
  QelIOwner_var(earlier)->SetOwner("Parts");
  QelIDrwTextProperties_var(earlier)->SetFontSize(7);
  QelIDrwTextProperties_var(earlier)->SetColor(0, 0, 255, 255);
  EXPECT_EQ(QelIInstance_var(earlier)->GetValue("BalloonPartName")->AsString(), "12");

  const QelIDftBalloon_var balloon = MigrateView();
  EXPECT_EQ(QelIAlias_var(balloon)->GetAlias(), "Item 12");
  EXPECT_EQ(QelIOwner_var(balloon)->GetOwner(), "Parts");
  EXPECT_EQ(VersionOf(balloon), 30);
  ASSERT_EQ(QelIDrwEltWithLeader_var(balloon)->GetNbLeader(), 2);
  EXPECT_EQ(LeaderOf(balloon, 2)->GetSymbolType(), QelSymbolType::Cross);
  double spacing = 0;
  QelIDrwTextProperties_var(balloon)->GetCharacterSpacing(spacing);
  EXPECT_DOUBLE_EQ(spacing, 0.2);

  const Recorder drawn(balloon);
  EXPECT_NEAR(drawn.FindText("12").Height(), 7, 1e-4);
  EXPECT_EQ(drawn.FindText("12").attributes.GetColorRGBA(), (QelColor{0, 0, 255}));
  // (25, 40) lies halfway from (10, 20) to (40, 60), and (60, 60) halfway from (40, 60) to (80,
  // 60), so there is ink on the line of each leader.
  EXPECT_TRUE(drawn.IsInked({25, 40}));
  EXPECT_TRUE(drawn.IsInked({60, 60}));

  // Raising the edge by 5 must take the point from y = 20 to y = 25, which a leader that had
  // merely kept its coordinates would not do.
  edge->SetShape(QelDrwShape::Segment({0, 25}, {30, 25}));
  document.Update();
  EXPECT_THAT(LeaderOf(balloon)->GetPoint(1), IsAt(10, 25));
}

TEST_F(MigrationTest, KeepsTheLinkedParameterAndTheElementThatItFollows) {
  const QelIUjoParm_var item = document.Parameters()->CreateString("Item", "A7");
  const auto point = AddPoint(view, {0, 0});
  earlier->SetLinkedParameter(item.Get());
  earlier->SetAssociativePosition(point.Get());
  earlier->SetSimpleAnchor(13);
  QelIDrwTextProperties_var(earlier)->SetFontSize(7);

  const QelIDrwText_var balloon = MigrateView();
  int anchor = 0;
  balloon->GetAnchorPoint(anchor);
  // Anchor 13, set on the earlier balloon, reads as 23 on the new one.
  EXPECT_EQ(anchor, 23);
  item->Valuate("B8");
  // The point moves by 5 in x, so a balloon that still follows it goes from 40 to 45.
  point->SetShape(QelDrwShape::Point({5, 0}));
  document.Update();
  EXPECT_NEAR(Recorder(balloon).FindText("B8").Height(), 7, 1e-4);
  EXPECT_THAT(PositionOf(balloon), IsAt(45, 60));
}

TEST_F(MigrationTest, EveryLinkToTheEarlierBalloonMovesOverAndStaysInPlace) {
  earlier->SetOrientation(30);
  // The leaders end near the balloon's centre (40, 60) but not on it, so a link that snapped to
  // the centre when it was moved over would be noticed.
  const QelIDrwText_var note = NewTextWithLeader("x2", {50, 70}, {42, 60});
  const QelIDrwLeader_var nested = AddLeader(LeaderOf(note), 41, 61);
  note->SetAssociativePosition(earlier.Get());
  note->SetAssociativeOrientation(earlier.Get());
  LeaderOf(note)->CreatePointAssoc(earlier.Get(), 0, 0);
  nested->CreatePointAssoc(earlier.Get(), 0, 0);

  const QelIDrwAnnotation_var balloon = MigrateView();
  // Updating before anything is moved shows that the transferred links alone leave the note and
  // its leader where they were.
  document.Update();
  QelBaseUnknown_var oriented;
  note->GetAssociativeOrientation(oriented);
  EXPECT_EQ(oriented, balloon);
  EXPECT_EQ(LeaderOf(note)->GetPointAssoc()->GetElement(), balloon);
  EXPECT_EQ(nested->GetPointAssoc()->GetElement(), balloon);
  EXPECT_THAT(PositionOf(note), IsAt(50, 70));
  EXPECT_THAT(LeaderOf(note)->GetPoint(1), IsAt(42, 60));

  balloon->Move(5, -5);
  document.Update();
  EXPECT_THAT(PositionOf(note), IsAt(55, 65));
}

// The followed balloon is made after one follower and before the other. One link therefore starts
// at a balloon that comes before its target, the other at one that comes after it.
TEST_F(MigrationTest, EarlierBalloonsThatFollowEachOtherDoSoInEitherOrder) {
  const QelIDrwBalloon_var leading = factory->CreateBalloon(0, 0, 50, 60, "1");
  const QelIDrwBalloon_var last = factory->CreateBalloon(0, 0, 60, 60, "2");
  earlier->SetAssociativePosition(leading.Get());
  last->SetAssociativePosition(leading.Get());
  ASSERT_EQ(QelMigrateAnnotations(*view), 3);

  const auto balloons = view->GetDressUp()->ListAnnotations();
  // The second balloon is the followed one; moving it up by 5 takes both followers from y = 60 to
  // y = 65.
  QelIDrwAnnotation_var(balloons[2])->Move(0, 5);
  document.Update();
  EXPECT_THAT(PositionOf(balloons[1]), IsAt(40, 65));
  EXPECT_THAT(PositionOf(balloons[3]), IsAt(60, 65));
}

TEST_F(MigrationTest, KeepsTheLayer) {
  constexpr auto kLayer = QelVisPropertyType::Layer;
  QelIVisProperties_var(earlier)->SetPropertiesAtt({.layer = 4}, kLayer, QelVisGeometry::General);
  QelVisPropertiesValues values;
  QelIVisProperties_var(MigrateView())->GetPropertiesAtt(values, kLayer, QelVisGeometry::General);
  EXPECT_EQ(values.layer, 4);
}

TEST_F(MigrationTest, AFailureLeavesEverythingWithTheEarlierBalloon) {
  const QelIDrwText_var note = NewText("x2", {50, 70});
  note->SetAssociativePosition(earlier.Get());
  const int features = FeatureCount();
  const QelIDrwMigrate_var migration = earlier;

  // An out pointer that is not null on entry is refused.
  void* result = this;
  EXPECT_EQ(migration->Migrate(QelISpecObject::kIID, &result), kQelInvalidArg);
  result = nullptr;
  // A balloon does not answer to the view interface, so the migration fails, and the feature count
  // below shows that no half-made balloon stays behind.
  EXPECT_EQ(migration->Migrate(QelIView::kIID, &result), kQelNoInterface);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(FeatureCount(), features);
  EXPECT_EQ(FollowedBy(note), earlier);
}

TEST_F(MigrationTest, OtherKindsAreStampedAsOldAndMustMakeAnAnnotation) {
  // Only the flag may be left in the view, because MigrateView expects a single migration and a
  // null earlier handle.
  QelDeleteFeature(earlier);
  const QelIDrwAnnotation_var flag = NewAnnotation("EarlierFlag");
  // A negative x selects the branch that reports success without an annotation, which Migrate has
  // to turn into a failure.
  flag->SetPosition(-1, 0);
  void* result = nullptr;
  EXPECT_EQ(QelIDrwMigrate_var(flag)->Migrate(QelISpecObject::kIID, &result), kQelUnexpected);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);

  flag->SetPosition(1, 0);
  const QelIDrwText_var migrated = MigrateView();
  // The flag's migration arrives at version 5, where the balloon's own gives 30.
  EXPECT_EQ(VersionOf(migrated), 5);
  EXPECT_EQ(QelIDrwEltWithLeader_var(migrated)->GetNbLeader(), 0);
}

TEST(Migration, IsAskedForOnlyUnderItsSwitch) {
  // The switch counts as set whenever the variable exists, whatever its value. Reading it here
  // lets the test hold in either environment.
  EXPECT_EQ(QelDrwMigratePreCond(), std::getenv("Qel_DrwMigrate_LA") ? 1 : 0);
}

TEST_F(MigrationTest, AnEarlierDefaultIsMigratedWhenItIsFirstLookedUp) {
  const auto defaults = QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer();
  QelIDrwTextProperties_var(earlier)->SetFontSize(7);
  // An earlier default is put together by hand: a copy of the balloon in the default container,
  // marked with its context by the attribute below.
  const QelISpecObject_var stored = InstanciateForCopy(earlier, defaults);
  QelISpecAttrAccess_var(stored)->SetString(
      stored->AddAttribute(QelKeySetDraftCatalog::GetKeyDrwAnnotationContext()), kQelDetailContext);

  // Looking up a default for the new kind is what triggers the migration. The stored copy is then
  // gone, and a default of the new kind is found under the same context.
  const QelIDrwTextProperties_var made =
      QelIDrwDefault_var(NewBalloon())->CreateFromDefault({}, document.Container());
  ASSERT_TRUE(QelAnswers<QelIDftBalloon>(made));
  double size = 0;
  made->GetFontSize(size);
  EXPECT_DOUBLE_EQ(size, 7);
  EXPECT_TRUE(stored.IsNull());
  EXPECT_TRUE(defaults->FindDefault(DfDftBalloon, kQelDetailContext));
}

}  // namespace
