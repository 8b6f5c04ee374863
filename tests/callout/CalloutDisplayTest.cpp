// How a callout is drawn: what each representation type shows, the corners, the arrows, the
// status colours, and the paths to its texts.

#include <cmath>

#include "QelAnnCalloutTextProxy.h"
#include "QelAnnColorStatusNotif.h"
#include "QelDrwLeaderRep.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelIProperty.h"
#include "platform/system/QelScopedValue.h"
#include "platform/system/QelSettingRepository.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/callout/CalloutGeometryFixture.h"
#include "tests/support/Recorder.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

// Expected of a cut square to the view, and of an oblique one when the settings turn the warning
// off.
constexpr QelColor kBlack{0, 0, 0};
constexpr QelColor kBuildError{255, 0, 128};
// Expected of an oblique cut as long as no settings have been written.
constexpr QelColor kNotSquare{22, 222, 18};

// Builds callouts, draws their reps into a Recorder and compares the strokes, letters and colours
// that come out. A change to the model or the view reaches the drawing through Update, so the
// tests call it before they take the rep.
class CalloutDisplayTest : public CalloutGeometryTest {
 protected:
  // The settings outlive a test, so they are removed here. Otherwise a colour written by one test
  // would reach the next, and the expectations that hold without settings would depend on the
  // order of the tests.
  ~CalloutDisplayTest() override { QelSettingRepository::RemoveRepository("QelNaltToolsOptions"); }

  static QelI2DGeoVisu_var Visu(const QelIAnnCallout_var& callout) { return callout; }
  static QelRef<Qel2DRep> RepOf(const QelIAnnCallout_var& callout) {
    return Visu(callout)->GiveRep();
  }
  // Positions count from 1. Bag 1 of a callout's rep holds the shapes and bag 2 the texts. Both
  // casts are dereferenced unchecked, so `rep` and the child asked for must be bags.
  static Qel2DBagRep& Child(const QelRef<Qel2DRep>& rep, int position) {
    return *QelCast<Qel2DBagRep>(QelCast<Qel2DBagRep>(rep.Get())->GetChild(position));
  }
  /// The colours of every stroke and letter drawn.
  static std::vector<QelColor> Colors(const Recorder& drawn) {
    std::vector<QelColor> colors;
    for (const auto& stroke : drawn.strokes) colors.push_back(stroke.attributes.GetColorRGBA());
    for (const auto& text : drawn.texts) colors.push_back(text.attributes.GetColorRGBA());
    return colors;
  }
  // Replaces both settings at once. The braces around `shown` make a list of one element with that
  // value, not a list of that length.
  static void WriteSettings(int shown, std::vector<int> color) {
    QelSettingRepository* settings =
        QelSettingRepository::GetRepository("QelNaltToolsOptions", true);
    settings->WriteSetting("NotPerpendicularCallout", std::vector{shown});
    settings->WriteSetting("NotPerpendicularCalloutColor", std::move(color));
  }
  // The plane holds (0, 1, 0) and (-1, 0, 1), so its normal is (1, 0, 1), 45 degrees off the
  // normal of the view. It still meets the view along x = 50, so the ends are the same as for a
  // square section there.
  QelIAnnCallout_var Oblique() {
    return Section({50, -30}, {50, 40}, {{50, 0, 0}, {0, 1, 0}, {-1, 0, 1}});
  }
};

