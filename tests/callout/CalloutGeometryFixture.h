#pragma once

#include <array>
#include <vector>

#include "QelAnnBuildStatusToolbox.h"
#include "QelAnnCalloutBuildToolbox.h"
#include "QelIAnnCallout.h"
#include "QelIAnnCalloutModel.h"
#include "QelIAnnFactory.h"

#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelISpecObject.h"
#include "tests/support/ViewTest.h"

using Point = QelMathPoint2D;

/// A front view at full size on the origin of its sheet, in the plane xy of the model, and a
/// generated view whose cut the callouts show.
class CalloutGeometryTest : public ViewTest {
 protected:
  /// The plane x = `x` of the model, whose trace on the view is the vertical line through x.
  static QelMathPlane SquareCut(double x) { return {{x, 0, 0}, {0, 1, 0}, {0, 0, 1}}; }
  /// A plane in the plane of the view: a stepped cut whose vertices are those of the view, or
  /// mirrored upside down when `facing` is false.
  static QelMathPlane ProfilePlane(bool facing = true) {
    return {{0, 0, 0}, {1, 0, 0}, {0, facing ? 1.0 : -1.0, 0}};
  }

  CalloutGeometryTest() {
    view->SetViewType(QelViewType::Front);
    definitionView->SetViewType(QelViewType::Front);
    Editor()->SetCalloutName(QelUnicodeString("A"));
  }

  /// Every build of a callout's text tells that it was asked for its leaders.
  void TearDown() override { TakeFailedChecks("Shouldn't use QelIDrwEltWithLeader::GetN"); }

  QelIDrwCalloutSpecEditor_var Editor() const { return definitionView; }

  QelIAnnCallout_var Section(Point first, Point second, const QelMathPlane& cut = SquareCut(50)) {
    Editor()->SetCuttingPlane(cut);
    QelIAnnCallout_var callout;
    const double a[] = {first.x, first.y};
    const double b[] = {second.x, second.y};
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateSectionCallout(definitionView.Get(), a, b, callout),
              kQelOk);
    return callout;
  }
  QelIAnnCallout_var MultiPlane(const QelList<QelMathPoint2D>& vertices,
                                const QelMathPlane& plane = ProfilePlane()) {
    Editor()->SetCuttingProfile(plane, vertices);
    QelIAnnCallout_var callout;
    EXPECT_EQ(
        QelIAnnFactory_var(view)->CreateMultiPlaneSectionCallout(definitionView.Get(), callout),
        kQelOk);
    return callout;
  }

  static QelIAnnCalloutModel_var Model(const QelIAnnCallout_var& callout) { return callout; }
  static void Update(const QelIAnnCallout_var& callout) {
    const QelISpecObject_var feature = callout;
    feature->SetUpToDate(false);
    feature->Update();
  }
  static bool Failed(const QelIAnnCallout_var& callout) {
    bool failed = false;
    EXPECT_EQ(QelAnnBuildStatusToolbox::GetBuildErrorStatus(callout.Get(), failed), kQelOk);
    return failed;
  }

  static std::vector<Point> Points(const QelIAnnCallout_var& callout) {
    std::vector<Point> points;
    EXPECT_EQ(QelAnnCalloutBuildToolbox::ReadCuttingLineVertices(callout.Get(), points), kQelOk);
    return points;
  }
  static std::array<QelMathLine2D, 2> Extremities(const QelIAnnCallout_var& callout) {
    std::array<QelMathLine2D, 2> lines;
    EXPECT_EQ(QelAnnCalloutBuildToolbox::ReadExtremities(callout.Get(), lines[0], lines[1]),
              kQelOk);
    return lines;
  }
  static std::array<QelMathLine2D, 2> Arrows(const QelIAnnCallout_var& callout) {
    std::array<QelMathLine2D, 2> lines;
    EXPECT_EQ(QelAnnCalloutBuildToolbox::ReadArrows(callout.Get(), lines[0], lines[1]), kQelOk);
    return lines;
  }
  static std::array<QelIDrwText_var, 2> Texts(const QelIAnnCallout_var& callout) {
    std::array<QelIDrwText_var, 2> texts;
    EXPECT_EQ(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(callout.Get(), texts[0], texts[1]),
              kQelOk);
    return texts;
  }
  static Point PositionOf(const QelIDrwText_var& text) {
    Point position;
    text->GetPosition(position.x, position.y);
    return position;
  }

  QelIView_var definitionView = document.AddView({.position = {300, 150}});
};

/// Matches a line from one point to another.
MATCHER_P2(Runs, start, end, "") {
  return std::hypot(arg.GetOrigin().x - start.x, arg.GetOrigin().y - start.y) < 1e-6 &&
         std::hypot(arg.EvalPoint(1).x - end.x, arg.EvalPoint(1).y - end.y) < 1e-6;
}
