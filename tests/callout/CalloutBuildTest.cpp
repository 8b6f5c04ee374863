// What the build of a callout computes from its definition and its view: the vertices of the
// cutting line, the extremity lines, the arrows and the places of the texts.

#include <cmath>

#include "QelAnnCalloutToolbox.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelIProperty.h"
#include "platform/system/QelScopedValue.h"
#include "tests/callout/CalloutGeometryFixture.h"

namespace {

using testing::ElementsAre;

class CalloutBuildTest : public CalloutGeometryTest {};

// The vertices come out in the order of the trace, not in that of the points given. A point may
// also lie off the trace: (10, 40) is 40 units away and lands on (50, 40).
TEST_F(CalloutBuildTest, ASectionLiesOnTheTraceOfItsPlaneWithItsEndsInEitherOrder) {
  for (const auto& [first, second] :
       {std::pair{Point{50, -30}, Point{10, 40}}, std::pair{Point{10, 40}, Point{50, -30}}}) {
    const QelIAnnCallout_var callout = Section(first, second);
    ASSERT_TRUE(callout);
    EXPECT_FALSE(Failed(callout));
    // The trace of x = 50 runs up the view; the points fall on it at y = -30 and y = 40.
    EXPECT_THAT(Points(callout), ElementsAre(IsAt(50, -30), IsAt(50, 40)));
    const auto extremities = Extremities(callout);
    // An extremity line starts at its vertex and runs outward by the default length of 5: down
    // from -30 to -35 at one end, up from 40 to 45 at the other.
    EXPECT_THAT(extremities[0], Runs(Point{50, -30}, Point{50, -35}));
    EXPECT_THAT(extremities[1], Runs(Point{50, 40}, Point{50, 45}));
    // Both arrows stand on the same side, their heads half-way along the extremity lines.
    const auto arrows = Arrows(callout);
    EXPECT_THAT(arrows[0], Runs(Point{50, -32.5}, Point{70, -32.5}));
    EXPECT_THAT(arrows[1], Runs(Point{50, 42.5}, Point{70, 42.5}));
  }
}

TEST_F(CalloutBuildTest, LengthsFollowTheScaleOfTheView) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  // Lengths are divided by the scale while the vertices stay put: at 0.5 an extremity line of 5
  // becomes 10 and an arrow of 20 becomes 40. The arrow then stands at 40 + 10 / 2 = 45 and
  // reaches 50 + 40 = 90.
  MakeUp()->SetScale(0.5);
  Update(callout);
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(50, -30), IsAt(50, 40)));
  const auto extremities = Extremities(callout);
  EXPECT_NEAR(extremities[0].GetLength(), 10, 1e-9);
  EXPECT_NEAR(extremities[1].GetLength(), 10, 1e-9);
  EXPECT_THAT(Arrows(callout)[1], Runs(Point{50, 45}, Point{90, 45}));
}

TEST_F(CalloutBuildTest, MovingTheCutMovesEverythingAtTheNextUpdate) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  const auto before = Texts(callout);
  const std::array<Point, 2> textsBefore{PositionOf(before[0]), PositionOf(before[1])};
  Editor()->SetCuttingPlane(SquareCut(60));
  Update(callout);
  // The ends keep their y of -30 and 40, since the plane moves square to its trace. Lines, arrows
  // and texts shift by the same 10 in x.
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(60, -30), IsAt(60, 40)));
  const auto extremities = Extremities(callout);
  EXPECT_THAT(extremities[0], Runs(Point{60, -30}, Point{60, -35}));
  EXPECT_THAT(extremities[1], Runs(Point{60, 40}, Point{60, 45}));
  const auto arrows = Arrows(callout);
  EXPECT_THAT(arrows[0], Runs(Point{60, -32.5}, Point{80, -32.5}));
  EXPECT_THAT(arrows[1], Runs(Point{60, 42.5}, Point{80, 42.5}));
  for (int i = 0; i < 2; ++i) {
    EXPECT_THAT(PositionOf(Texts(callout)[i]), IsAt(textsBefore[i].x + 10, textsBefore[i].y));
  }
}