TEST_F(CalloutDisplayTest, EachRepresentationTypeDrawsItsParts) {
  // One bend, at (40, 0), between a horizontal and a vertical piece.
  const QelIAnnCallout_var callout = MultiPlane({{0, 0}, {40, 0}, {40, 30}});
  struct Case {
    unsigned int type;
    // Expected number of children in the bag of shapes. For type 0 the 6 are one cutting line, two
    // extremity lines, one corners rep and two arrows; type 2 has 5, as it lacks the cutting line.
    int shapes;
    int texts;
    bool cuttingLine;
    bool corner;
  };
  // Cutting line, extremity lines, corners (one rep however many), arrows.
  const Case cases[] = {{0, 6, 2, true, true},
                        {1, 3, 2, true, false},
                        {2, 5, 2, false, true},
                        {3, 2, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_EQ(Model(callout)->SetRepType(c.type), kQelOk);
    Update(callout);
    const QelRef<Qel2DRep> rep = RepOf(callout);
    EXPECT_EQ(Child(rep, 1).GetChildCount(), c.shapes);
    EXPECT_EQ(Child(rep, 2).GetChildCount(), c.texts);
    const Recorder drawn(rep);
    // The cutting line runs from the end of the first extremity line through the bend.
    EXPECT_EQ(drawn.HasSegment({-5, 0}, {40, 0}), c.cuttingLine);
    // The arms are 5 long from the bend at (40, 0). HasSegment wants both ends to match: in type 1
    // the cutting line covers the first arm, yet no corner is found.
    EXPECT_EQ(drawn.HasSegment({35, 0}, {40, 0}) && drawn.HasSegment({40, 0}, {40, 5}), c.corner);
  }
}

TEST_F(CalloutDisplayTest, TheCuttingLineKeepsItsOwnLookAndTheCornersTheirs) {
  const QelIAnnCallout_var callout = MultiPlane({{0, 0}, {40, 0}, {40, 30}});
  ASSERT_EQ(Model(callout)->SetCutLineLineType(4), kQelOk);
  ASSERT_EQ(Model(callout)->SetCutLineThick(3), kQelOk);
  // Given a type of its own, so that a cutting line or corner that took the type of the extremity
  // lines would show 2.
  ASSERT_EQ(Model(callout)->SetExtLineType(2), kQelOk);
  ASSERT_EQ(Model(callout)->SetCornersLength(8), kQelOk);
  Update(callout);
  const Recorder drawn(RepOf(callout));
  // Finds a stroke of three points by its start. The cutting line and the corner both have three,
  // a start, the bend and an end, so the start tells them apart. The result points into `drawn`,
  // which must outlive it.
  const auto startingAt = [&drawn](Point start) {
    return std::ranges::find_if(drawn.strokes, [start](const Recorder::Contour& stroke) {
      return stroke.points.size() == 3 && stroke.points[0].DistanceTo(start) < 1e-4;
    });
  };
  const auto line = startingAt({-5, 0});
  ASSERT_NE(line, drawn.strokes.end());
  // The extremity lines add 5 at both ends: 0 - 5 = -5 on the left and 30 + 5 = 35 at the top.
  EXPECT_THAT(line->points, ElementsAre(IsAt(-5, 0), IsAt(40, 0), IsAt(40, 35)));
  EXPECT_EQ(line->attributes.GetLineType(), 4);
  EXPECT_EQ(line->attributes.GetThickness(), 3);
  // With arms of 8 the corner starts at 40 - 8 = 32 and ends at 0 + 8 = 8.
  const auto corner = startingAt({32, 0});
  ASSERT_NE(corner, drawn.strokes.end());
  EXPECT_THAT(corner->points, ElementsAre(IsAt(32, 0), IsAt(40, 0), IsAt(40, 8)));
  // Neither the 4 of the cutting line nor the 2 of the extremity lines.
  EXPECT_EQ(corner->attributes.GetLineType(), 1);
}

TEST_F(CalloutDisplayTest, ArrowHeadsShrinkWithTheScaleOfTheView) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  // Lengths here are in units of the view. The sides of the head are 3 long at scale 1, 6 at 0.5
  // and 1.5 at 2, so that length times scale stays 3.
  for (const double scale : {1.0, 0.5, 2.0}) {
    MakeUp()->SetScale(scale);
    Update(callout);
    const QelRef<Qel2DRep> rep = RepOf(callout);
    Qel2DBagRep& shapes = Child(rep, 1);
    // Children count from 1, so the count is the position of the last child, the arrow of the
    // second end.
    const auto* arrow = QelCast<QelDrwLeaderRep>(shapes.GetChild(shapes.GetChildCount()));
    ASSERT_TRUE(arrow);
    // The sides of the head leave the tip at (50, 40 + 2.5 / scale), 3 / scale long, 15 degrees
    // off the arrow.
    const Recorder drawn(const_cast<QelDrwLeaderRep*>(arrow));
    const Point tip{50, 40 + 2.5 / scale};
    std::vector<Point> sides;
    for (const auto& stroke : drawn.strokes) {
      for (const Point point : stroke.points) {
        // The arrow is horizontal, so its tip and shaft lie at the height of the tip. The points
        // left over are the free ends of the two sides of the head.
        if (std::abs(point.y - tip.y) > 1e-4) sides.push_back(point);
      }
    }
    // Without this the loop below would pass on a head that drew no sides.
    ASSERT_FALSE(sides.empty());
    for (const Point side : sides) {
      EXPECT_NEAR(tip.DistanceTo(side), 3 / scale, 1e-3) << scale;
      // The sides open above and below the arrow, at +15 and -15 degrees, hence the absolute
      // value.
      EXPECT_NEAR(std::abs((side - tip).Angle()), 15 * QelDegreeToRadian, 1e-3) << scale;
    }
  }
}

