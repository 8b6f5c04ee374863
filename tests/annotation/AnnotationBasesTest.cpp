/*
 * Checks what annotations share, by means of a tag that stands in a view beside an edge. Each test
 * of the fixture starts with the edge from (0, 0) to (20, 0) and the tag at (10, 5). It changes
 * the tag or what the tag depends on, calls `Build` where the tag has to catch up with a changed
 * edge or view, and reads places, angles, links or result codes back. The same tag is reached
 * through several interfaces, so the tests also hold these to one shared state.
 */
#include "platform/annotation/QelAnnSubstituteColorAdapter.h"
#include "platform/annotation/QelClipboard.h"
#include "platform/annotation/QelExtIAnnElementWithFrame.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/annotation/TagKind.h"
#include "tests/support/ViewTest.h"

namespace {

using testing::ElementsAre;
using Transformation = QelMathTransformation2D;

// The result code is dropped; a null handle is how the tests recognise that nothing is followed.
QelBaseUnknown_var FollowedBy(const QelIDrwAnnotation_var& annotation) {
  QelBaseUnknown_var element;
  annotation->GetAssociativePosition(element);
  return element;
}

double FontSizeOf(const QelIDrwTextProperties_var& properties) {
  double size = 0;
  properties->GetFontSize(size);
  return size;
}

QelVisPropertiesValues LinesOf(const QelIVisProperties_var& properties) {
  QelVisPropertiesValues values;
  properties->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines);
  return values;
}

class Annotation : public ViewTest {
 protected:
  QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, {20, 0});
  QelIDrwAnnotationComponent_var tag = MakeTag(view, {10, 5});
};

TEST_F(Annotation, KeepsItsOffsetFromAnElementUntilThatIsDeleted) {
  ASSERT_EQ(tag->SetAssociativePosition(edge.Get()), kQelOk);
  tag->Move(0, 2);
  edge->SetShape(QelDrwShape::Segment({100, 0}, {100, 20}));
  tag->Build();
  // The offset is kept in the edge's own directions: 10 along it and, after the move, 7 to its
  // left. On the upright edge at x = 100 that is (100 - 7, 10).
  EXPECT_THAT(PositionOf(tag), IsAt(93, 10));

  QelDeleteFeature(edge);
  tag->Build();
  QelIDrwAssociativePosition_var link;
  // Once the element is deleted the link reads as absent, and the tag stays where it last was.
  EXPECT_EQ(tag->GetAssociativePosition(link), kQelFalse);
  EXPECT_THAT(PositionOf(tag), IsAt(93, 10));
}

TEST_F(Annotation, FollowsAnotherButNeverInACircle) {
  const auto follower = MakeTag(view, {13, 9});
  ASSERT_EQ(follower->SetAssociativePosition(tag.Get()), kQelOk);
  tag->Move(10, 0);
  // The follower keeps its offset of (3, 4) and moves along without a `Build` of its own.
  EXPECT_THAT(PositionOf(follower), IsAt(23, 9));

  tag->SetAssociativePosition(edge.Get());
  // The follower already hangs on the tag, so this link would close a circle.
  EXPECT_EQ(tag->SetAssociativePosition(follower.Get()), kQelInvalidArg);
  EXPECT_EQ(tag->SetAssociativePosition(tag.Get()), kQelInvalidArg);
  // The refused calls must leave the earlier link in place.
  EXPECT_TRUE(FollowedBy(tag) == edge);
}

TEST_F(Annotation, LiesAlongAnElementAndStaysReadableOnTheSheet) {
  ASSERT_EQ(tag->SetAssociativeOrientation(edge.Get()), kQelOk);
  edge->SetShape(QelDrwShape::Segment({0, 0}, {-10, -10}));
  tag->Build();
  // The edge points at -135 degrees, which would stand upside down; half a turn more gives 45.
  EXPECT_NEAR(tag->GetOrientation(), 45, 1e-9);

  // On the sheet the edge now runs at 45 + 90 degrees, which reads as -45.
  MakeUp()->SetAngle(QelPIBY2);
  tag->Build();
  EXPECT_NEAR(tag->GetOrientation(), -45, 1e-9);
  double inView = 0;
  QelIDftAnnotation_var(tag)->GetOrientation(&inView, DftOrientationReference::View);
  // Relative to the view, the quarter turn of the sheet comes off again: -45 - 90 = -135.
  EXPECT_NEAR(inView, -135, 1e-9);
}

