// Where leaders meet a roughness symbol, its extension line, and its style.

#include "QelIAnnFactory.h"

#include "platform/annotation/QelDftElementWithStyle.h"
#include "platform/annotation/QelEDrwAnnotationEditor.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

namespace {

// The inherited constructors let a derived fixture hand ViewTest another standard, as
// AmericanRoughLeaders does. Every helper goes through one of the symbol's public interfaces, so a
// test can compare what is stored, what is listed and what is drawn.
class RoughLeaders : public ViewTest {
 protected:
  using ViewTest::ViewTest;

  // The default position is the one the first test measures against, x 50 and y 80. A failed
  // creation is only recorded here, since a fatal assertion cannot be used in a function that
  // returns a value; the caller then holds whatever the factory left in the handle.
  QelIDftRough_var NewRough(QelMathPoint2D position = {50, 80}) const {
    QelIDftRough_var rough;
    const double at[] = {position.x, position.y};
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftRough(at, rough.Out()), kQelOk);
    return rough;
  }
  // Flattens the listed anchors into pairs of delta and direction, counted from 0, while the
  // interface numbers the same anchors from 1. Each entry must be a QelAnnLeaderAnchor, because
  // the result of the cast is used directly.
  static std::vector<std::pair<double, QelMathDirection2D>> Anchors(const QelIDftRough_var& rough) {
    QelListValQelBaseUnknown_var list;
    EXPECT_EQ(QelIAnnLeadersAnchor_var(rough)->GetLeaderAnchorList(list), kQelOk);
    std::vector<std::pair<double, QelMathDirection2D>> anchors;
    for (const QelBaseUnknown_var& entry : list) {
      const auto* anchor = QelCast<QelAnnLeaderAnchor>(entry.Get());
      anchors.emplace_back(anchor->GetDelta(), anchor->GetVector());
    }
    return anchors;
  }
  /// The deltas that the style gave the symbol's anchors when it was made.
  static int StyledDeltas(const QelIDftRough_var& rough) {
    // Reads the stored list itself and not the anchors interface, whose answer also depends on the
    // standard in force.
    return QelISpecAttrAccess_var(rough)->GetListSize(
        QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
  }
  // Counts the points on the drawing side, which must agree with the listed anchors. The codes are
  // only there because the call fills both lists.
  static int AnchorCount(const QelIDftRough_var& rough) {
    QelList<QelMathPoint2D> points;
    QelRawCollint codes;
    QelIDrwEltWithLeader_var(rough)->GetLeaderAnchorPoints(points, codes);
    return points.Size();
  }
};

TEST_F(RoughLeaders, UnderIsoThreeAnchorsStandUnderTheBox) {
  const QelIDftRough_var rough = NewRough();
  EXPECT_EQ(StyledDeltas(rough), 3);
  const auto anchors = Anchors(rough);
  ASSERT_EQ(anchors.size(), 3U);
  // In the order of the anchors: left, right, then down.
  const QelMathDirection2D directions[] = {{-1, 0}, {1, 0}, {0, -1}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(anchors[i].first, 5.0);
    EXPECT_EQ(anchors[i].second, directions[i]);
  }
  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  QelIDrwEltWithLeader_var(rough)->GetLeaderAnchorPoints(points, codes);
  // Fatal, because the points are read by number below. This list counts from 1, so points[3]
  // belongs to anchors[2].
  ASSERT_EQ(points.Size(), 3);
  // Code 36: the third under the apex.
  EXPECT_NEAR(points[3].x, 50, 1e-3);
  // The box starts at the apex; without the standard's space the points lie on its bottom.
  EXPECT_NEAR(points[3].y, 80, 1e-3);
  EXPECT_EQ(points[1].y, points[3].y);
  EXPECT_EQ(codes[1], 1);
  // With code 26 the third point is expected midway between the outer two. The space of 1.0 moves
  // the points down from the bottom of the box, from 80 to 79. Nothing updates the symbol in
  // between, so the standard has to be read when the points are asked for.
  QelIDrwTextProperties_var(rough)->SetAnchorPoint(26);
  document.Standard().SetParameter("Annotation.Roughness.LeaderVertSpace", 1.0);
  QelIDrwEltWithLeader_var(rough)->GetLeaderAnchorPoints(points, codes);
  EXPECT_NEAR(points[3].x, (points[1].x + points[2].x) / 2, 1e-3);
  EXPECT_NEAR(points[3].y, 79, 1e-3);
}

TEST_F(RoughLeaders, StoredDeltasCountFromTwo) {
  const QelIDftRough_var rough = NewRough();
  const QelIDftElementWithLeader_var element = rough;
  const QelIAnnLeadersAnchor_var anchors = rough;
  // Anchor 1 is entry 0 of the list that Anchors returns.
  anchors->SetLeaderAnchor(
      1, QelMake<QelAnnLeaderAnchor>(2.0, QelAnnLeaderAnchor::DeltaValueModeName{},
                                     QelMathDirection2D(-1, 0))
             .Get());
  // Writing the first anchor must not disturb the second, which still has the 5.0 it was made
  // with.
  EXPECT_DOUBLE_EQ(Anchors(rough)[1].first, 5.0);
  anchors->SetLeaderAnchor(
      2, QelMake<QelAnnLeaderAnchor>(4.0, QelAnnLeaderAnchor::DeltaValueModeName{},
                                     QelMathDirection2D(1, 0))
             .Get());
  const auto listed = Anchors(rough);
  EXPECT_DOUBLE_EQ(listed[0].first, 2.0);
  EXPECT_DOUBLE_EQ(listed[1].first, 4.0);
  QelRef<QelAnnLeaderAnchor> anchor;
  anchors->GetLeaderAnchor(2, anchor);
  EXPECT_DOUBLE_EQ(anchor->GetDelta(), 4.0);
  EXPECT_EQ(anchor->GetVector(), QelMathDirection2D(1, 0));
  // There are only three anchors, yet number 4 is answered with a delta of 3.0 and no direction.
  // The handle still holds anchor 2 from the read above, with 4.0 and (1, 0), so these values show
  // that the call replaced it.
  anchors->GetLeaderAnchor(4, anchor);
  EXPECT_DOUBLE_EQ(anchor->GetDelta(), 3.0);
  EXPECT_EQ(anchor->GetVector(), QelMathDirection2D(0, 0));
  EXPECT_EQ(element->SetStandardBehavior(true), kQelNotImplemented);
}

TEST_F(RoughLeaders, ModesThatCannotBeReadLeaveTheFirstMode) {
  const QelIDftRough_var rough = NewRough();
  const QelIAnnLeadersAnchor_var anchors = rough;
  ASSERT_EQ(anchors->SetLeaderAnchor(
                2, QelMake<QelAnnLeaderAnchor>(4.0, QelAnnLeaderAnchor::DeltaValueModeName{},
                                               QelMathDirection2D(1, 0))
                       .Get()),
            kQelOk);
  // Puts one 16-bit integer where the modes of the anchors are kept. The read below must still
  // succeed, with the delta of 4.0 intact and a usable mode.
  ASSERT_EQ(QelIProperty_var(rough)->SetProperty("DeltaValueModes", CORBAAny(std::int16_t{1})),
            kQelOk);
  QelRef<QelAnnLeaderAnchor> anchor;
  ASSERT_EQ(anchors->GetLeaderAnchor(2, anchor), kQelOk);
  EXPECT_DOUBLE_EQ(anchor->GetDelta(), 4.0);
  EXPECT_EQ(anchor->GetDeltaValueMode(), QelAnnLeaderAnchor::DeltaValueModeName::WithViewScale);
}

TEST_F(RoughLeaders, AnIsoLeaderMeetsTheLineUnderTheSymbol) {
  const QelIDftRough_var rough = NewRough();
  QelIDftLeader_var leader;
  constexpr double kTip[] = {20, 60};
  // The tip lies to the left of the symbol and below it, so the automatic choice has to fall on
  // the left anchor.
  ASSERT_EQ(QelIDftElementWithLeader_var(rough)->AddLeader(0, kTip, leader.Out(),
                                                           QelSymbolType::Automatic),
            kQelOk);
  QelISpecObject_var(rough)->Update();
  const QelIDrwLeader_var drawn = QelIDrwEltWithLeader_var(rough)->GetLeader(1);
  const Recorder led(rough);
  QelList<QelMathPoint2D> points;
  QelRawCollint codes;
  QelIDrwEltWithLeader_var(rough)->GetLeaderAnchorPoints(points, codes);
  // Nearest to the tip is the left end of the line under the box; the leader runs on under it.
  const QelMathPoint2D left = points[1], right = points[2];
  // One segment is expected, not two: it starts 5 units left of the left point, which is the delta
  // an ISO symbol is made with, and runs through to the right point.
  EXPECT_TRUE(led.HasSegment({left.x - 5, left.y}, right));
}

TEST_F(RoughLeaders, AnExtensionLineJoinsTheEdgeThatTheSymbolStandsBeyond) {
  const QelISpecObject_var edge = AddSegment(view, {0, 0}, {40, 0});
  const QelIDftRough_var rough = NewRough({50, 0});
  // The symbol is tied to the edge first and then placed at (50, 0), 10 units beyond the edge's
  // end at (40, 0).
  QelIDrwAnnotation_var(rough)->SetAssociativePosition(edge.Get());
  QelIDrwAnnotation_var(rough)->SetPosition(50, 0);
  QelISpecObject_var(rough)->Update();
  // The line leaves a gap of 1 after the edge, 40 to 41, and runs 1 past the symbol's position, 50
  // to 51.
  EXPECT_TRUE(Recorder(rough).HasSegment({41, 0}, {51, 0}));
  // A line from the edge's end, a gap beyond it, to the height of the apex wherever the anchor
  // puts the symbol.
  const auto fromTheEdge = [&] {
    const Recorder drawn(rough);
    // Either end of a two-point stroke may be the one at the gap, so the direction of drawing does
    // not matter. The other end is left open, as it moves with the anchor.
    return std::ranges::any_of(drawn.strokes, [](const Recorder::Contour& stroke) {
      return stroke.points.size() == 2 && std::ranges::any_of(stroke.points, [](auto point) {
               return point.DistanceTo({41, 0}) < 1e-3;
             });
    });
  };
  // The codes 21, 25 and 31 are the ones for which no line may start at the edge. The symbol is
  // updated after each change, and the lambda records it afresh.
  for (const int code : {23, 26, 29, 33, 36, 39, 21, 25, 31}) {
    QelIDrwTextProperties_var(rough)->SetAnchorPoint(code);
    QelISpecObject_var(rough)->Update();
    EXPECT_EQ(fromTheEdge(), code != 21 && code != 25 && code != 31) << code;
  }
}

TEST_F(RoughLeaders, TheSymbolIsIsolatedAsARoughnessAndOffersBothZones) {
  const QelIDftRough_var rough = NewRough();
  QelRawCollint zones;
  EXPECT_EQ(QelIDrwAnnotationEditor_var(rough)->GetAuthorizedApplicationZones(nullptr, zones),
            kQelOk);
  EXPECT_EQ(zones, QelRawCollint({0, 1}));
}

// Runs the same helpers under ASME, where a symbol is made with two anchors and not three.
class AmericanRoughLeaders : public RoughLeaders {
 protected:
  AmericanRoughLeaders() : RoughLeaders(DftStandardName_ASME) {}
};

TEST_F(AmericanRoughLeaders, LeadersMeetTheSymbolBesideItUnlessTheStandardSaysOtherwise) {
  const QelIDftRough_var rough = NewRough();
  EXPECT_EQ(StyledDeltas(rough), 2);
  EXPECT_EQ(Anchors(rough).size(), 2U);
  EXPECT_EQ(AnchorCount(rough), 2);
  // The symbol was made with two stored deltas, yet the third anchor appears as soon as the
  // parameter changes, without an update. The number of anchors therefore follows the standard and
  // not the stored list.
  document.Standard().SetParameter("Annotation.Roughness.LeaderAnchorAccordingToStandard",
                                   std::string("Yes"));
  EXPECT_EQ(Anchors(rough).size(), 3U);
  EXPECT_EQ(AnchorCount(rough), 3);
}

// A string that was never filled counts as empty. The number must be one that GetText accepts, 1
// to 8, because the range is used unchecked.
std::string TextOf(const QelIDftRough_var& rough, int number) {
  QelIDftTextRange_var range;
  rough->GetText(number, range.Out());
  QelBuffer<wchar_t> string;
  range->GetString(string.Out());
  return string ? QelUnicodeString(string.Get()).ToUtf8() : "";
}

class RoughStyle : public RoughLeaders {
 protected:
  QelIDftStyle_var Style() const { return document.Standard().GetStyle("RoughnessSymbol"); }
  QelIDftElementWithStyle_var Styled() const { return rough; }
  // Built with the fixture, before SetUp would run, so the view must already exist once the
  // ViewTest constructor is done. Each test gets its own symbol.
  QelIDftRough_var rough = NewRough();
};

TEST_F(RoughStyle, AnEmptyValuesGroupResetsTheSwitchesAndKeepsTheTexts) {
  QelIDftTextRange_var range;
  rough->GetText(1, range.Out());
  range->SetString(L"Ra 3.2");
  rough->SetType(2);
  rough->SetAllAround(true);
  rough->SetSpecificationLine(false);
  rough->SetLayMode(3);
  // In the modification context the empty group changes nothing, so type 2 stays; the same call in
  // the creation context below resets it.
  Styled()->ApplyStyle(Style().Get(), DftApplyMode{}, DftApplyContext::Modification);
  int type = -1;
  rough->GetType(&type);
  EXPECT_EQ(type, 2);
  Styled()->ApplyStyle(Style().Get(), DftApplyMode{}, DftApplyContext::Creation);
  int lay = -1;
  // Each flag starts as the opposite of what is expected, so a getter that wrote nothing would
  // fail the test.
  bool allAround = true, line = false;
  rough->GetType(&type);
  rough->GetLayMode(&lay);
  rough->GetAllAround(&allAround);
  rough->GetSpecificationLine(&line);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(lay, 0);
  EXPECT_FALSE(allAround);
  EXPECT_TRUE(line);
  EXPECT_EQ(TextOf(rough, 1), "Ra 3.2");
}

TEST_F(RoughStyle, TheCutOffIsAppliedOnlyWhereTheStandardAuthorizesIt) {
  const QelIDftStyle_var style = Style();
  style->SetString({"Values", "CutOff"}, QelUnicodeString("0.8"));
  style->SetString({"Values", "Maximum"}, QelUnicodeString("max"));
  Styled()->ApplyStyle(style.Get(), DftApplyMode{}, DftApplyContext::Creation);
  // The two values come from the same group, and only the cut-off is held back; a refused entry
  // does not stop the others.
  EXPECT_EQ(TextOf(rough, 6), "");
  EXPECT_EQ(TextOf(rough, 7), "max");
  document.Standard().SetParameter("Annotation.Roughness.Layout.CutOff", std::string("Authorized"));
  // The same style is applied again, so the parameter alone accounts for the new text.
  Styled()->ApplyStyle(style.Get(), DftApplyMode{}, DftApplyContext::Creation);
  EXPECT_EQ(TextOf(rough, 6), "0.8");
}

TEST_F(RoughStyle, AnUpdateWritesTheSymbolsValues) {
  rough->SetType(2);
  rough->SetLayMode(3);
  QelIDftTextRange_var range;
  rough->GetText(7, range.Out());
  range->SetString(L"max");
  const QelIDftStyle_var style = Style();
  // The reverse of ApplyStyle: the symbol's values go into the style, with numbers turned into
  // words. Type 2 becomes "Machining prohibited" and lay mode 3 becomes its letter, X.
  EXPECT_EQ(Styled()->UpdateStyle(style.Get()), kQelOk);
  EXPECT_TRUE(style->Reads({"Values", "Type"}, u"Machining prohibited"));
  EXPECT_TRUE(style->Reads({"Values", "Mode"}, u"X"));
  EXPECT_TRUE(style->Reads({"Values", "Max"}, u"max"));
  // This switch was not touched above, so a default is written out too.
  EXPECT_TRUE(style->Reads({"Values", "AllAround"}, u"No"));
}

}  // namespace
