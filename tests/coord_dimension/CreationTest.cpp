/*
 * Checks what creating a coordinate dimension yields and what a refused creation leaves behind.
 * Each test calls the factory, then reads the result back through other interfaces of the same
 * object: values, text, frame and leader. The refusal test compares the feature count and the
 * output handles from before and after a row of bad calls.
 */
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/system/QelScopedValue.h"
#include "tests/coord_dimension/CoordDimensionFixture.h"
#include "tests/support/Recorder.h"

namespace {

using testing::ElementsAre;

class CreationTest : public CoordDimensionFixture {};

TEST_F(CreationTest, InTheViewItselfItShowsThePointInAFrameOnAFreeLeader) {
  const QelIDftCoordDimension_var dimension = NewDimension({30, 15});
  // Two numbers are stored for a point of the view; reading them back reports kind 0 and fills z
  // with 0.
  EXPECT_THAT(StoredValues(dimension), ElementsAre(30, 15));
  EXPECT_EQ(ValuesOf(dimension), (Values{0, 30, 15, 0}));
  EXPECT_EQ(StringOf(dimension), "X = 30.0\nY = 15.0");

  const QelIDrwText_var text = dimension;
  const QelIDrwAnnFrame_var frame = text->GetGlobalFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->GetFrameType(), QelDrwFrameType::Rectangle);

  const QelIDrwEltWithLeader_var owner = dimension;
  ASSERT_EQ(owner->GetNbLeader(), 1);
  const QelIDrwLeader_var leader = LeaderOf(owner);
  // The dimension was placed on the view itself, so the leader's tip is a bare position tied to no
  // element.
  EXPECT_FALSE(leader->GetPointAssoc());
  EXPECT_THAT(leader->GetPoint(1), IsAt(30, 15));

  // The leader runs straight to the nearest corner of the frame.
  QelMathPoint2D corners[4];
  text->GetTextBox(corners[0], corners[1], corners[2], corners[3]);
  const QelMathPoint2D tip{30, 15};
  const QelMathPoint2D corner =
      *std::ranges::min_element(corners, {}, [&](QelMathPoint2D c) { return tip.DistanceTo(c); });
  const Recorder drawn(dimension);
  // Both samples lie on the line from tip to corner, so a bent leader or one drawn to another
  // corner would miss them.
  EXPECT_TRUE(drawn.IsInked(tip.Towards(corner, 0.5)));
  EXPECT_TRUE(drawn.IsInked(tip.Towards(corner, 0.95)));
}

TEST_F(CreationTest, APointOfTheDrawingAlwaysHasTwoValues) {
  const QelIDrwGeometry_var point = AddPoint(view, {25, 40});
  // `inSpace` is true here, yet kind 0 comes back: the picked drawing point decides, not the flag.
  const QelIDftCoordDimension_var dimension = NewDimension({25, 40}, point.Get(), true);
  EXPECT_EQ(ValuesOf(dimension), (Values{0, 25, 40, 0}));
  EXPECT_EQ(StringOf(dimension), "X = 25.0\nY = 40.0");
}

TEST_F(CreationTest, TheApplicationsFactoryMakesTheSame) {
  const double point[] = {30, 15};
  QelIDftCoordDimension_var dimension;
  EXPECT_EQ(QelIDftAnnotationFactory_var(view)->CreateDftCoordDimension(
                point, view.Get(), kPosition, false, dimension.Out()),
            kQelOk);
  EXPECT_EQ(StringOf(dimension), "X = 30.0\nY = 15.0");
}

TEST_F(CreationTest, ARefusedCallLeavesTheViewAsItWas) {
  // Made before the features are counted, so that it is part of the count the refused calls must
  // keep.
  const QelIDftCoordDimension_var held = NewDimension({1, 2});
  const int features = FeatureCount();
  const double point[] = {1, 2};
  // A non-null pointer in the output slot is itself a reason for refusal, and it must still hold
  // the same object afterwards.
  QelIDftCoordDimension* occupied = held.Get();
  QelIDftCoordDimension_var out;
  EXPECT_EQ(factory->CreateDftCoordDimension(point, nullptr, kPosition, false, out.Out()),
            kQelUnexpected);
  EXPECT_EQ(factory->CreateDftCoordDimension(nullptr, view.Get(), kPosition, false, out.Out()),
            kQelUnexpected);
  EXPECT_EQ(factory->CreateDftCoordDimension(point, view.Get(), nullptr, false, out.Out()),
            kQelUnexpected);
  EXPECT_EQ(factory->CreateDftCoordDimension(point, view.Get(), kPosition, false, nullptr),
            kQelUnexpected);
  EXPECT_EQ(factory->CreateDftCoordDimension(point, view.Get(), kPosition, false, &occupied),
            kQelUnexpected);
  const double nowhere[] = {std::nan(""), 2};
  EXPECT_EQ(factory->CreateDftCoordDimension(nowhere, view.Get(), kPosition, false, out.Out()),
            kQelInvalidArg);
  // Needs a third value because `inSpace` is true; 1 and 2 are accepted elsewhere, so the refusal
  // comes from 1e10.
  const double farAway[] = {1, 2, 1e10};
  EXPECT_EQ(factory->CreateDftCoordDimension(farAway, view.Get(), kPosition, true, out.Out()),
            kQelInvalidArg);
  EXPECT_EQ(occupied, held.Get());
  EXPECT_FALSE(out);
  EXPECT_EQ(FeatureCount(), features);
  // Five matches the calls answered with kQelUnexpected; the two answered with kQelInvalidArg add
  // no failed check.
  EXPECT_EQ(TakeFailedChecks(), 5);
}

}  // namespace