TEST_F(CalloutDisplayTest, ArrowsOfLaterCalloutsStopShortOfTheirFilledHeads) {
  struct Case {
    int version;
    double shaftStart;
  };
  // The second arrow runs from (50, 42.5) to (70, 42.5); its head is 3 long along its sides, 15
  // degrees off the arrow.
  const double headBase = 50 + 3 * std::cos(15 * QelDegreeToRadian);
  for (const Case c : {Case{52001, 50}, Case{52002, headBase}}) {
    QelIAnnCallout_var callout;
    {
      // The version holds just while the callout is made. The symbol is set and the update runs
      // after this scope, so what decides the start of the shaft is the version at creation, not
      // the one at the time of drawing.
      const QelScopedValue version(QelDrwAnnotVersioningToolbox::Current().component, c.version);
      callout = Section({50, -30}, {50, 40});
    }
    ASSERT_EQ(Model(callout)->SetArrowSymbol(1), kQelOk);
    Update(callout);
    EXPECT_TRUE(Recorder(RepOf(callout)).HasSegment({c.shaftStart, 42.5}, {70, 42.5})) << c.version;
  }
}

TEST_F(CalloutDisplayTest, CornersKeepTheirLengthAtAnyScale) {
  const QelIAnnCallout_var callout = MultiPlane({{0, 0}, {40, 0}, {40, 30}});
  MakeUp()->SetScale(0.5);
  Update(callout);
  const Recorder drawn(RepOf(callout));
  // The extremity lines grow to 10, the arms of the corner stay 5.
  EXPECT_TRUE(drawn.HasSegment({-10, 0}, {40, 0}));
  EXPECT_TRUE(drawn.HasSegment({35, 0}, {40, 0}));
  EXPECT_TRUE(drawn.HasSegment({40, 0}, {40, 5}));
}

TEST_F(CalloutDisplayTest, ABendWithoutAnArmHasNoCorner) {
  // The repeated point makes a piece of length zero, which has no direction for the arm of a
  // corner.
  const QelIAnnCallout_var callout = MultiPlane({{0, 0}, {40, 0}, {40, 0}, {40, 30}});
  EXPECT_FALSE(Failed(callout));
  const QelRef<Qel2DRep> rep = RepOf(callout);
  // Cutting line, two extremity lines, an empty corners rep and two arrows.
  Qel2DBagRep& shapes = Child(rep, 1);
  // As many as with a true corner: the empty corners rep keeps its place, so the arrows after it
  // keep their positions.
  ASSERT_EQ(shapes.GetChildCount(), 6);
  EXPECT_TRUE(Recorder(shapes.GetChild(4)).strokes.empty());
  // Dividing by the zero length would give NaN or infinite points, which must not reach the
  // drawing.
  for (const auto& stroke : Recorder(rep).strokes) {
    for (const Point point : stroke.points) {
      EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    }
  }
}

TEST_F(CalloutDisplayTest, AFailedBuildShowsTheWholeCalloutInItsColour) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  // Blue, so that the error colour is seen to win over the colour of the callout itself.
  ASSERT_EQ(Model(callout)->SetGlobalColor(0, 0, 255), kQelOk);
  // Parallel to the view, so there is no line where the two meet and the rebuild fails. The
  // callout was built once before, and it is still drawn with both letters.
  Editor()->SetCuttingPlane({{0, 0, 5}, {1, 0, 0}, {0, 1, 0}});
  Update(callout);
  const Recorder drawn(RepOf(callout));
  // Each also passes on an empty list, so the letters are counted before the colours are compared.
  EXPECT_THAT(drawn.Strings(), Contains(QelUnicodeString("A")).Times(2));
  EXPECT_THAT(Colors(drawn), Each(kBuildError));
}

