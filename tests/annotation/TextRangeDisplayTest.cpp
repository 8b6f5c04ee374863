// The display base of annotations whose texts are text ranges of their own, seen on edge
// indicators: where the views put them, how a ditto shows them and how they move.

#include <algorithm>
#include <limits>

#include "QelIAnnFactory.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelPaths.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

namespace {

// Comes to 5 up to rounding: the side of the square an indicator covers at ratio 1, from its
// position towards positive x and y unless its anchor point is changed.
constexpr double kStroke = 3.5 * 1.4285714;

class TextRangeDisplayTest : public ViewTest {
 protected:
  // Makes an indicator without leaders, so that whatever a Recorder sees belongs to the text
  // alone. A failed creation is recorded but doesn't stop the test: the handle then comes back
  // null.
  static QelIAnnIndicatorEdge_var Create(const QelIView_var& in, double x, double y) {
    const double position[] = {x, y};
    QelIAnnIndicatorEdge_var edge;
    EXPECT_EQ(
        QelIAnnIndicatorEdgeFactory_var(in)->CreateIndicatorEdge(position, edge, nullptr, nullptr),
        kQelOk);
    // Leaders count from 1 and the rest move up after each removal, so taking the first one again
    // and again empties the list.
    const QelIDrwEltWithLeader_var leaders = edge;
    while (leaders && leaders->GetNbLeader() > 0) leaders->RemoveLeader(1);
    if (edge) QelIDrwAnnotationComponent_var(edge)->Build();
    return edge;
  }
};

TEST_F(TextRangeDisplayTest, EveryKindOfViewMakesIndicators) {
  for (const QelIView_var& in :
       {document.AddDetail(), document.AddViewInSpace(), document.AddViewRoot()}) {
    const QelIAnnIndicatorEdge_var edge = Create(in, 100, 50);
    ASSERT_TRUE(edge);
    double x = 0, y = 0;
    QelIDrwAnnotation_var(edge)->GetPosition(x, y);
    EXPECT_THAT(QelMathPoint2D(x, y), IsAt(100, 50));
  }
}

// With ratio 2 the square grows from 5 to 10. Ratio 0 is out of bounds: the square is drawn at its
// plain size of 5 and the ratio is reported as a failed check.
TEST_F(TextRangeDisplayTest, AViewInSpaceEnlargesByItsRatioWithinItsBounds) {
  const QelIView_var space = document.AddViewInSpace();
  const QelIDft3DViewContext_var context = space;
  const QelIAnnIndicatorEdge_var edge = Create(space, 0, 0);
  context->SetRatio(2);
  QelIDrwAnnotationComponent_var(edge)->Build();
  EXPECT_THAT(Recorder(edge).Box(), IsBox(0, 2 * kStroke, 0, 2 * kStroke));

  context->SetRatio(0);
  QelIDrwAnnotationComponent_var(edge)->Build();
  EXPECT_THAT(Recorder(edge).Box(), IsBox(0, kStroke, 0, kStroke));
  EXPECT_GE(TakeFailedChecks("Ratio out of range"), 1);
}

TEST_F(TextRangeDisplayTest, AMoveAfterADittoKeepsTheDisplayedRepsOwnPlacement) {
  const QelIAnnIndicatorEdge_var edge = Create(view, 10, 10);
  QelIDrwTextProperties_var(edge)->SetAnchorPoint(25);
  QelIDrwAnnotationComponent_var(edge)->Build();
  // Draws once and drops the recording, so the indicator has been displayed before the ditto is
  // built. The braces matter: with parentheses the line would declare a new variable called edge.
  Recorder{edge};
  // Doubles and shifts by 40 in x. If this placement leaked into the displayed rep, x = 10 would
  // turn up at 60.
  const Qel3x3Matrix doubled({2, 0}, {0, 2}, {40, 0});
  EXPECT_TRUE(QelIDftDittoVisu_var(edge)->BuildDittoRep(nullptr, doubled, 0));

  QelIDrwAnnotation_var(edge)->Move(5, 0);
  // Anchor point 25 puts the position in the middle of the square. After the move from 10 to 15
  // the left side is at 15 - 2.5 = 12.5, and the lower one at 10 - 2.5 = 7.5.
  const double corner = 15 - kStroke / 2;
  EXPECT_TRUE(
      Recorder(edge).HasSegment({corner, 10 - kStroke / 2}, {corner + kStroke, 10 - kStroke / 2}));
}

TEST_F(TextRangeDisplayTest, AMirroringDittoOfAHugeOrUnboundedAngleIsBuilt) {
  const QelIAnnIndicatorEdge_var edge = Create(view, 0, 0);
  const QelIDrwAnnotationComponent_var component = edge;
  component->SetOrientationReference(DftOrientationReference{1});
  const Qel3x3Matrix mirrored({1, 0}, {0, -1});
  // Taking a full turn off 1e300 leaves it unchanged, and infinity stays infinite, so bringing
  // such an angle into range by repeated subtraction would never end.
  for (const double angle : {1e300, std::numeric_limits<double>::infinity()}) {
    component->SetOrientation(angle);
    EXPECT_TRUE(QelIDftDittoVisu_var(edge)->BuildDittoRep(nullptr, mirrored, 0)) << angle;
  }
  // Failed checks are collected and dropped, as only the building of the ditto matters here.
  TakeFailedChecks();
}

TEST_F(TextRangeDisplayTest, AFlippingSymbolFollowsTheMirrorOfItsViewInSpace) {
  const QelIView_var space = document.AddViewInSpace();
  const QelIDft3DViewContext_var context = space;
  constexpr double kPosition[] = {0, 0};
  QelIDftRough_var rough;
  ASSERT_EQ(QelIAnnFactory_var(space)->CreateDftRough(kPosition, rough.Out()), kQelOk);
  const QelIDftRoughModel_var model = rough;
  // The leftmost of the points farthest from the line of the apex: the end of the long leg, or
  // that of the line once the symbol is mirrored in x.
  const auto farLeft = [&] {
    // Each call builds again, so that a mirror or flip set since the last one shows in the
    // drawing.
    QelIDrwAnnotationComponent_var(rough)->Build();
    const Recorder drawn(rough);
    double far = 0;
    for (const Recorder::Contour& stroke : drawn.strokes) {
      for (const QelMathPoint2D point : stroke.points) far = std::max(far, std::abs(point.y));
    }
    double left = std::numeric_limits<double>::max();
    for (const Recorder::Contour& stroke : drawn.strokes) {
      for (const QelMathPoint2D point : stroke.points) {
        // Compares distances from y = 0 with a tolerance, since points at the same height may
        // differ by rounding.
        if (std::abs(std::abs(point.y) - far) < 1e-3) left = std::min(left, point.x);
      }
    }
    // The distance has lost its sign. A drawing that reaches above y = 0 gives it back as
    // positive, one that stays at or below as negative.
    return QelMathPoint2D(left, drawn.Box().YMax() > 1e-3 ? far : -far);
  };
  // Taken before any mirror is set: the reference for the comparisons below.
  const QelMathPoint2D upright = farLeft();
  EXPECT_GT(upright.y, 0);

  context->SetMirror(QelDftMirror::UpsideDown);
  ASSERT_EQ(model->SetFlipText(true), kQelOk);
  EXPECT_THAT(farLeft(), IsAt(upright.x, -upright.y));
  // Mirrored in x as well, the leftmost far point is a different point of the symbol, so only the
  // signs are compared and not the coordinates.
  context->SetMirror(QelDftMirror::Both);
  const QelMathPoint2D both = farLeft();
  EXPECT_LT(both.x, 0);
  EXPECT_LT(both.y, 0);

  // The mirror is still Both. Switching the flip off is enough to bring the upright symbol back.
  ASSERT_EQ(model->SetFlipText(false), kQelOk);
  EXPECT_THAT(farLeft(), IsAt(upright.x, upright.y));
}

TEST_F(TextRangeDisplayTest, AHighlightedIndicatorIsOutlinedOnlyWhenInteractive) {
  const QelIAnnIndicatorEdge_var edge = Create(view, 10, 10);
  const QelRef<Qel2DRep> rep = QelI2DGeoVisu_var(edge)->BuildRep();
  ASSERT_TRUE(rep);
  rep->SetHighlight(QelRep::Highlight::Highlighted);
  QelRepPath path(rep.Get());
  Recorder printed;
  rep->DrawPath(printed, path);
  // The one change between the two drawings of the same path, so the extra stroke can only come
  // from the interactive context. It is drawn last and surrounds the square from 10 to 15.
  path.SetInteractiveContext(QelInteractiveContext::Lasting);
  Recorder shown;
  rep->DrawPath(shown, path);
  ASSERT_EQ(shown.strokes.size(), printed.strokes.size() + 1);
  EXPECT_THAT(shown.strokes.back().Box(), IsBox(10, 10 + kStroke, 10, 10 + kStroke));
}

}  // namespace