TEST_F(CalloutBuildTest, ACutParallelToTheViewFailsAndKeepsTheVertices) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  // This plane is z = 5, spanned by the x and y directions. It does not cross the view, so there
  // is no trace to lay vertices on.
  Editor()->SetCuttingPlane({{0, 0, 5}, {1, 0, 0}, {0, 1, 0}});
  Update(callout);
  EXPECT_TRUE(Failed(callout));
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(50, -30), IsAt(50, 40)));

  Editor()->SetCuttingPlane(SquareCut(50));
  Update(callout);
  EXPECT_FALSE(Failed(callout));
}

TEST_F(CalloutBuildTest, AnObliqueCutIsShiftedByItsOffset) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  EXPECT_TRUE(QelAnnCalloutBuildToolbox::IsPerpendicular(callout.Get()));
  // Turned about the trace x = 50, 45 degrees out of square with the view.
  Editor()->SetCuttingPlane({{50, 0, 0}, {0, 1, 0}, {-1, 0, 1}});
  // The normal of this plane is (0, 1, 0) x (-1, 0, 1) = (1, 0, 1), which is neither in the view
  // nor square to it. The offset takes the vertices from x = 50 to 50 - 3 = 47.
  Model(callout)->SetStoredOffsetForPlane(3);
  Update(callout);
  EXPECT_FALSE(QelAnnCalloutBuildToolbox::IsPerpendicular(callout.Get()));
  EXPECT_FALSE(Failed(callout));
  // Across the upward trace, the offset goes to the left.
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(47, -30), IsAt(47, 40)));
}

TEST_F(CalloutBuildTest, ASectionWithoutItsParametersStandsOneEachSideOfItsOrigin) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  // Missing parameters do not fail the build: it records one failed check, falls back to -1 and 1
  // along the trace and still ends with a good status.
  ASSERT_EQ(QelIProperty_var(callout)->RemoveProperty("ExtremitiesParam"), kQelOk);
  Update(callout);
  EXPECT_EQ(TakeFailedChecks("QelAnnCalloutBuildToolbox"), 1);
  EXPECT_FALSE(Failed(callout));
  // From the foot of the origin of the model on the trace, (50, 0), one unit up and down it.
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(50, -1), IsAt(50, 1)));
}

TEST_F(CalloutBuildTest, AViewTooSmallToScaleByWritesNothing) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  MakeUp()->SetScale(GetDrwTolerance(QelDrwTolerance::MinRatio));
  // A changed length makes a write visible: the extremity line must still end at 45, which comes
  // from the length of 5 in the build before.
  Model(callout)->SetExtLength(8);
  EXPECT_EQ(QelAnnCalloutBuildToolbox::UpdateDescription(callout.Get()), kQelUnexpected);
  TakeFailedChecks();
  EXPECT_THAT(Extremities(callout)[1], Runs(Point{50, 40}, Point{50, 45}));
}

TEST_F(CalloutBuildTest, AMultiPlaneSectionTakesTheVerticesOfItsProfile) {
  // From the front, profile and view coordinates agree. From behind, y changes sign, so the last
  // vertex (40, 30) becomes (40, -30) and is stored first.
  const QelList<QelMathPoint2D> vertices{{0, 0}, {40, 0}, {40, 30}};
  EXPECT_THAT(Points(MultiPlane(vertices)), ElementsAre(IsAt(0, 0), IsAt(40, 0), IsAt(40, 30)));
  // Seen from behind, the profile is stored from its last vertex.
  EXPECT_THAT(Points(MultiPlane(vertices, ProfilePlane(false))),
              ElementsAre(IsAt(40, -30), IsAt(40, 0), IsAt(0, 0)));
}

