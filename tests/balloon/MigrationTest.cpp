#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelSpecCopy.h"
#include "tests/balloon/BalloonFixture.h"

namespace {

class MigrationTest : public BalloonFixture {
 protected:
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
  EXPECT_TRUE(drawn.IsInked({25, 40}));
  EXPECT_TRUE(drawn.IsInked({60, 60}));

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

  const QelIDrwText_var balloon = MigrateView();
  int anchor = 0;
  balloon->GetAnchorPoint(anchor);
  EXPECT_EQ(anchor, 23);
  item->Valuate("B8");
  point->SetShape(QelDrwShape::Point({5, 0}));
  document.Update();
  EXPECT_THAT(Recorder(balloon).Strings(), testing::Contains("B8"));
  EXPECT_THAT(PositionOf(balloon), IsAt(45, 60));
}

TEST_F(MigrationTest, EveryLinkToTheEarlierBalloonMovesOverAndStaysInPlace) {
  earlier->SetOrientation(30);
  const QelIDrwText_var note = NewTextWithLeader("x2", {50, 70}, {42, 60});
  const QelIDrwLeader_var nested = AddLeader(LeaderOf(note), 41, 61);
  note->SetAssociativePosition(earlier.Get());
  note->SetAssociativeOrientation(earlier.Get());
  LeaderOf(note)->CreatePointAssoc(earlier.Get(), 0, 0);
  nested->CreatePointAssoc(earlier.Get(), 0, 0);

  const QelIDrwAnnotation_var balloon = MigrateView();
  document.Update();
  QelBaseUnknown_var oriented;
  note->GetAssociativeOrientation(oriented);
  EXPECT_EQ(oriented, balloon);
  EXPECT_EQ(LeaderOf(note)->GetPointAssoc()->GetElement(), balloon);
  EXPECT_EQ(nested->GetPointAssoc()->GetElement(), balloon);
  EXPECT_THAT(PositionOf(note), IsAt(50, 70));

  balloon->Move(5, -5);
  document.Update();
  EXPECT_THAT(PositionOf(note), IsAt(55, 65));
}

TEST_F(MigrationTest, AFailureLeavesEverythingWithTheEarlierBalloon) {
  const QelIDrwText_var note = NewText("x2", {50, 70});
  note->SetAssociativePosition(earlier.Get());
  const int features = FeatureCount();
  const QelIDrwMigrate_var migration = earlier;

  void* result = this;
  EXPECT_EQ(migration->Migrate(QelISpecObject::kIID, &result), kQelInvalidArg);
  result = nullptr;
  EXPECT_EQ(migration->Migrate(QelIView::kIID, &result), kQelNoInterface);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(FeatureCount(), features);
  EXPECT_EQ(FollowedBy(note), earlier);
}

TEST_F(MigrationTest, AnEarlierDefaultIsMigratedWhenItIsFirstLookedUp) {
  const auto defaults = QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer();
  QelIDrwTextProperties_var(earlier)->SetFontSize(7);
  const QelISpecObject_var stored = InstanciateForCopy(earlier, defaults);
  QelISpecAttrAccess_var(stored)->SetString(
      stored->AddAttribute(QelKeySetDraftCatalog::GetKeyDrwAnnotationContext()), kQelDetailContext);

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
