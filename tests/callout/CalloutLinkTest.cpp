/*
 * Checks how a callout is tied to the view that defines it and to the view it is drawn in: how it
 * registers, dies with its definition, and follows scale and plane. The tests make callouts
 * through the fixture's factory, or bare ones without a definition, then delete, turn or rescale
 * views. They read the outcome from the stored geometry, from the number of callouts registered
 * with the section and from the failed checks. Those checks are shared and reading takes them
 * away, so each count covers what failed since the last read.
 */
#include "QelAnnBuildStatusToolbox.h"

#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwElement.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/drafting/QelIViewObservers.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/callout/CalloutLinkFixture.h"

namespace {

class CalloutLinkTest : public CalloutLinkFixture {
 protected:
  static double LengthOf(const QelMathLine2D& line) { return line.GetLength(); }

  static QelMathLine2D FirstExtremityOf(const QelBaseUnknown_var& callout) {
    QelMathLine2D first;
    QelMathLine2D second;
    QelAnnCalloutBuildToolbox::ReadExtremities(callout.Get(), first, second);
    return first;
  }

  /// A section callout outside the factory, among the annotations of `owner`, with no definition.
  QelISpecObject_var BareCallout(const QelIView_var& owner) const {
    const QelISpecObject_var callout = NewFeature(DfAnnSectionCallout);
    owner->GetDressUp()->AddAnnotation(callout);
    return callout;
  }
};

TEST_F(CalloutLinkTest, GoesWithTheViewItIsTheCalloutOf) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  const QelIAnnCallout_var other = NewSectionCallout();
  QelIDrwText_var text;
  QelIDrwText_var secondText;
  QelAnnCalloutBuildToolbox::GetExtremititiesTexts(callout.Get(), text, secondText);

  // A view that the callout does not depend on goes first, so the callout has to compare the
  // deleted view with its own definition.
  QelDftModelToolbox::DeleteSpec(document.AddView());
  EXPECT_TRUE(IsAlive(callout));
  // Sent by hand, the notice that the section is about to go must leave the callout alive; it goes
  // only with the real deletion below.
  QelISheetViewsObserver_var(callout)->OnBeforeViewDeleted(document.Sheet().Get(), section.Get(),
                                                           1);
  EXPECT_TRUE(IsAlive(callout));

  QelDftModelToolbox::DeleteSpec(section);
  // Two callouts share the section, so one deletion has to take both, and the texts of the first
  // along with them.
  EXPECT_FALSE(IsAlive(callout));
  EXPECT_FALSE(IsAlive(other));
  EXPECT_FALSE(IsAlive(text));
  EXPECT_FALSE(IsAlive(secondText));
}

TEST_F(CalloutLinkTest, GoesWithItsViewAlsoWhenSeveralGoAtOnce) {
  const auto newSection = [&](double x) {
    const QelIView_var cut = document.AddView();
    QelIDrwCalloutSpecEditor_var(cut)->SetCuttingPlane(CuttingPlaneAt(x));
    QelIDrwCalloutSpecEditor_var(cut)->SetCalloutName(u"B");
    return cut;
  };
  const QelIView_var second = newSection(20);
  // This section is left out of the list below, which shows that its callout and registration
  // survive while others go.
  const QelIView_var kept = newSection(40);
  QelIAnnCallout_var secondCallout;
  QelIAnnCallout_var keptCallout;
  ASSERT_EQ(factory->CreateSectionCallout(second.Get(), kBelow, kAbove, secondCallout), kQelOk);
  ASSERT_EQ(factory->CreateSectionCallout(kept.Get(), kBelow, kAbove, keptCallout), kQelOk);
  const QelIAnnCallout_var callout = NewSectionCallout();

  // The first callout is deleted by its view before its own turn comes.
  QelDftModelToolbox::DeleteSpecs({section, callout, second});
  EXPECT_FALSE(IsAlive(callout));
  EXPECT_FALSE(IsAlive(secondCallout));
  EXPECT_TRUE(IsAlive(keptCallout));
  EXPECT_EQ(CalloutsOf(kept), 1);
}