TEST_F(Annotation, IsPlacedAndTurnedByATransformation) {
  // The mirroring takes a direction of 30 degrees to 150, which is turned by 180 to -30 and so
  // stays readable.
  const struct {
    Transformation transformation;
    QelMathPoint2D position;
    double angle;
  } cases[] = {{Transformation::Translation({1, 2}), {11, 7}, 30},
               {Transformation::Rotation(QelPIBY2), {-5, 10}, 120},
               {Transformation::AxisScaling(-1, 1), {-10, 5}, -30}};
  for (const auto& expected : cases) {
    // Every case starts from the same place and angle, as they share one tag.
    tag->InitPosition(10, 5, 30);
    QelIMove2D_var(tag)->Move(expected.transformation);
    EXPECT_THAT(PositionOf(tag), IsAt(expected.position.x, expected.position.y));
    EXPECT_NEAR(tag->GetOrientation(), expected.angle, 1e-9);
  }
}

TEST_F(Annotation, LeavesADittoFreeAndAtTheSizeItWasShown) {
  tag->SetAssociativePosition(edge.Get());
  const QelIDftEquivMatrixForExplode_var explode = tag;
  explode->BeforeEquivMove();
  // A refused scaling must leave no trace, or the next one would not take (10, 5) to (30, 15).
  EXPECT_EQ(explode->EquivMove(Transformation::Scaling(0)), kQelInvalidArg);
  EXPECT_EQ(explode->EquivMove(Transformation::Scaling(3)), kQelOk);
  EXPECT_THAT(PositionOf(tag), IsAt(30, 15));
  EXPECT_EQ(FontSizeOf(tag), 3);
  // Exploded, the tag no longer hangs on the edge it followed.
  EXPECT_FALSE(FollowedBy(tag));
}

TEST_F(Annotation, RefusesBadArgumentsAndOutlivesItsDeletion) {
  const QelIDftAnnotation_var annotation = tag;
  // One coordinate that is no number is enough to refuse the whole position.
  const double nowhere[] = {std::nan(""), 0};
  const double shift[] = {1, 1};
  EXPECT_EQ(annotation->SetPosition(nowhere), kQelInvalidArg);
  EXPECT_EQ(annotation->Move(nullptr), kQelInvalidArg);
  EXPECT_EQ(annotation->SetOrientationReference(DftOrientationReference{4}), kQelInvalidArg);
  EXPECT_THAT(PositionOf(tag), IsAt(10, 5));

  QelDeleteFeature(tag);
  EXPECT_TRUE(view->GetDressUp()->ListAnnotations().IsEmpty());
  // Handles taken before the deletion can still be called: the calls that are checked answer
  // `kQelFail`.
  EXPECT_EQ(annotation->Move(shift), kQelFail);
  EXPECT_EQ(tag->SetAssociativePosition(edge.Get()), kQelFail);
  // Nothing is expected of these two but that they return.
  tag->Move(1, 1);
  tag->Build();
}

TEST_F(Annotation, ChangesNothingForAPlaceOrAnAngleThatIsNoAdmissibleNumber) {
  const double inf = std::numeric_limits<double>::infinity();
  const QelIDrwAnnotation_var drw = tag;
  // An angle other than 0, so that a call which resets it would be noticed.
  drw->SetOrientation(30);
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain pointer, so each call fits in the table.
    void (*change)(QelIDrwAnnotation&, double);
  };
  const Case cases[] = {
      {"Move along x", [](QelIDrwAnnotation& a, double value) { a.Move(value, 0); }},
      {"Move along y", [](QelIDrwAnnotation& a, double value) { a.Move(0, value); }},
      {"SetPosition", [](QelIDrwAnnotation& a, double value) { a.SetPosition(value, 0); }},
      {"InitPosition", [](QelIDrwAnnotation& a, double value) { a.InitPosition(0, value, 0); }},
      {"SetOrientation", [](QelIDrwAnnotation& a, double value) { a.SetOrientation(value); }},
      {"Rotate", [](QelIDrwAnnotation& a, double value) { a.Rotate(value); }},
  };
  for (const Case& change : cases) {
    // The last two are finite but too large; the steps of 6e8 further down are still accepted.
    for (const double value : {std::nan(""), inf, -inf, 1e300, -1e9}) {
      SCOPED_TRACE(testing::Message() << change.name << " " << value);
      change.change(*drw, value);
      EXPECT_THAT(PositionOf(tag), IsAt(10, 5));
      EXPECT_EQ(drw->GetOrientation(), 30);
    }
  }
  // Each step is admissible, but not where it would lead.
  drw->Move(6e8, 0);
  // Would lead to 1.2e9, out of the admissible range, so only the first step counts. The angle
  // goes the same way.
  drw->Move(6e8, 0);
  drw->Rotate(6e8);
  drw->Rotate(6e8);
  EXPECT_THAT(PositionOf(tag), IsAt(6e8 + 10, 5));
  EXPECT_EQ(drw->GetOrientation(), 6e8 + 30);

  const QelIDftAnnotation_var annotation = tag;
  const double farther[] = {6e8, 0};
  // Here the refusal must also be reported, and the place and angle stay as they were.
  EXPECT_EQ(annotation->Move(farther), kQelInvalidArg);
  EXPECT_EQ(annotation->Rotate(6e8), kQelInvalidArg);
  EXPECT_THAT(PositionOf(tag), IsAt(6e8 + 10, 5));
  EXPECT_EQ(drw->GetOrientation(), 6e8 + 30);
}

