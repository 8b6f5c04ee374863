// Dragging the extremities of a built callout, and freeing its texts where they stand.

#include "QelAnnCalloutBuildToolbox.h"
#include "QelIAnnCallout.h"
#include "QelIAnnCalloutModel.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIAnnCalloutProperties.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIView.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/ViewTest.h"

namespace {

using Point = QelMathPoint2D;
using Toolbox = QelAnnCalloutBuildToolbox;

/// A section along the line x = 50 of a front view at full size, from (50, -40) to (50, 40):
/// its first extremity line runs down from (50, -40), its second up from (50, 40).
class CalloutDrag : public ViewTest {
 protected:
  CalloutDrag() {
    view->SetViewType(QelViewType::Front);
    definitionView->SetViewType(QelViewType::Front);
    const QelIDrwCalloutSpecEditor_var editor = definitionView;
    editor->SetCalloutName(QelUnicodeString("A"));
    editor->SetCuttingPlane({{50, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    const double first[] = {50, -40};
    const double second[] = {50, 40};
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateSectionCallout(definitionView.Get(), first, second,
                                                             callout),
              kQelOk);
    model = callout;
    properties = callout;
  }
  /// Every build of a callout text says that a callout text has no leaders.
  void TearDown() override { TakeFailedChecks("Shouldn't use QelIDrwEltWithLeader"); }

  QelMathLine2D Extremity(int extremity) const {
    QelMathLine2D lines[2];
    EXPECT_EQ(Toolbox::ReadExtremities(callout.Get(), lines[0], lines[1]), kQelOk);
    return lines[extremity];
  }
  double Offset(int extremity) const {
    double offsets[2] = {};
    EXPECT_EQ(model->GetExtremityOffsets(offsets[0], offsets[1]), kQelOk);
    return offsets[extremity];
  }

  QelIView_var definitionView = document.AddView({.position = {300, 150}});
  QelIAnnCallout_var callout;
  // Made with the callout.
  QelIAnnCalloutModel_var model;
  QelIAnnCalloutProperties_var properties;
};

MATCHER_P2(IsNear, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 1e-6; }

TEST_F(CalloutDrag, TheArrowMeetsItsExtremityHalfWay) {
  Point point;
  EXPECT_EQ(properties->GetArrowPointOnExtremity(0, point), kQelOk);
  EXPECT_THAT(point, IsNear(50, -42.5));
  EXPECT_EQ(properties->GetArrowPointOnExtremity(1, point), kQelOk);
  EXPECT_THAT(point, IsNear(50, 42.5));
}

TEST_F(CalloutDrag, EachModeShiftsTheDraggedExtremityOnly) {
  // The target lies 20 beyond the first end, along the first extremity line.
  const Point target{10, -60};
  EXPECT_EQ(properties->MoveExtremity(0, target, 1), kQelOk);
  EXPECT_DOUBLE_EQ(Offset(0), 20);
  EXPECT_DOUBLE_EQ(Offset(1), 0);
  EXPECT_THAT(Extremity(0).GetOrigin(), IsNear(50, -60));

  // Keeping the arrow on the target: back by the arrow's distance from the start, 2.5.
  EXPECT_EQ(properties->MoveExtremity(0, target, 0), kQelOk);
  EXPECT_DOUBLE_EQ(Offset(0), 17.5);
  // The second end, dragged 10 inwards, by the difference between both projections.
  EXPECT_EQ(properties->MoveExtremity(1, {0, 30}, 2), kQelOk);
  EXPECT_DOUBLE_EQ(Offset(0), 17.5);
  // The projections lie 70 and 10 before both ends: the shift is their difference, 60.
  EXPECT_DOUBLE_EQ(Offset(1), -70);
}

TEST_F(CalloutDrag, DraggingOneEndPastTheOtherMovesBoth) {
  // Dragged to 100 beyond the second end: the two ends would cross, so both follow.
  EXPECT_EQ(properties->MoveExtremity(0, {50, 140}, 1), kQelOk);
  EXPECT_DOUBLE_EQ(Offset(0), -180);
  EXPECT_DOUBLE_EQ(Offset(1), 100);
}

TEST_F(CalloutDrag, AStepsSectionIsNotDragged) {
  const QelIDrwCalloutSpecEditor_var editor = definitionView;
  editor->SetCuttingProfile({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, -40}, {20, 0}, {0, 40}});
  QelIAnnCallout_var steps;
  EXPECT_EQ(QelIAnnFactory_var(view)->CreateMultiPlaneSectionCallout(definitionView.Get(), steps),
            kQelOk);
  QelMathLine2D before[2];
  EXPECT_EQ(Toolbox::ReadExtremities(steps.Get(), before[0], before[1]), kQelOk);
  EXPECT_EQ(QelIAnnCalloutProperties_var(steps)->MoveExtremity(0, {0, -60}, 1), kQelOk);
  QelMathLine2D after[2];
  EXPECT_EQ(Toolbox::ReadExtremities(steps.Get(), after[0], after[1]), kQelOk);
  EXPECT_EQ(after[0].GetOrigin(), before[0].GetOrigin());
  double offsets[2] = {1, 1};
  EXPECT_EQ(QelIAnnCalloutModel_var(steps)->GetExtremityOffsets(offsets[0], offsets[1]), kQelOk);
  EXPECT_THAT(offsets, testing::ElementsAre(0.0, 0.0));
}

TEST_F(CalloutDrag, TheTextsStayWhereTheyWereFreed) {
  QelIDrwText_var texts[2];
  EXPECT_EQ(Toolbox::GetExtremititiesTexts(callout.Get(), texts[0], texts[1]), kQelOk);
  const QelIDrwAnnotation_var first = texts[0];
  Point before;
  first->GetPosition(before.x, before.y);
  EXPECT_EQ(properties->SetTextFreePos(true), kQelOk);
  double u = 0;
  double v = 0;
  EXPECT_EQ(model->GetTextOffset(QelIAnnCalloutModel::First, u, v), kQelOk);
  Point relative;
  EXPECT_EQ(Toolbox::SheetToCalloutPosition(callout.Get(), before, 0, relative), kQelOk);
  EXPECT_THAT(relative, IsNear(u, v));
  // A new rule of placement recomputes the callout, which leaves a free text alone.
  EXPECT_EQ(properties->SetTextAttachMode(QelAnnCalloutTextAttachMode::Mode2), kQelOk);
  Point after;
  first->GetPosition(after.x, after.y);
  EXPECT_THAT(after, IsNear(before.x, before.y));
}

}  // namespace
