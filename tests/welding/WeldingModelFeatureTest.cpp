// How a welding symbol is made in a view, how it moves, what its leaders may do, and how it is
// isolated, upgraded and seen by rules.

#include "QelDftWeldingFactory.h"
#include "QelDrwTextModify.h"
#include "QelDrwWelding2DBagRep.h"
#include "QelIAnnFactory.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/knowledge/QelIType.h"
#include "platform/system/QelSysPreferenceRepository.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/ViewTest.h"

namespace {

constexpr double kAt[] = {10, 20};

class WeldingFeature : public ViewTest {
 protected:
  // The preference repository is not part of the document, so it is removed after each test;
  // otherwise a forced tail would reach symbols made by later tests.
  void TearDown() override {
    QelSysPreferenceRepository::RemovePreferenceRepository("WeldSettings");
  }

  // Takes the view as an argument so that symbols can also be made in a detail and in a view in
  // space, not just in the fixture's own view.
  static QelIDftWelding_var Create(const QelIView_var& in) {
    QelIDftWelding_var welding;
    EXPECT_EQ(QelIAnnFactory_var(in)->CreateDftWelding(kAt, welding.Out(), nullptr, nullptr),
              kQelOk);
    return welding;
  }
  static int ForcedTail(const QelIDftWelding_var& welding) {
    // Starts at a value that is neither 0 nor 1, so a getter that writes nothing cannot pass for
    // an answer.
    int forced = -1;
    EXPECT_EQ(welding->GetForcedTail(&forced), kQelOk);
    return forced;
  }
};

TEST_F(WeldingFeature, EachKindOfViewMakesASymbolWithOneAutomaticLeaderAtThePoint) {
  for (const QelIView_var& in : {view, document.AddDetail(), document.AddViewInSpace()}) {
    const QelIDftWelding_var welding = Create(in);
    ASSERT_TRUE(welding);
    const QelIDrwEltWithLeader_var leaders = welding;
    // Leaders are numbered from 1, and leader 1 is used next, so the test stops here if there is
    // none.
    ASSERT_EQ(leaders->GetNbLeader(), 1);
    const QelIDrwLeader_var leader = leaders->GetLeader(1);
    EXPECT_THAT(leader->GetPoint(1), IsAt(10, 20));
    EXPECT_EQ(leader->GetSymbolType(), QelSymbolType::Automatic);
    int version = -1;
    EXPECT_EQ(QelIDrwWeldingModel_var(welding)->GetGlobalParameter(QelDrwWeldingParameter::Version,
                                                                   version),
              kQelOk);
    EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
    EXPECT_EQ(ForcedTail(welding), 0);
    // The symbol is listed once in the dress-up of its view, and its leader adds no entry of its
    // own.
    EXPECT_EQ(in->GetDressUp()->ListAnnotations().Size(), 1);
  }
}

TEST_F(WeldingFeature, TheUsersPreferenceForcesTheTail) {
  QelSysPreferenceRepository::GetPreferenceRepository("WeldSettings", true)
      ->WritePreference("WeldForceTail", 0);
  // The preference has to be written before the symbol is created, because a new symbol takes its
  // forced tail from it: 0 gives 0, and 1 below gives 1.
  EXPECT_EQ(ForcedTail(Create(view)), 0);
  QelSysPreferenceRepository::GetPreferenceRepository("WeldSettings")
      ->WritePreference("WeldForceTail", 1);
  EXPECT_EQ(ForcedTail(Create(view)), 1);
}

TEST_F(WeldingFeature, AnOutputThatIsNotEmptyCreatesNothing) {
  QelIDftWelding_var first = Create(view);
  // A plain pointer to the first symbol, used as an output that is already filled. Writing over it
  // would lose what it points to, so the factory refuses, as it does a null output.
  QelIDftWelding* held = first.Get();
  EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftWelding(kAt, &held, nullptr, nullptr), kQelFail);
  EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftWelding(kAt, nullptr, nullptr, nullptr), kQelFail);
  // Still only the first symbol: the refusals leave no half-made one in the view.
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 1);
}

/// A factory whose startup makes another kind.
class OtherStartup : public QelDftWeldingFactory {
 public:
  using QelDftWeldingFactory::QelDftWeldingFactory;

 protected:
  // The startup decides which kind of feature is created. Here it is a roughness symbol, which
  // cannot be handed out as a welding symbol.
  Startup GetInitSUH() const override { return {DfDftRough, kQelDraftCatalog}; }
};

TEST_F(WeldingFeature, AStartupOfAnotherKindLeavesNothingBehind) {
  const QelIContainer_var container = document.Container();
  // Counted beforehand so that the comparison below shows the wrongly made feature is removed
  // again, both from the container and from the view's annotations.
  const int features = container->ListMembers(DfDftRough).Size();
  QelIDftWelding_var welding;
  EXPECT_EQ(OtherStartup(view).CreateWelding(kAt, welding.Out(), nullptr, nullptr), kQelFail);
  EXPECT_FALSE(welding);
  EXPECT_EQ(container->ListMembers(DfDftRough).Size(), features);
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 0);
}