TEST_F(CalloutBuildTest, AProfileThatCannotBeDrawnFailsTheBuildAndStoresNoNumbers) {
  const QelIAnnCallout_var callout = MultiPlane({{0, 0}, {40, 0}, {40, 30}});
  const auto extremities = Extremities(callout);
  struct Case {
    const char* what;
    QelList<QelMathPoint2D> vertices;
    QelMathPlane plane;
  };
  // A repeated vertex at either end makes an end segment of zero length, which has no direction. A
  // profile in a plane square to the view is seen edge on.
  const Case cases[] = {
      {"a repeated first vertex", {{0, 0}, {0, 0}, {40, 30}}, ProfilePlane()},
      {"a repeated last vertex", {{0, 0}, {40, 30}, {40, 30}}, ProfilePlane()},
      {"a profile square to the view", {{0, 0}, {40, 30}}, SquareCut(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor()->SetCuttingProfile(c.plane, c.vertices);
    Update(callout);
    EXPECT_TRUE(Failed(callout));
    TakeFailedChecks();
    const auto kept = Extremities(callout);
    EXPECT_THAT(kept[0], Runs(extremities[0].GetOrigin(), extremities[0].EvalPoint(1)));
  }
}

TEST_F(CalloutBuildTest, ADatumKeepsItsVerticesWithoutDefinition) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  // As a datum the callout updates without a cut. Its vertices stay, but the rest still follows
  // the attributes: a length of 8 takes the second end to 40 + 8 = 48.
  ASSERT_EQ(QelAnnBuildStatusToolbox::SetDatum(callout.Get(), true), kQelOk);
  ASSERT_EQ(Model(callout)->RemoveDefinition(), kQelOk);
  Model(callout)->SetExtLength(8);
  Update(callout);
  EXPECT_FALSE(Failed(callout));
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(50, -30), IsAt(50, 40)));
  EXPECT_THAT(Extremities(callout)[1], Runs(Point{50, 40}, Point{50, 48}));
  // Linked again, so that it goes with its definition.
  EXPECT_EQ(Model(callout)->SetDefinition(definitionView), kQelOk);
}

TEST_F(CalloutBuildTest, TheArrowsStandWhereArrowPosSays) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  struct Case {
    unsigned int percent;
    double y;
  };
  // The percentage counts from the outer end of the extremity line back to the vertex: 0 gives 45,
  // 100 gives 40 and 20 gives 45 - 0.2 * 5 = 44.
  for (const Case c : {Case{0, 45}, Case{100, 40}, Case{20, 44}}) {
    ASSERT_EQ(Model(callout)->SetArrowPos(c.percent), kQelOk);
    Update(callout);
    EXPECT_THAT(Arrows(callout)[1], Runs(Point{50, c.y}, Point{70, c.y})) << c.percent;
  }
}

TEST_F(CalloutBuildTest, ATailAttachedArrowEndsOnTheExtremity) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  // Mode 1 sets the arrow back by its own length, from 50 - 20 = 30 to 50, so that its end and not
  // its start meets the extremity line.
  ASSERT_EQ(Model(callout)->SetArrowAttachMode(1), kQelOk);
  Update(callout);
  EXPECT_THAT(Arrows(callout)[0], Runs(Point{30, -32.5}, Point{50, -32.5}));
  EXPECT_THAT(Arrows(callout)[1], Runs(Point{30, 42.5}, Point{50, 42.5}));
}

/// Where a text of the callout stands, by the rule of each attach mode, from its box and size.
class CalloutTextPlaceTest : public CalloutBuildTest {
 protected:
  // Gives how far a text stands from its anchor: a share of its font size plus half the distance
  // between the first and last corners of its box. It measures the text as it is now, so call it
  // after the update.
  static double Clearance(const QelIDrwText_var& text, double factor) {
    std::array<Point, 4> box;
    text->GetTextBox(box[0], box[1], box[2], box[3]);
    double size = 0;
    EXPECT_EQ(QelIDrwTextProperties_var(text)->GetFontSize(size), kQelOk);
    return factor * size + box[0].DistanceTo(box[3]) / 2;
  }
};