TEST_F(Annotation, IsRedrawnWhenItsActivityChangesWhileItIsConnected) {
  // Starts as true, so that valuating it with 0 is a real change.
  const QelIUjoParm_var activity = document.Parameters()->CreateBoolean("Activity", true);
  QelISpecAttrAccess_var(tag)->SetSpecObject(
      QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag(), activity);
  int events = 0;
  const QelCallback counter =
      AddCallback(edge.Get(), tag.Get(), QelNotificationDispatcher::GetConnexion(),
                  [&](QelBaseUnknown&, const QelNotification&) { ++events; });

  const QelIDrwSubscriber_var subscriber = tag;
  subscriber->DoConnection();
  // Connecting twice must neither double the events nor call for a second removal.
  subscriber->DoConnection();
  activity->Valuate(0.0);
  subscriber->RemoveConnection();
  activity->Valuate(1.0);
  // The one event comes from the change to 0; the change back to 1 falls after the removal.
  EXPECT_EQ(events, 1);
  // The callback refers to the local `events`, so it must go before the test ends.
  RemoveCallback(edge.Get(), counter);
}

TEST_F(Annotation, SetsOneAnchorDeltaOrAll) {
  const QelIDftElementWithLeader_var carrier = tag;
  const auto deltas = [&] {
    QelRawColldouble list;
    QelIDrwEltWithLeader_var(tag)->GetAnchorDeltas(list);
    return list.Items();
  };
  EXPECT_EQ(carrier->SetAnchorDelta(2, 1.5), kQelOk);
  // Anchors count from 1, so 0 and the number after the last are both refused and change no delta.
  EXPECT_EQ(carrier->SetAnchorDelta(0, 9), kQelFail);
  EXPECT_EQ(carrier->SetAnchorDelta(kTagAnchorCount + 1, 9), kQelFail);
  EXPECT_THAT(deltas(), ElementsAre(0, 1.5, 0));
  // Replaces every delta, also the 1.5 that was set singly.
  EXPECT_EQ(carrier->SetAnchorDelta(QelIDftElementWithLeader::kAllAnchors, 4), kQelOk);
  EXPECT_THAT(deltas(), ElementsAre(4, 4, 4));
}

TEST_F(Annotation, ReadsAnOldAnchorDeltaAsALengthOnTheSheet) {
  MakeUp()->SetScale(2);
  const QelAnnLeaderAnchor old(6, QelAnnLeaderAnchor::DeltaValueModeName::WithViewScale, {});
  // Written for -1, the old anchor is what position 1 reads back below.
  QelIAnnLeadersAnchor_var(tag)->SetLeaderAnchor(-1, &old);
  const QelIDftElementWithLeader_var carrier = tag;
  carrier->SetAnchorDelta(2, 6);
  double first = 0, second = 0;
  carrier->GetAnchorDelta(1, &first);
  carrier->GetAnchorDelta(2, &second);
  // The old 6 is a length on the sheet, which at scale 2 makes 6 / 2 = 3 in the view. The delta
  // set through `SetAnchorDelta` comes back as it was given.
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 6);
}

TEST_F(Annotation, IsolationCutsTheLinksOfItsModeAndThenTheKindsOwnData) {
  tag->SetAssociativePosition(edge.Get());
  const QelIAnnIsolate_var isolation = tag;
  // The edge lies in the tag's own view, so the link to it does not count as external and outlasts
  // the first isolation.
  EXPECT_FALSE(isolation->HaveExternalConnector());
  isolation->Isolate(QelIAnnIsolate::ModeToIsolate::External);
  EXPECT_TRUE(FollowedBy(tag) == edge);
  isolation->Isolate(QelIAnnIsolate::ModeToIsolate::All);
  EXPECT_FALSE(FollowedBy(tag));
  // The name is the mark of the tag kind's own part in the isolation.
  EXPECT_EQ(QelISpecObject_var(tag)->GetName(), "Isolated");
}

