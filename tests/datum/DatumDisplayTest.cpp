// How datums are drawn: their leaders, symbols and marks.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "QelDftDatumVisu.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "tests/support/Recorder.h"
#include "tests/support/TextFixture.h"

namespace {

class DatumDisplay : public TextFixture {
 protected:
  static constexpr double kAnchor[] = {10, 20};
  static constexpr double kPosition[] = {30, 40};

  QelIDftDatumTarget_var NewTarget(bool movable) const {
    QelIDftDatumTarget_var target;
    EXPECT_EQ(factory->CreateDftDatumTarget(kAnchor, kPosition, target.Out()), kQelOk);
    target->SetTargetSize(QelUnicodeString("10"));
    target->SetTargetReference(QelUnicodeString("A1"));
    target->SetMovable(movable);
    return target;
  }

  QelIAnnFactory_var factory = view;
};

TEST_F(DatumDisplay, AMovableTargetsLeaderCarriesTheMovableMark) {
  const Recorder fixed(NewTarget(false));
  const Recorder movable(NewTarget(true));
  EXPECT_THAT(fixed.Strings(), testing::ElementsAre("10", "A1"));
  // The two drawings differ only by the mark on the leader.
  EXPECT_GT(movable.strokes.size() + movable.fills.size(),
            fixed.strokes.size() + fixed.fills.size());
}

TEST_F(DatumDisplay, TheMovableMarkStandsOutsideTheCircleAndTouchesIt) {
  const Recorder drawn(NewTarget(true));
  ASSERT_FALSE(drawn.arcs.empty());
  const Recorder::Arc circle = *std::ranges::max_element(
      drawn.arcs, {}, [](const Recorder::Arc& arc) { return arc.Radius(); });
  const double radius = circle.Radius();
  constexpr double kTolerance = 1e-3;

  // The mark: two strokes from one apex, two radii out, each touching the circle at its end.
  int marks = 0;
  for (const Recorder::Contour& stroke : drawn.strokes) {
    if (stroke.closed || stroke.points.size() != 3) continue;
    const QelMathPoint2D apex = stroke.points[1];
    const double side = apex.DistanceTo(stroke.points[0]);
    // Not the leader, which meets the apex too (the mark's two strokes are equally long), nor the
    // arrowhead at the leader's other end, far from the circle.
    if (side < kTolerance || std::abs(apex.DistanceTo(stroke.points[2]) - side) > kTolerance ||
        apex.DistanceTo(circle.center) > 4 * radius) {
      continue;
    }
    ++marks;
    EXPECT_NEAR(apex.DistanceTo(circle.center), 2 * radius, kTolerance);
    for (const QelMathPoint2D end : {stroke.points[0], stroke.points[2]}) {
      EXPECT_NEAR(end.DistanceTo(circle.center), radius, kTolerance);
      EXPECT_NEAR((end - circle.center).Dot(apex - end), 0, kTolerance);
    }
    EXPECT_TRUE(drawn.IsInked(apex));
  }
  EXPECT_EQ(marks, 1);
}

// Per standard: the additional line of a leader whose end lies beyond its edge starts a gap short
// of the edge's end and runs past the leader's end. A datum feature's leader ends in the datum
// triangle everywhere; a datum target's arrow is the one of the standard that the datum asks the
// toolbox for, filled on American drawings only.
TEST(DatumLeaderDisplay, AdditionalLinesAndDefaultSymbolsFollowTheStandard) {
  const struct {
    std::string_view standard;
    double gap;
    double overrun;
    bool filledArrow;
  } cases[] = {
      {DftStandardName_ISO, 1.0, 2.0, false},
      {DftStandardName_ANSI, 1.5875, 3.175, true},
      {DftStandardName_ASME, 1.5875, 3.175, true},
      {DftStandardName_JIS, 0.0, 2.0, false},
  };
  // The edge runs from the origin to (10, 0); the leaders end on its prolongation.
  const QelMathPoint2D edgeEnd{10, 0}, tip{20, 0};
  const double anchor[] = {tip.x, tip.y}, position[] = {30, 20};
  constexpr double kTolerance = 1e-6;
  // Tied to the edge, then drawn out along its line past its end.
  const auto tieToEdge = [&](const QelBaseUnknown_var& datum, const QelIDrwGeometry_var& edge) {
    const QelIDrwLeader_var leader = QelIDrwEltWithLeader_var(datum)->GetLeader(1);
    EXPECT_EQ(leader->CreatePointAssoc(edge.Get(), 0, 0), kQelOk);
    QelISpecObject_var(datum)->Build();
    leader->SetPoint(1, tip.x, tip.y);
    EXPECT_EQ(leader->GetPoint(1), tip);
  };
  // An arrowhead is drawn from one wing through its apex to the other; the datum triangle stands
  // with the middle of its base on the end.
  const auto isHeadAtTip = [&](const Recorder::Contour& contour) {
    return contour.points.size() == 3 && contour.points[1].DistanceTo(tip) < kTolerance;
  };
  const auto standsOnTip = [&](const Recorder::Contour& contour) {
    const auto& corners = contour.points;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const QelMathPoint2D middle = corners[i].Towards(corners[(i + 1) % corners.size()], 0.5);
      if (middle.DistanceTo(tip) < kTolerance) return true;
    }
    return false;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.standard);
    DraftingDocument document(c.standard);
    const QelIView_var view = document.AddView();
    const QelIDrwGeometry_var edge = AddSegment(view, {0, 0}, edgeEnd);
    const QelIAnnFactory_var factory = view;
    QelIDftDatumFeature_var feature;
    ASSERT_EQ(factory->CreateDftDatumFeature(anchor, position, feature.Out()), kQelOk);
    feature->SetLabel(QelUnicodeString("A"));
    tieToEdge(feature, edge);
    QelIDftDatumTarget_var target;
    ASSERT_EQ(factory->CreateDftDatumTarget(anchor, position, target.Out()), kQelOk);
    target->SetTargetSize(QelUnicodeString("10"));
    target->SetTargetReference(QelUnicodeString("A1"));
    tieToEdge(target, edge);