TEST_F(WeldingFeature, AMoveStoresThePositionAndSendsOneMatrixWithoutRebuilding) {
  const QelIDftWelding_var welding = Create(view);
  std::vector<std::string> heard;
  QelBaseUnknown listener;
  // Records the class of each notification the symbol sends. The later comparison with a list of
  // one therefore fails on an extra notification, such as one for a rebuild, as well as on a
  // missing one.
  AddCallback(&listener, welding.Get(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification& news) {
                heard.push_back(news.IsA());
                if (const auto* move = QelCast<QelDrwTextModify>(&news)) {
                  // The matrix carries the new position and not the offset: 10 + 2 and 20 + 3 give
                  // 12, 23.
                  EXPECT_THAT(move->Get3x3Matrix().GetTranslation(), IsAt(12, 23));
                }
              });
  QelIDrwAnnotation_var(welding)->Move(2, 3);
  EXPECT_EQ(heard, std::vector<std::string>{"QelDrwTextModify"});
  double position[2] = {};
  welding->GetPosition(position);
  EXPECT_THAT(QelMathPoint2D(position[0], position[1]), IsAt(12, 23));
}

TEST_F(WeldingFeature, ANewLeaderTakesTheSymbolsGraphicProperties) {
  const QelIDftWelding_var welding = Create(view);
  const QelVisPropertiesValues red{.color = QelColor{200, 0, 0}, .lineType = 2, .width = 3};
  // Given to the symbol before the leader is added, so that the new leader has something other
  // than defaults to take over.
  QelIVisProperties_var(welding)->SetPropertiesAtt(red, QelVisPropertyType::All,
                                                   QelVisGeometry::Lines);
  QelHandle<QelIDftLeader> added;
  constexpr double kTip[] = {0, 0};
  ASSERT_EQ(QelIDftElementWithLeader_var(welding)->AddLeader(0, kTip, added.Out(),
                                                             QelSymbolType::Automatic),
            kQelOk);
  QelVisPropertiesValues values;
  QelIVisProperties_var(added)->GetPropertiesAtt(values, QelVisPropertyType::All,
                                                 QelVisGeometry::Lines);
  EXPECT_EQ(values.color, red.color);
  EXPECT_EQ(values.lineType, 2);
  EXPECT_EQ(values.width, 3);
  // The leader made with the symbol and the one added.
  EXPECT_EQ(QelIDrwEltWithLeader_var(welding)->GetNbLeader(), 2);
}

TEST_F(WeldingFeature, LeadersHaveNoStandardBehaviourNoDeltaAndDoNotSlide) {
  const QelIDftWelding_var welding = Create(view);
  const QelIDftElementWithLeader_var leaders = welding;
  bool standard = false;
  double delta = 0;
  // Each of these answers that it is not implemented, which a caller can tell apart from a failure
  // or a bad argument.
  EXPECT_EQ(leaders->SetStandardBehavior(true), kQelNotImplemented);
  EXPECT_EQ(leaders->GetStandardBehavior(&standard), kQelNotImplemented);
  EXPECT_EQ(leaders->SetAnchorDelta(1, 5.0), kQelNotImplemented);
  EXPECT_EQ(leaders->GetAnchorDelta(1, &delta), kQelNotImplemented);
  EXPECT_EQ(leaders->SlideAlongLeader(1, 2.0), kQelNotImplemented);
  int count = 0;
  // The symbol does have a leader with an anchor, so the refusals above do not come from a missing
  // one.
  EXPECT_EQ(QelIAnnLeadersAnchor_var(welding)->GetNbLeaderAnchors(count), kQelOk);
  EXPECT_EQ(count, 1);
}

TEST_F(WeldingFeature, RulesKnowItsKindAndTheRoughnessKindsByTheEarlierName) {
  EXPECT_EQ(QelIInstance_var(Create(view))->Type()->Name(), "DrwWelding");
  QelIDftRough_var rough;
  ASSERT_EQ(QelIAnnFactory_var(view)->CreateDftRough(kAt, rough.Out()), kQelOk);
  EXPECT_EQ(QelIInstance_var(rough)->Type()->Name(), "DrwRough");
  // The other roughness kind, made directly as a feature, must have the same type name as the one
  // from the factory, so that a rule finds both under one name.
  EXPECT_EQ(QelIInstance_var(NewAnnotation(DfDrwRough))->Type()->Name(), "DrwRough");
}