TEST_F(Annotation, OffersOnlyTheFrameSettingsThatItsKindAllows) {
  const QelIAnnElementWithFrame_var framed = tag;
  // Without a frame there is nothing to fill; the same call succeeds once the tag has one.
  EXPECT_EQ(framed->SetFrameFill(1), kQelFail);
  tag->SetGlobalFrame(QelTextFactory::CreateFrame(QelISpecObject_var(tag)->GetFeatContainer()));
  EXPECT_EQ(framed->SetFrameFill(1), kQelOk);
  EXPECT_EQ(tag->GetGlobalFrame()->GetFill(), 1);
  // The margin stays out of reach even with a frame, and with another code than the missing frame
  // gave.
  EXPECT_EQ(framed->SetFrameMargin(1, 1), kQelNotImplemented);
}

TEST_F(Annotation, HandsItsLookToAnotherThroughAStyle) {
  constexpr QelColor kRed{255, 0, 0};
  QelIDrwTextProperties_var(tag)->SetFontSize(7);
  QelI2DSubstituteColor_var(tag)->SubstituteColor(0, 0, 0, 0, 255, 0, 0, 0);
  // Looks for black again, which the first call has already turned into red. It finds nothing to
  // replace, so the style carries red.
  QelI2DSubstituteColor_var(tag)->SubstituteColor(0, 0, 0, 0, 0, 255, 0, 0);
  QelIDftStyle_var look, standard;
  ASSERT_EQ(QelIDftElementWithStyle_var(tag)->CreateStyle(look.Out()), kQelOk);
  EXPECT_FALSE(look->HasNode("Font.Bold")) << "a tag has no such property";

  const QelIDftElementWithStyle_var other = MakeTag(view, {});
  ASSERT_EQ(other->GetStyle(standard.Out()), kQelOk);
  // Applying the standard first gives the other tag a known size, which the look then has to
  // replace by 7.
  EXPECT_EQ(other->ApplyStyle(standard.Get(), {}, {}), kQelOk);
  EXPECT_EQ(FontSizeOf(other), standard->GetReal("Font.Size"));
  EXPECT_EQ(other->ApplyStyle(look.Get(), {}, {}), kQelOk);
  EXPECT_EQ(FontSizeOf(other), 7);
  EXPECT_EQ(LinesOf(other).color, kRed);
}

TEST_F(Annotation, IsPastedWithItsLinksToWhatWasCutAlongAndNoOthers) {
  const auto follower = MakeTag(view, {13, 9});
  tag->SetAssociativePosition(edge.Get());
  follower->SetAssociativePosition(tag.Get());
  follower->SetAssociativeOrientation(edge.Get());
  QelClipboard clipboard;
  // The tag is named twice but must be cut only once, as the two pasted elements show.
  ASSERT_EQ(clipboard.Cut({follower, tag, tag}), kQelOk);
  EXPECT_TRUE(view->GetDressUp()->ListAnnotations().IsEmpty());

  clipboard.Paste(view.Get());
  // Pasting onto the edge also ends up in the view, which then holds two pastes of two annotations
  // each.
  const auto pasted = clipboard.Paste(edge.Get());
  ASSERT_EQ(pasted.Size(), 2);
  EXPECT_EQ(view->GetDressUp()->ListAnnotations().Size(), 4);
  // Results come in the order of the cut: the follower's copy, then the tag's. Their link leads to
  // the copy of the same paste.
  EXPECT_TRUE(FollowedBy(pasted[1]) == pasted[2]);
  // The edge was not cut along, so neither the place nor the direction stays tied to it.
  EXPECT_FALSE(FollowedBy(pasted[2]));
  QelBaseUnknown_var along;
  EXPECT_EQ(QelIDrwAnnotation_var(pasted[1])->GetAssociativeOrientation(along), kQelFalse);

  QelIDrwAnnotation_var(pasted[2])->Move(1, 0);
  // Moving the tag's copy shifts the follower's from (13, 9) to (14, 9), so the pasted link really
  // works.
  EXPECT_THAT(PositionOf(pasted[1]), IsAt(14, 9));
}

TEST_F(Annotation, ARefusedCutChangesNothing) {
  QelClipboard clipboard;
  // Fills the clipboard first, to show that the refused cuts do not empty it.
  clipboard.Copy({tag});
  // One element that cannot be cut refuses the whole cut, so the tag stays too.
  EXPECT_EQ(clipboard.Cut({tag, edge}), kQelFail);
  EXPECT_EQ(clipboard.Cut({}), kQelFail);
  EXPECT_FALSE(tag.IsNull());
  EXPECT_TRUE(clipboard.Paste(nullptr).IsEmpty());
  // What is pasted is still the single tag copied at the start.
  EXPECT_EQ(clipboard.Paste(view.Get()).Size(), 1);
}

}  // namespace