    const Recorder featureDrawn(feature);
    const Recorder targetDrawn(target);
    for (const Recorder* drawn : {&featureDrawn, &targetDrawn}) {
      EXPECT_TRUE(drawn->HasSegment(tip + QelMathVector2D(c.overrun, 0),
                                    edgeEnd + QelMathVector2D(c.gap, 0)));
    }
    EXPECT_EQ(std::ranges::count_if(featureDrawn.fills, standsOnTip), 1);
    EXPECT_EQ(std::ranges::count_if(targetDrawn.fills, isHeadAtTip), c.filledArrow ? 1 : 0);
    const auto isOpenHeadAtTip = [&](const Recorder::Contour& stroke) {
      return !stroke.closed && isHeadAtTip(stroke);
    };
    EXPECT_EQ(std::ranges::count_if(targetDrawn.strokes, isOpenHeadAtTip), c.filledArrow ? 0 : 1);
  }
}

// A specifier alone on the size line goes; a specifier before a size stays, and so does a run of
// text.
TEST_F(DatumDisplay, TheLeadingSymbolGoesOnlyWhenItStandsAloneBeforeALineFeed) {
  const QelIDftDatumTarget_var target = NewTarget(false);
  auto* visu = QelCast<QelDftDatumTargetExtIVisu>(QelI2DGeoVisu_var(target).Get());
  ASSERT_NE(visu, nullptr);
  const auto after = [&](std::initializer_list<std::u16string_view> texts) {
    QelListPtrQelDrwTextGroup runs;
    for (const std::u16string_view text : texts) {
      QelDrwTextGroup run;
      if (text.starts_with(u"<")) {
        run.SetParam(QelDrwTextProperty::Symbol, QelUnicodeString(text));
      } else if (text.ends_with(u'\n')) {
        run.AppendText(text.substr(0, text.size() - 1));
        run.SetParam(QelDrwTextProperty::LineFeed, 1);
      } else {
        run.AppendText(text);
      }
      runs.Append(run);
    }
    visu->RemoveLeadingSymbolGroup(runs);
    std::vector<std::string> left;
    for (const QelDrwTextGroup& run : runs) {
      left.push_back(run.IsSymbol() ? run.Symbol().ToUtf8()
                                    : run.GetString(QelDrwTextGroup::StringMode::Whole).ToUtf8());
    }
    return left;
  };
  EXPECT_THAT(after({u"<DIAMETER>", u"\n", u"A1"}), testing::ElementsAre("\n", "A1"));
  EXPECT_THAT(after({u"<SQUARE>", u"10\n", u"A1"}), testing::ElementsAre("<SQUARE>", "10\n", "A1"));
  EXPECT_THAT(after({u"1", u"\n"}), testing::ElementsAre("1", "\n"));
  EXPECT_THAT(after({u"<DIAMETER>"}), testing::ElementsAre("<DIAMETER>"));
}

}  // namespace