TEST_F(CalloutLinkTest, GoesWithItsSheetWithoutBeingToldOfEachView) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  QelIDrwText_var text;
  QelIDrwText_var secondText;
  QelAnnCalloutBuildToolbox::GetExtremititiesTexts(callout.Get(), text, secondText);
  // Told of a deleted view, one without a definition would say that it cannot tell.
  const QelISpecObject_var bare = BareCallout(view);
  // One deletion takes the sheet with its views, callouts and texts; the bare callout has no
  // definition, so it can go only because its sheet does.
  QelDftModelToolbox::DeleteSpec(document.Sheet());
  EXPECT_FALSE(IsAlive(callout));
  EXPECT_FALSE(IsAlive(bare));
  EXPECT_FALSE(IsAlive(text));
  EXPECT_FALSE(IsAlive(section));
}

TEST_F(CalloutLinkTest, FollowsTheScaleOfItsViewFromTheSameVertices) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  double length = 0;
  QelIAnnCalloutModel_var(callout)->GetExtLength(length);
  EXPECT_NEAR(LengthOf(FirstExtremityOf(callout)), length, 1e-9);
  const std::vector<QelMathPoint2D> before = PointsOf(callout);

  // The length of an extremity is a length on paper: at scale 0.5 a length of 5, say, takes 10 in
  // the view. No update is asked for here, so the change of scale must rebuild the callout by
  // itself.
  MakeUp()->SetScale(0.5);
  EXPECT_NEAR(LengthOf(FirstExtremityOf(callout)), 2 * length, 1e-9);
  // The vertices are kept in coordinates of the view, so the scale leaves them exactly as they
  // were and the comparison needs no tolerance.
  EXPECT_EQ(PointsOf(callout), before);
}

TEST_F(CalloutLinkTest, IsRebuiltWhenThePlaneOfItsViewChanges) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  // The cut moves; the callout follows only when it is rebuilt.
  QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane(CuttingPlaneAt(10));
  // The stored line still lies at x = 0, although the section is now cut at 10: changing the
  // specification does not touch the callout.
  EXPECT_NEAR(PointsOf(callout)[0].x, 0, 1e-9);

  // The view turns a quarter turn about its normal: its x axis is the model's y.
  QelIDftView_var(view)->GetGenView()->SetAxis(
      {QelMathPoint{}, QelMathVector{0, 1, 0}, QelMathVector{-1, 0, 0}, QelMathVector{0, 0, 1}});
  // The new axes rebuild the callout, which also picks up the cut moved earlier. The view's y axis
  // is now the model's -x, so the plane x = 10 shows as the horizontal line y = -10.
  const std::vector<QelMathPoint2D> points = PointsOf(callout);
  ASSERT_EQ(points.size(), 2U);
  EXPECT_NEAR(points[0].y, -10, 1e-9);
  EXPECT_NEAR(points[1].y, -10, 1e-9);

  QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane(CuttingPlaneAt(0));
  // Moving the cut starts no rebuild, so the update is asked for by hand; without it the line
  // would stay at y = -10.
  EXPECT_EQ(QelIDrwElement_var(callout)->UpdateElement(), kQelOk);
  EXPECT_NEAR(PointsOf(callout)[0].y, 0, 1e-9);
}