TEST_F(CalloutTextPlaceTest, EachAttachModePlacesTheTextsByItsRule) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  for (unsigned int mode = 0; mode <= 3; ++mode) {
    ASSERT_EQ(Model(callout)->SetTextAttachMode(mode), kQelOk);
    Update(callout);
    const QelIDrwText_var text = Texts(callout)[1];
    // The anchor of each mode, indexed by its number: the far end of the arrow (70, 42.5) for 0
    // and 2, the outer end of the extremity line (50, 45) for 1, the middle of the arrow (60,
    // 42.5) for 3. Mode 2 then moves the text sideways, the others move it up.
    const double y = std::array{42.5, 45.0, 42.5, 42.5}[mode];
    const double x = std::array{70.0, 50.0, 70.0, 60.0}[mode];
    const Point expected = mode == 2 ? Point{x + Clearance(text, 0.3), y}
                                     : Point{x, y + Clearance(text, mode == 0 ? 0.4 : 0.3)};
    EXPECT_THAT(PositionOf(text), IsAt(expected.x, expected.y)) << mode;
  }
}

TEST_F(CalloutTextPlaceTest, AnEarlierCalloutKeepsItsTextAtTheEndOfItsArrow) {
  struct Case {
    int version;
    double x;
  };
  // The arrows start off the extremity lines, from which the current rule measures.
  for (const Case c : {Case{64210, 30}, Case{52000, 30}, Case{51999, 50}}) {
    QelIAnnCallout_var callout;
    {
      // The version holds while the callout is made and is restored when the block ends. The
      // update below runs outside it, so the rule it applies depends on what the callout kept from
      // its creation.
      const QelScopedValue version(QelDrwAnnotVersioningToolbox::Current().component, c.version);
      callout = Section({50, -30}, {50, 40});
    }
    // Mode 1 makes the arrow run from 30 to 50, where the two rules part: the current one takes
    // the end away from the extremity line, x = 30, and the one up to 51999 takes the end of the
    // arrow, x = 50.
    ASSERT_EQ(Model(callout)->SetArrowAttachMode(1), kQelOk);
    ASSERT_EQ(Model(callout)->SetTextAttachMode(0), kQelOk);
    Update(callout);
    const QelIDrwText_var text = Texts(callout)[1];
    EXPECT_THAT(PositionOf(text), IsAt(c.x, 42.5 + Clearance(text, 0.4))) << c.version;
  }
}

TEST_F(CalloutTextPlaceTest, FreeTextsKeepTheirPlaceBesideTheirArrows) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  const QelIDrwText_var second = Texts(callout)[1];
  second->SetPosition(75, 50);
  // The offsets are taken from where the text stands when it is set free, so its position has to
  // be set first.
  ASSERT_EQ(Model(callout)->SetTextFreePos(true), kQelOk);
  double u = 0;
  double v = 0;
  ASSERT_EQ(Model(callout)->GetTextOffset(QelIAnnCalloutModel::Second, u, v), kQelOk);
  // From the middle of the arrow, (60, 42.5), along the extremity line (up) and the arrow (right).
  EXPECT_NEAR(u, 7.5, 1e-9);
  EXPECT_NEAR(v, 15, 1e-9);
  Update(callout);
  EXPECT_THAT(PositionOf(second), IsAt(75, 50));
  // The offsets are not scaled with the arrow: its middle moves to (70, 45), and adding 15 and 7.5
  // gives (85, 52.5).
  MakeUp()->SetScale(0.5);
  Update(callout);
  // The arrow now runs from (50, 45) to (90, 45).
  EXPECT_THAT(PositionOf(second), IsAt(85, 52.5));
}