/// A fillet with its size, laid out by the display.
class LaidOutWelding : public WeldingFeature {
 protected:
  // The symbol exists before this runs, since the member is initialised with the fixture. The
  // update comes last because the representation has to include the symbol and its size.
  void SetUp() override {
    ASSERT_EQ(welding->SetSymbolName(QelUnicodeString(u"Fillet"), 1, 1), kQelOk);
    QelIDftTextRange_var size;
    ASSERT_EQ(welding->GetTextRange(1, size.Out()), kQelOk);
    size->SetString(L"a5");
    QelISpecObject_var(welding)->Update();
  }
  QelRef<Qel2DRep> Rep() const { return QelI2DGeoVisu_var(welding)->GiveRep(); }
  // Returns a reference into the representation that the caller holds, so it is valid only as long
  // as that handle. In Bag(Rep()) the temporary lives to the end of the full expression, which is
  // long enough to read one value.
  const QelDrwWelding2DBagRep& Bag(const QelRef<Qel2DRep>& rep) const {
    const auto* bag = QelCast<QelDrwWelding2DBagRep>(rep.Get());
    EXPECT_TRUE(bag);
    return *bag;
  }

  QelIDftWelding_var welding = Create(view);
};

TEST_F(LaidOutWelding, LeadersMeetEitherEndOfTheReferenceLine) {
  const double at[] = {5, 5};
  // Moved before the representation is fetched; the anchor points and box below are expected from
  // 5, 5.
  ASSERT_EQ(welding->SetPosition(at), kQelOk);
  const QelRef<Qel2DRep> rep = Rep();
  const double length = Bag(rep).GetReferenceLineLength();
  ASSERT_GT(length, 0);
  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  QelIDrwEltWithLeader_var(welding)->GetLeaderAnchorPoints(points, codes);
  ASSERT_EQ(points.Size(), 2);
  // The list counts from 1: first the start of the reference line, then its end, one line length
  // to the right.
  EXPECT_THAT(points[1], IsAt(5, 5));
  EXPECT_THAT(points[2], IsAt(5 + length, 5));
  EXPECT_EQ(codes.Items(), (std::vector<int>{1, 1}));

  // The box is the rep's, where the rep stands.
  QelMathPoint2D corners[4];
  QelIDrwAnnotationComponent_var(welding)->GetTextBox(corners[0], corners[1], corners[2],
                                                      corners[3]);
  // The box is relative to the symbol's position, so 5 is added on both axes to compare it with
  // the corners. Corner 0 is the lower left and corner 3 the upper right.
  const QelDrwTextExtents box = Bag(rep).GetBox();
  EXPECT_THAT(corners[0], IsAt(5 + box.left, 5 + box.bottom));
  EXPECT_THAT(corners[3], IsAt(5 + box.right, 5 + box.top));
}

TEST_F(LaidOutWelding, AMoveKeepsTheRepAndMovesIt) {
  const QelRef<Qel2DRep> before = Rep();
  // Where the representation's own origin lands in the view. Comparing it before and after the
  // move gives the shift without depending on the start position.
  const QelMathPoint2D start = Bag(before).GetTransformation().Apply(QelMathPoint2D{0, 0});
  QelIDrwAnnotation_var(welding)->Move(2, 3);
  const QelRef<Qel2DRep> after = Rep();
  // The same object must come back, only with another transformation. The handle taken before the
  // move is still held, so a new representation could not turn up at the same address.
  EXPECT_EQ(after.Get(), before.Get());
  EXPECT_THAT(Bag(after).GetTransformation().Apply(QelMathPoint2D{0, 0}),
              IsAt(start.x + 2, start.y + 3));
}

TEST_F(LaidOutWelding, TheLastLeaderGoneTheTailStaysAtItsEnd) {
  const QelIDrwEltWithLeader_var leaders = welding;
  const int atStart = Bag(Rep()).IsTailAtStart() ? 1 : 0;
  const QelIDrwWeldingModel_var model = welding;
  // Stores the opposite of the end at which the tail is drawn, so the two can be told apart. If it
  // is drawn at the end, atStart is 0 and 1 is stored.
  model->SetTailAtStart(1 - atStart);
  QelHandle<QelIDftLeader> second;
  constexpr double kTip[] = {0, 0};
  QelIDftElementWithLeader_var(welding)->AddLeader(0, kTip, second.Out(), QelSymbolType::Automatic);
  // One leader is left after this, so the stored value must not change yet.
  leaders->RemoveLeader(2);
  int stored = -1;
  model->GetTailAtStart(stored);
  EXPECT_EQ(stored, 1 - atStart);
  // Without a leader nothing but the stored value can say where the tail goes, so removing the
  // last one stores the end at which it was drawn. In the example above the 1 becomes 0.
  leaders->RemoveLeader(1);
  model->GetTailAtStart(stored);
  EXPECT_EQ(stored, atStart);
}

}  // namespace
