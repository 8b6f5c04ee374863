// What every kind has in common: defaults, cut and paste, isolation and upgrade.

#include "QelIDrwLeaderModel.h"

#include "platform/annotation/QelClipboard.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "tests/balloon/BalloonFixture.h"

namespace {

class LifeCycleTest : public BalloonFixture {
 protected:
  // The default container is fetched anew on each call, so the list shows what has been stored up
  // to that moment. The returned list counts from 1, as the uses of [1] below show.
  QelListValQelISpecObject_var Defaults(std::string_view lateType) const {
    const QelIContainer_var defaults =
        QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer();
    return defaults->ListMembers(lateType);
  }

  // An annotation that follows nothing leaves the out handle null, and a null handle converts to
  // false.
  static bool FollowsAnElement(const QelIDrwAnnotation_var& annotation) {
    QelIDrwAssociativePosition_var position;
    annotation->GetAssociativePosition(position);
    return static_cast<bool>(position);
  }

  // The segment passes through (10, 20), where the isolation test expects the leader's point, so
  // attaching that point to it does not move it.
  QelIDrwGeometry_var edge = AddSegment(view, {0, 20}, {30, 20});
};

// The look changes between the two stores. A count of one would also hold if the second store were
// ignored, so the balloon made afterwards has to show the later look.
TEST_F(LifeCycleTest, StoringADefaultTwiceLeavesOneWhoseLookNewAnnotationsTake) {
  const QelIDftBalloon_var model = NewBalloon();
  QelIDrwDefault_var(model)->StoreAsDefault("DrwDressUp");
  QelIDrwTextProperties_var(model)->SetFontSize(7);
  QelIDrwTextProperties_var(model)->SetColor(255, 0, 0, 255);
  LeaderOf(model)->SetSymbolType(QelSymbolType::Cross);
  QelIDrwDefault_var(model)->StoreAsDefault("DrwDressUp");
  EXPECT_EQ(Defaults(DfDftBalloon).Size(), 1);

  // The text differs from the model's, which shows that the default passes on its look and leaves
  // the given text alone.
  const QelIDftBalloon_var balloon = NewBalloon("5");
  const Recorder::Text text = Recorder(balloon).FindText("5");
  EXPECT_NEAR(text.Height(), 7, 1e-4);
  EXPECT_EQ(text.attributes.GetColorRGBA(), (QelColor{255, 0, 0}));
  EXPECT_EQ(LeaderOf(balloon)->GetSymbolType(), QelSymbolType::Cross);
  // A plain text still gets height 3.5, so the balloon's default does not spill over to another
  // kind.
  EXPECT_NEAR(Recorder(NewText("a")).FindText("a").Height(), 3.5, 1e-4);
}

TEST_F(LifeCycleTest, ADefaultKeepsOneFreeLeaderAndNoLinkOrAlias) {
  const QelIDrwText_var model = NewBalloon();
  const QelIDrwDefault_var defaults = model;
  // Nothing has been stored yet, so there is nothing to create from and the result is null.
  EXPECT_FALSE(defaults->CreateFromDefault({}, document.Container()));
  AddLeader(model, 1, 1);
  AddLeader(model, 2, 2);
  LeaderOf(model)->CreatePointAssoc(edge.Get(), 0, 0);
  model->SetAssociativePosition(edge.Get());
  QelIAlias_var(model)->SetAlias("Model");
  defaults->StoreAsDefault(nullptr);

  // Both the stored default and an annotation made from it are checked, since a link could survive
  // in either copy.
  for (const QelISpecObject_var& copy :
       {Defaults(DfDftBalloon)[1], defaults->CreateFromDefault({}, document.Container())}) {
    ASSERT_EQ(QelIDrwEltWithLeader_var(copy)->GetNbLeader(), 1);
    EXPECT_FALSE(LeaderOf(copy)->GetPointAssoc());
    EXPECT_FALSE(FollowsAnElement(copy));
    // The copy may have an alias of its own; only the model's must not be repeated.
    EXPECT_NE(QelIAlias_var(copy)->GetAlias(), "Model");
  }
  // Storing strips the copy and must leave the model's own link in place.
  EXPECT_TRUE(FollowsAnElement(model));
  EXPECT_FALSE(defaults->CreateFromDefault({}, nullptr));
  EXPECT_EQ(TakeFailedChecks("NULL handler"), 1);
}

// The source is the very default that the store replaces. Removing the old one before copying it
// would lose the text "12".
TEST_F(LifeCycleTest, TheDefaultItselfCanBeStoredAgain) {
  QelIDrwDefault_var(NewBalloon())->StoreAsDefault("DrwDressUp");
  QelIDrwDefault_var(Defaults(DfDftBalloon)[1])->StoreAsDefault("DrwDressUp");
  ASSERT_EQ(Defaults(DfDftBalloon).Size(), 1);
  EXPECT_EQ(StringOf(Defaults(DfDftBalloon)[1]), "12");
}

TEST_F(LifeCycleTest, APasteKeepsTheLookAndOnlyTheLinksAmongTheCopies) {
  const QelIDrwText_var balloon = NewBalloon();
  const QelIDrwText_var note = NewTextWithLeader("x2", {50, 70}, {80, 90});
  LeaderOf(balloon)->CreatePointAssoc(edge.Get(), 0, 0);
  // This link runs between two annotations that are cut together, whereas the leader's link above
  // goes to an edge that stays behind. Only the first can survive the paste.
  note->SetAssociativePosition(balloon.Get());
  balloon->Build();
  const std::string balloonLook = Recorder(balloon).Describe();
  const std::string noteLook = Recorder(note).Describe();

  QelClipboard clipboard;
  ASSERT_EQ(clipboard.Cut({balloon, note}), kQelOk);
  EXPECT_TRUE(view->GetDressUp()->ListAnnotations().IsEmpty());
  // The paste goes into a new view, so the looks must match without anything from the view they
  // were cut from.
  const QelListValQelBaseUnknown_var pasted = clipboard.Paste(document.AddView().Get());
  ASSERT_EQ(pasted.Size(), 2);
  EXPECT_EQ(Recorder(pasted[1]).Describe(), balloonLook);
  EXPECT_EQ(Recorder(pasted[2]).Describe(), noteLook);
  EXPECT_FALSE(LeaderOf(pasted[1])->GetPointAssoc());

  // Moving the pasted balloon by 5 takes the pasted note from (50, 70) to (55, 70), so the note
  // follows the copy.
  QelIDrwAnnotation_var(pasted[1])->Move(5, 0);
  document.Update();
  EXPECT_THAT(PositionOf(pasted[2]), IsAt(55, 70));
}

TEST_F(LifeCycleTest, IsolationCutsTheLinksAndKeepsTheLook) {
  const QelIDftBalloon_var balloon = NewBalloon();
  DraftingDocument other;
  // The parameter belongs to a second document, so the isolation also has to cut a link that
  // crosses documents.
  const QelIUjoParm_var foreign = other.Parameters()->CreateString("Item", "A7");
  balloon->SetLinkedParameter(foreign.Get());
  LeaderOf(balloon)->CreatePointAssoc(edge.Get(), 0, 0);
  QelIDrwAnnotation_var(balloon)->SetAssociativePosition(edge.Get());
  QelISpecObject_var(balloon)->Build();
  const Recorder before(balloon);

  EXPECT_EQ(QelIAnnIsolate_var(balloon)->Isolate(QelIAnnIsolate::ModeToIsolate::All), kQelOk);
  // Both sources change only after the isolation. A link left uncut would show up as the text "B8"
  // or as a moved balloon or leader.
  edge->SetShape(QelDrwShape::Segment({0, 0}, {9, 9}));
  foreign->Valuate("B8");
  document.Update();
  const Recorder after(balloon);
  EXPECT_EQ(StringOf(balloon), "A7");
  EXPECT_THAT(PositionOf(balloon), IsAt(40, 60));
  EXPECT_THAT(LeaderOf(balloon)->GetPoint(1), IsAt(10, 20));
  // The arrow of the attached leader has not become the dot of a free one.
  EXPECT_EQ(after.strokes.size(), before.strokes.size());
  EXPECT_EQ(after.arcs.size(), before.arcs.size());
}

TEST_F(LifeCycleTest, AnUpgradeReachesNestedLeaders) {
  QelIDftBalloon_var balloon;
  QelIDrwLeaderModel_var nested;
  {
    // The older versions apply only inside this block. The scoped value restores the current ones
    // at its end, so the upgrade below runs under those.
    const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current(), QelDrwCurrentVersions{9, 2});
    balloon = NewBalloon();
    // The leader sits two levels below the balloon's own, so an upgrade that stopped at the first
    // level would miss it.
    nested = AddLeader(AddLeader(LeaderOf(balloon), 1, 1), 2, 2);
  }
  EXPECT_EQ(VersionOf(balloon), 9);
  EXPECT_EQ(QelIVurUpgrade_var(balloon)->Upgrade(), kQelOk);
  EXPECT_EQ(VersionOf(balloon), 30);
  int version = 0;
  nested->GetLeaderVersion(version);
  EXPECT_EQ(version, 15);
}