TEST_F(CalloutBuildTest, SheetPositionsAreTakenIntoTheFrameOfEitherEnd) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  struct Case {
    int extremity;
    Point given;
    Point expected;
  };
  // The first end looks down with its arrow to the right, the second up: a mirrored frame.
  const Case cases[] = {{0, {62, -35.5}, {3, 2}}, {1, {62, 45.5}, {3, 2}}, {1, {60, 42.5}, {0, 0}}};
  // Positions count from the middle of the arrow, first along the extremity line, then along the
  // arrow. For the first end that is (60, -32.5), so (62, -35.5) lies 3 down and 2 to the right:
  // (3, 2).
  for (const Case& c : cases) {
    Point position{9, 9};
    ASSERT_EQ(QelAnnCalloutBuildToolbox::SheetToCalloutPosition(callout.Get(), c.given, c.extremity,
                                                                position),
              kQelOk);
    EXPECT_THAT(position, IsAt(c.expected.x, c.expected.y));
  }
  Point position{9, 9};
  // The ends are numbered 0 and 1. Another index is refused, and the output is zeroed rather than
  // left at 9.
  EXPECT_EQ(QelAnnCalloutBuildToolbox::SheetToCalloutPosition(callout.Get(), {1, 1}, 2, position),
            kQelInvalidArg);
  EXPECT_THAT(position, IsAt(0, 0));
  TakeFailedChecks();
}

TEST_F(CalloutBuildTest, ExtremityParametersMustDiffer) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  EXPECT_EQ(QelAnnCalloutBuildToolbox::WriteExtremitiesParam(callout.Get(), 2, 2.0005),
            kQelInvalidArg);
  EXPECT_EQ(TakeFailedChecks("QelAnnCalloutBuildToolbox"), 1);
  // Parameters written directly keep their order: 10 stays the first vertex although -5 lies lower
  // on the trace.
  EXPECT_EQ(QelAnnCalloutBuildToolbox::WriteExtremitiesParam(callout.Get(), 10, -5), kQelOk);
  Update(callout);
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(50, 10), IsAt(50, -5)));
}

TEST_F(CalloutBuildTest, OnlyViewsOfTheTypesThatTakeCalloutsAreValid) {
  // The values test both sides of the limits: 1 and 11 pass, 0 and 12 do not, and 16 passes
  // between two refused neighbours, 13 and 17.
  for (const int type : {0, 1, 11, 12, 13, 16, 17}) {
    view->SetViewType(QelViewType{type});
    EXPECT_EQ(QelAnnCalloutBuildToolbox::IsViewTypeValidForCalloutCreation(view.Get()),
              (type >= 1 && type <= 11) || type == 16)
        << type;
  }
  EXPECT_FALSE(QelAnnCalloutBuildToolbox::IsViewTypeValidForCalloutCreation(nullptr));
  EXPECT_FALSE(QelAnnCalloutBuildToolbox::IsViewTypeValidForCalloutCreation(MakeUp().Get()));
}

TEST_F(CalloutBuildTest, AnEarlierCalloutPlacesItsCutFromTheOriginOfTheCut) {
  QelIAnnCallout_var callout;
  {
    const QelScopedValue earlier(QelDrwAnnotVersioningToolbox::Current().component, 64000);
    callout = Section({50, -30}, {50, 40}, {{50, 7, 0}, {0, 1, 0}, {0, 0, 1}});
  }
  EXPECT_FALSE(QelAnnCalloutToolbox::IsNewPosBehaviorActivated(callout.Get()));
  // Its parameters count from the origin of the cut, (50, 7), where the points gave -37 and 33.
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(50, -30), IsAt(50, 40)));
  // Activation keeps the parameters -37 and 33 but changes what they count from, so the section
  // slides 7 down the trace. The points show it without an update in between.
  ASSERT_EQ(QelAnnCalloutToolbox::ActivateNewPosBehavior(callout.Get()), kQelOk);
  EXPECT_TRUE(QelAnnCalloutToolbox::IsNewPosBehaviorActivated(callout.Get()));
  // Now from the foot of the origin of the model, (50, 0).
  EXPECT_THAT(Points(callout), ElementsAre(IsAt(50, -37), IsAt(50, 33)));
}

}  // namespace