TEST_F(CalloutDisplayTest, AnObliqueCutShowsInTheColourOfTheSettings) {
  struct Case {
    const char* what;
    // The flag that shows the warning, then its colour; empty when nothing is to be written.
    std::optional<std::pair<int, std::vector<int>>> settings;
    QelColor color;
  };
  // The order matters: settings written by one case stay for the next, so the case without
  // settings comes first.
  const Case cases[] = {
      {"without settings", std::nullopt, kNotSquare},
      {"in the colour set", std::pair{1, std::vector{0, 0, 200}}, {0, 0, 200}},
      {"not at all", std::pair{0, std::vector{0, 0, 200}}, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written before the callout is made and drawn, so that its first rep already takes them.
    if (c.settings) WriteSettings(c.settings->first, c.settings->second);
    const QelIAnnCallout_var callout = Oblique();
    const Recorder drawn(RepOf(callout));
    EXPECT_THAT(drawn.Strings(), Contains(QelUnicodeString("A")).Times(2));
    EXPECT_THAT(Colors(drawn), Each(c.color));
  }
  const Recorder square(RepOf(Section({50, -30}, {50, 40})));
  EXPECT_THAT(Colors(square), Each(kBlack));
}

TEST_F(CalloutDisplayTest, TheStatusColourIsAppliedAgainWithoutARebuild) {
  const QelIAnnCallout_var callout = Oblique();
  // Held across the change of settings, to show below that the same rep is coloured again and not
  // replaced.
  const QelRef<Qel2DRep> rep = RepOf(callout);
  EXPECT_THAT(Colors(Recorder(rep)), Each(kNotSquare));
  WriteSettings(1, {10, 20, 30});
  // There is no Update in between: the notification alone makes the rep take the colour now in the
  // settings.
  EXPECT_EQ(Visu(callout)->ModifyRep(QelAnnColorStatusNotif(callout.Get())),
            QelRepChange::HandledInPlace);
  EXPECT_EQ(Visu(callout)->GetRep(), rep.Get());
  EXPECT_THAT(Colors(Recorder(rep)), Each(QelColor{10, 20, 30}));
}

TEST_F(CalloutDisplayTest, AValueThatCannotBeReadLeavesOnlyTheEmptyBags) {
  const QelIAnnCallout_var callout = Oblique();
  // Written as a bare property, not through a setter of the model as in the tests above.
  ASSERT_EQ(QelIProperty_var(callout)->SetProperty("CutLineLineType", CORBAAny(std::uint16_t{9})),
            kQelOk);
  Update(callout);
  const QelRef<Qel2DRep> rep = RepOf(callout);
  TakeFailedChecks();
  EXPECT_EQ(Child(rep, 1).GetChildCount(), 0);
  EXPECT_EQ(Child(rep, 2).GetChildCount(), 0);
  // The cut is oblique and would otherwise take the colour of the settings, but an abandoned
  // drawing imposes none.
  EXPECT_FALSE(rep->ImposesColor());
}

class CalloutPickTest : public CalloutDisplayTest {
 protected:
  /// The path of the objects that a pick of the shape or text at `position` of a bag shows.
  static QelPathElement Pick(const QelIAnnCallout_var& callout, int bag, int position) {
    const QelRef<Qel2DRep> rep = RepOf(callout);
    QelPickPath picked(rep.Get());
    picked.AddChildElement(&Child(rep, bag));
    picked.AddChildElement(Child(rep, bag).GetChild(position));
    QelPathElement path;
    EXPECT_EQ(Visu(callout)->DecodeGraphic(picked, path), kQelOk);
    return path;
  }
};

TEST_F(CalloutPickTest, AShapeLeadsToTheCalloutAndATextToItsOneProxy) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  // Position 5 is the last shape of a straight section, an arrow. Shapes have no object of their
  // own, so the path stops at the callout.
  const QelPathElement arrow = Pick(callout, 1, 5);
  EXPECT_EQ(arrow.GetSize(), 1);
  // Compares the implementations, since handles to different interfaces of one object need not be
  // equal.
  EXPECT_EQ(arrow.GetLeaf()->GetImpl(), callout->GetImpl());

  const QelPathElement once = Pick(callout, 2, 2);
  // Picking the same text again must give the same proxy, whereas GetTexts of the callout makes
  // new ones at each call.
  const QelPathElement twice = Pick(callout, 2, 2);
  ASSERT_EQ(once.GetSize(), 2);
  const auto* proxy = QelCast<QelAnnCalloutTextProxy>(once.GetLeaf());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(twice.GetLeaf(), once.GetLeaf());
  // Texts counts from 0 and the bag from 1, so the second text is 1 here and 2 in the pick.
  EXPECT_EQ(proxy->GetText()->GetImpl(), Texts(callout)[1]->GetImpl());
  EXPECT_NE(Pick(callout, 2, 1).GetLeaf(), once.GetLeaf());
}

TEST_F(CalloutPickTest, PathsToAProxyEndAtTheRepOfItsText) {
  const QelIAnnCallout_var callout = Section({50, -30}, {50, 40});
  const QelPathElement picked = Pick(callout, 2, 1);
  const QelRef<Qel2DRep> rep = RepOf(callout);
  // Selection and highlight take the same path down to the first text.
  using Step = QelResult (QelI2DGeoVisu::*)(QelPathElement&, QelRepPath&);
  for (const Step step : {Step{&QelI2DGeoVisu::BuildRepPath}, &QelI2DGeoVisu::BuildHighlightLook}) {
    QelPathElement fromCallout(callout.Get());
    fromCallout.AddChildElement(picked.GetLeaf());
    QelRepPath reps;
    ASSERT_EQ((Visu(callout).Get()->*step)(fromCallout, reps), kQelOk);
    // The root rep, the bag of texts and the rep of the text.
    ASSERT_EQ(reps.GetSize(), 3);
    EXPECT_EQ(reps.GetLeaf(), Child(rep, 2).GetChild(1));

    QelPathElement toCalloutOnly(callout.Get());
    QelRepPath alone;
    EXPECT_EQ((Visu(callout).Get()->*step)(toCalloutOnly, alone), kQelOk);
    // A path that ends at the callout gives its root rep alone.
    EXPECT_EQ(alone.GetSize(), 1);
  }
}

}  // namespace