TEST_F(LifeCycleTest, OnlyARoughnessSymbolIsHeldOnItsElement) {
  for (const std::string_view lateType : {"DftBalloon", "DrwRough"}) {
    const QelIDrwAssociativityFactory_var annotation = NewAnnotation(lateType);
    void* made = nullptr;
    ASSERT_EQ(annotation->CreatePositionFromPoint(kTip, edge.Get(), false, 0, 0,
                                                  QelIDrwAssociativePosition::kIID, &made),
              kQelOk);
    QelIDrwAssociativePosition_var position;
    *position.Out() = static_cast<QelIDrwAssociativePosition*>(made);
    EXPECT_TRUE(FollowsAnElement(annotation));
    // Both kinds follow the edge, but the balloon's position stays free while the roughness
    // symbol's does not.
    EXPECT_EQ(position->IsFree(), lateType == "DftBalloon");
    EXPECT_TRUE(QelAnswers<QelISpecUpdateTimeStamps>(annotation));
  }
}

TEST_F(LifeCycleTest, ABrokenAnnotationIsAnInstanceWithoutAttributes) {
  const QelIInstance_var broken = NewFeature("DrwAnnBroken");
  EXPECT_EQ(broken->Type()->Name(), "DrwAnnBroken");
  // Asking for an attribute that the feature lacks gives null.
  EXPECT_FALSE(broken->GetValue("TextString"));
}

}  // namespace