TEST_F(CalloutLinkTest, RegistersOnceWithItsDefinition) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  const QelIDrwSubscriber_var subscriber = callout;
  EXPECT_TRUE(subscriber->IsConnected());
  // A second connection answers kQelOk but must not add a second registration, so the count stays
  // 1.
  EXPECT_EQ(subscriber->DoConnection(), kQelOk);
  EXPECT_EQ(CalloutsOf(section), 1);

  EXPECT_EQ(subscriber->RemoveConnection(), kQelOk);
  EXPECT_EQ(CalloutsOf(section), 0);
  EXPECT_FALSE(subscriber->IsConnected());
  // Removing a connection that is already gone is no error either, and the callout can still be
  // connected again afterwards.
  EXPECT_EQ(subscriber->RemoveConnection(), kQelOk);
  EXPECT_EQ(subscriber->DoConnection(), kQelOk);
  EXPECT_EQ(CalloutsOf(section), 1);

  // Disconnected, the callout no longer follows the scale.
  subscriber->RemoveConnection();
  const double before = LengthOf(FirstExtremityOf(callout));
  MakeUp()->SetScale(0.5);
  EXPECT_NEAR(LengthOf(FirstExtremityOf(callout)), before, 1e-9);
}

TEST_F(CalloutLinkTest, LeavesNoRegistrationWhenItsConnectionFailsPartWay) {
  // A detail has no make-up to follow, which the connection meets last.
  const QelISpecObject_var callout = BareCallout(document.AddDetail());
  // With a definition in place the connection has a view to register with before it meets the
  // missing make-up, so there is something to undo.
  QelIAnnCalloutModel_var(callout)->SetStoredDefinition(section);
  const QelIDrwSubscriber_var subscriber = callout;
  // The second attempt must end just as the first: one failed check, no callout registered, not
  // connected. A registration left behind by the first would show in the count.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_EQ(subscriber->DoConnection(), kQelUnexpected);
    EXPECT_EQ(TakeChecks(), 1);
    EXPECT_EQ(CalloutsOf(section), 0);
    EXPECT_FALSE(subscriber->IsConnected());
  }
}

TEST_F(CalloutLinkTest, WithoutDefinitionCountsAsConnectedAndTouchesNoView) {
  const QelISpecObject_var callout = BareCallout(view);
  const QelIDrwSubscriber_var subscriber = callout;
  EXPECT_EQ(subscriber->DoConnection(), kQelOk);
  // The state of being connected is kept apart from the definition: it turns true and then false
  // here though there is no view to register with.
  EXPECT_TRUE(subscriber->IsConnected());
  EXPECT_EQ(subscriber->RemoveConnection(), kQelOk);
  EXPECT_FALSE(subscriber->IsConnected());

  // Without a definition it cannot tell whether a deleted view was its own.
  QelDftModelToolbox::DeleteSpec(document.AddView());
  EXPECT_TRUE(IsAlive(callout));
  // Nothing took the failed checks earlier in this test, so the count covers the connection calls
  // as well as the deletion.
  EXPECT_EQ(TakeChecks(), 2);
}

TEST_F(CalloutLinkTest, TellsWhichViewsTakeIt) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  const QelIDrwElement_var element = callout;
  const QelIView_var other = document.AddView();
  // The same view is given another type between the calls, so only the type can change the answer:
  // 16 is taken, 12 is refused.
  for (const auto& [type, result] : {std::pair{16, kQelOk}, std::pair{12, kQelFail}}) {
    other->SetViewType(QelViewType{type});
    EXPECT_EQ(element->IsViewValid(other.Get()), result) << type;
  }
  QelListValQelBaseUnknown_var elements;
  QelListValQelBaseUnknown_var links;
  // The callout does not list what it points at; a caller gets this status and must not count on
  // the two lists.
  EXPECT_EQ(element->GetPointedElements(elements, links), kQelNotImplemented);
}

TEST_F(CalloutLinkTest, SaysThatItWasNeverToBeCalledBack) {
  const QelIAnnCallout_var callout = NewSectionCallout();
  // The event is sent by hand. The callout does nothing with it that this test can see but leave
  // one failed check that names the method.
  QelIDrwSubscriber_var(callout)->OnEventCalled(*section, *QelMake<QelDeleteNotification>());
  EXPECT_EQ(TakeChecks("QelEAnnCalloutSubscriber::OnEventCalled"), 1);
}

}  // namespace
