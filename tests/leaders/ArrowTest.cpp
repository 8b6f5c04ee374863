/*
 * Creates arrows in a drafting view and checks their symbols, points, gaps and links through the
 * interfaces they offer. The arrow used by nearly all the tests runs from its head at (10, 1) to
 * its tail at (10, 19), between two horizontal segments at y = 0 and y = 20 that its ends can be
 * tied to. A tied end is put on its element and follows it at an update, while a free end stays
 * where it is put. Edits are read back from the arrow, counted as link features in the document,
 * or looked up as ink in a Recorder, in some cases only after a Build.
 */
#include <cmath>
#include <functional>

#include "QelDftArrowFactory.h"

#include "platform/annotation/QelClipboard.h"
#include "platform/annotation/QelIDrwArrow.h"
#include "platform/annotation/QelIMove2D.h"
#include "platform/drafting/QelIDrwAssociativityFactory.h"
#include "platform/drafting/QelIDrwElement.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/leaders/LeaderFixture.h"
#include "tests/support/Recorder.h"

using testing::ElementsAre;
using enum DftArrowExtremity;

namespace {

/// An arrow of the earlier type, tied by its tail alone.
class EarlierArrow : public virtual QelIDrwArrow {
  QEL_CLASS(EarlierArrow, QelBaseUnknown);

 public:
  // The head has no link, so a caller that gathers links has to skip a null one.
  QelIDrwAssociativePosition_var GetHeadAssoc() override { return nullptr; }
  QelIDrwAssociativePosition_var GetTailAssoc() override { return tail; }

  // Set directly by the test, since the interface methods here only read it.
  QelIDrwAssociativePosition_var tail;
};

// The reference itself is not used. It exists for its initializer, which defines the feature type
// before the tests run, so that NewFeature can create one by name.
[[maybe_unused]] const QelLateType& kEarlierArrow =
    QelLateType::Define("TiedDrwArrow", "DrwArrow", "Test.feat");
QEL_BIND("TiedDrwArrow", QelIDrwArrow, EarlierArrow);

}  // namespace

// Fixture with the view and the two segments. Its arrows are free unless elements are passed in,
// and a test that needs links starts from NewTiedArrow.
class ArrowTest : public LeaderFixture {
 protected:
  // Leaves the choice of symbol to the style. It differs from None, which is an explicit choice of
  // no symbol.
  static constexpr QelSymbolType kOfStyle = QelIAnnFactory::kSymbolOfStyle;

  /// From its head at (10, 1) to its tail at (10, 19).
  QelIDftArrow_var NewArrow(QelSymbolType head = kOfStyle, QelSymbolType tail = kOfStyle,
                            QelBaseUnknown* headElement = nullptr,
                            QelBaseUnknown* tailElement = nullptr) const {
    QelIDftArrow_var arrow;
    EXPECT_EQ(QelDftArrowFactory(view).CreateArrow({.head = {XY{{10, 1}}, head, headElement},
                                                    .tail = {XY{{10, 19}}, tail, tailElement}},
                                                   arrow.Out()),
              kQelOk);
    return arrow;
  }

  // The ends are given 1 away from the segments, so finding them at y = 0 and y = 20 shows that
  // the links have put them on their elements.
  QelIDftArrow_var NewTiedArrow() const {
    return NewArrow(kOfStyle, kOfStyle, lower.Get(), upper.Get());
  }

  // Gives the head first, then the tail, so that both ends are compared in one check.
  static std::pair<QelSymbolType, QelSymbolType> SymbolsOf(const QelIDftArrow_var& arrow) {
    std::pair<QelSymbolType, QelSymbolType> symbols;
    arrow->GetSymbolType(&symbols.first, Head);
    arrow->GetSymbolType(&symbols.second, Tail);
    return symbols;
  }

  QelIDrwGeometry_var lower = AddSegment(view, {0, 0}, {40, 0});
  QelIDrwGeometry_var upper = AddSegment(view, {0, 20}, {40, 20});
};

TEST_F(ArrowTest, ExplicitSymbolsWinOverThoseOfTheStyle) {
  using enum QelSymbolType;
  EXPECT_EQ(SymbolsOf(NewArrow()), std::pair(Automatic, None));
  const QelIDftStyle_var style = document.Standard().GetStyle("Arrow");
  style->SetString("HeadSymbol", "FilledArrow");
  style->SetString("TailSymbol", "Circle");
  EXPECT_EQ(SymbolsOf(NewArrow()), std::pair(FilledArrow, Circle));
  // The style now asks for a Circle at the tail, yet the explicit None wins.
  EXPECT_EQ(SymbolsOf(NewArrow(Slash, None)), std::pair(Slash, None));
}

TEST_F(ArrowTest, ItsStyleRoundTrips) {
  const QelIDftArrow_var model = NewArrow(QelSymbolType::Automatic, QelSymbolType::Triangle);
  model->SetScaleOnExtremities(true);
  // The width is set on the arrow and not on a style, so finding it on the second arrow proves
  // that CreateStyle collected it.
  QelIVisProperties_var(model)->SetPropertiesAtt({.width = 3}, QelVisPropertyType::Width,
                                                 QelVisGeometry::Lines);
  QelIDftStyle_var style;
  ASSERT_EQ(QelIDftElementWithStyle_var(model)->CreateStyle(style.Out()), kQelOk);
  EXPECT_TRUE(style->Reads("HeadSymbol", u"Automatic"));

  // From here on new arrows take the collected style, so one created without explicit symbols must
  // look like the model.
  document.Standard().SetStyle("Arrow", style);
  const QelIDftArrow_var arrow = NewArrow();
  EXPECT_EQ(SymbolsOf(arrow), SymbolsOf(model));
  bool scaled = false;
  arrow->GetScaleOnExtremities(scaled);
  EXPECT_TRUE(scaled);
  EXPECT_EQ(Recorder(arrow).strokes.at(0).attributes.GetThickness(), 3);

  // The document's own fresh style overwrites all that was collected: symbols return to Automatic
  // and None, and scaling is off again.
  QelIDftElementWithStyle_var(arrow)->ApplyStyle(document.Standard().CreateStyle().Get(),
                                                 DftApplyMode::Overwrite,
                                                 DftApplyContext::Modification);
  EXPECT_EQ(SymbolsOf(arrow), std::pair(QelSymbolType::Automatic, QelSymbolType::None));
  arrow->GetScaleOnExtremities(scaled);
  EXPECT_FALSE(scaled);
}

TEST_F(ArrowTest, PointsAndGapsAreEdited) {
  const QelIDftArrow_var arrow = NewArrow();
  // Both ends of a gap must fall on the arrow. (10, 25) lies beyond the tail at (10, 19), so no
  // gap is made.
  EXPECT_EQ(arrow->AddGap(XY{{10, 5}}, XY{{10, 25}}), kQelFail);
  EXPECT_EQ(arrow->AddGap(XY{{10, 5}}, XY{{10, 9}}), kQelOk);
  // With two points, -1 and 3 are just outside the indices that AddPoint accepts, which include 0
  // for a place ahead of the first point.
  for (const int index : {-1, 3}) {
    EXPECT_EQ(arrow->AddPoint(index, XY{{0, 0}}), kQelFail);
    EXPECT_EQ(arrow->SetPoint(index, XY{{0, 0}}), kQelFail);
    EXPECT_EQ(arrow->RemovePoint(index), kQelFail);
  }
  // The gap shows in the view once the arrow is rebuilt: y = 7 lies inside it, and y = 12 beyond
  // it.
  Build(arrow);
  EXPECT_FALSE(Recorder(view).IsInked({10, 7}));
  EXPECT_TRUE(Recorder(view).IsInked({10, 12}));

  EXPECT_EQ(arrow->AddPoint(0, XY{{5, 5}}), kQelOk);
  EXPECT_EQ(PointsOf(arrow), (Points{{5, 5}, {10, 1}, {10, 19}}));
  // Gaps are positions on the polyline, and they are dropped when a point is added.
  EXPECT_TRUE(GapsOf(arrow).empty());
  // Points count from 1. For RemovePoint, 0 means all of them, not the one just added in front.
  EXPECT_EQ(arrow->RemovePoint(0), kQelOk);
  EXPECT_TRUE(PointsOf(arrow).empty());
}

TEST_F(ArrowTest, PointsThatCannotBeDrawnAreRefusedAndNotStored) {
  const QelIDftArrow_var arrow = NewArrow();
  ASSERT_EQ(arrow->AddGap(XY{{10, 5}}, XY{{10, 9}}), kQelOk);
  const Points points = PointsOf(arrow);
  const Values gaps = GapsOf(arrow);
  // The last two are finite but too large for a sheet, so a test for finite numbers alone would
  // let them through.
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e300, -1e9}) {
    SCOPED_TRACE(bad);
    // Each coordinate is bad on its own once, so a check of x alone or y alone is caught.
    for (const XY point : {XY{{bad, 12}}, XY{{10, bad}}}) {
      EXPECT_EQ(arrow->AddPoint(1, point), kQelInvalidArg);
      EXPECT_EQ(arrow->SetPoint(2, point), kQelInvalidArg);
      // Far off the polyline, it would still project onto it.
      EXPECT_EQ(arrow->AddGap(point, XY{{10, 15}}), kQelInvalidArg);
      EXPECT_EQ(arrow->AddGap(XY{{10, 15}}, point), kQelInvalidArg);
      // On an element that can be followed, and on one that cannot, where the end would be moved.
      EXPECT_EQ(arrow->SetPointedElement(lower.Get(), point, Head), kQelInvalidArg);
      EXPECT_EQ(arrow->SetPointedElement(view.Get(), point, Tail), kQelInvalidArg);
    }
  }
  EXPECT_EQ(PointsOf(arrow), points);
  EXPECT_EQ(GapsOf(arrow), gaps);
  // A refused SetPointedElement must not leave a link feature behind either.
  EXPECT_EQ(CountOf(DfDrwAssociativePosition), 0);
}

// The handle keeps the object alive after its feature is deleted, so calls still reach it. Each
// must fail without writing to its output: count starts at 7 and point at 1 to make a write
// visible.
TEST_F(ArrowTest, ADeletedArrowFailsEveryCall) {
  const QelIDftArrow_var arrow = NewTiedArrow();
  QelDeleteFeature(arrow);
  double point[2] = {1, 2};
  int count = 7;
  bool scaled = false;
  QelSymbolType symbol{};
  QelBuffer<double> values;
  QelBaseUnknown_var element;
  const std::function<QelResult()> calls[] = {
      [&] { return arrow->GetSymbolType(&symbol, Head); },
      [&] { return arrow->SetSymbolType(QelSymbolType::Cross, Tail); },
      [&] { return arrow->GetNbPoints(&count); },
      [&] { return arrow->AddPoint(0, point); },
      [&] { return arrow->RemovePoint(1); },
      [&] { return arrow->SetPoint(1, point); },
      [&] { return arrow->GetPoints(values.Out(), &count); },
      [&] { return arrow->GetPoint(1, point); },
      [&] { return arrow->SetPointedElement(lower.Get(), point, Head); },
      [&] { return arrow->GetPointedElement(element.Out(), Tail); },
      [&] {
        return arrow->AddGap(XY{{10, 5}}, XY{{10, 9}});
      },
      [&] { return arrow->RemoveGap(1); },
      [&] { return arrow->GetNbGaps(&count); },
      [&] { return arrow->GetGaps(values.Out(), &count); },
      [&] { return arrow->GetScaleOnExtremities(scaled); },
      [&] { return arrow->SetScaleOnExtremities(true); },
  };
  // The index in the message tells which entry of the table failed, counted from 0.
  for (std::size_t call = 0; call < std::size(calls); ++call) {
    EXPECT_EQ(calls[call](), kQelFail) << "call " << call;
  }
  EXPECT_EQ(count, 7);
  EXPECT_EQ(point[0], 1);
  EXPECT_EQ(values.Get(), nullptr);
}

TEST_F(ArrowTest, BothEndsFollowTheirElements) {
  const QelIDftArrow_var arrow = NewTiedArrow();
  EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(10, 0), IsAt(10, 20)));
  // Both segments shift by 20 in x, and the upper one also rises by 10. The ends stay 10 from the
  // start of their segments, at x = 30.
  Reshape(lower, {20, 0}, {60, 0});
  Reshape(upper, {20, 30}, {60, 30});
  document.Update();
  EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(30, 0), IsAt(30, 30)));
  EXPECT_TRUE(Recorder(view).IsInked({30, 25}));

  // Tying an end again replaces its link. The count stays at 2, one for each end.
  EXPECT_EQ(arrow->SetPointedElement(lower.Get(), XY{{50, 3}}, Tail), kQelOk);
  QelBaseUnknown_var pointed;
  EXPECT_EQ(arrow->GetPointedElement(pointed.Out(), Tail), kQelOk);
  EXPECT_TRUE(pointed == lower);
  EXPECT_EQ(CountOf(DfDrwAssociativePosition), 2);
}

TEST_F(ArrowTest, AnEndThatCannotBeLinkedKeepsTheLinkItHad) {
  const QelIDftArrow_var arrow = NewTiedArrow();
  // A deleted element that is still held.
  const QelIDrwGeometry_var gone = AddSegment(view, {0, 40}, {40, 40});
  QelDeleteFeature(gone);
  // The new element is checked before the old link is given up, so the tail stays tied to the
  // upper segment.
  EXPECT_EQ(arrow->SetPointedElement(gone.Get(), XY{{50, 3}}, Tail), kQelInvalidArg);
  QelBaseUnknown_var pointed;
  EXPECT_EQ(arrow->GetPointedElement(pointed.Out(), Tail), kQelOk);
  EXPECT_TRUE(pointed == upper);
  EXPECT_EQ(CountOf(DfDrwAssociativePosition), 2);
}

TEST_F(ArrowTest, AnEndThatCannotBeLinkedIsMoved) {
  const QelIDftArrow_var arrow = NewArrow();
  // A view is no element to follow, unlike a deleted one. The call reports a failure, but the tail
  // still goes to the point given.
  EXPECT_EQ(arrow->SetPointedElement(view.Get(), XY{{3, 4}}, Tail), kQelFail);
  EXPECT_EQ(PointsOf(arrow), (Points{{10, 1}, {3, 4}}));

  void* link = nullptr;
  // An arrow offers links of position only. Asking for an orientation fails, raises one check and
  // creates no feature.
  EXPECT_EQ(QelIDrwAssociativityFactory_var(arrow)->CreateOrientation(
                XY{{0, 0}}, lower.Get(), QelBaseUnknown::kIID, &link, 0),
            kQelFail);
  EXPECT_EQ(TakeFailedChecks("QelEDftArrowAssociativityFactory::Set"), 1);
  EXPECT_EQ(CountOf(DfDrwAssociativePosition) + CountOf(DfDrwAssociativeOrientation), 0);
}

TEST_F(ArrowTest, TiedEndsMoveOnlyOnceTheyAreCutLoose) {
  const QelIDftArrow_var arrow = NewTiedArrow();
  // Inserted after the first point, it becomes a free point between two tied ends.
  arrow->AddPoint(1, XY{{15, 10}});
  const QelIMove2D_var mover = arrow;
  const auto shift = QelMathTransformation2D::Translation({1, 2});
  // Only the free point moves, from (15, 10) to (16, 12), because the elements hold the ends.
  mover->Move(shift);
  EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(10, 0), IsAt(16, 12), IsAt(10, 20)));
  // BeforeMove has to come first, as it cuts the links. After it the same shift takes all three
  // points along.
  EXPECT_EQ(mover->BeforeMove(), kQelOk);
  mover->Move(shift);
  EXPECT_THAT(PointsOf(arrow), ElementsAre(IsAt(11, 2), IsAt(17, 14), IsAt(11, 22)));
}

TEST_F(ArrowTest, ATailTiedToAnotherDocumentIsExternal) {
  DraftingDocument other;
  const QelIDrwGeometry_var outside = AddSegment(other.AddView(), {0, 20}, {40, 20});
  // The head is tied within the document and the tail outside it, so the test can tell an external
  // link from an internal one.
  const QelIAnnIsolate_var arrow = NewArrow(kOfStyle, kOfStyle, lower.Get(), outside.Get());
  EXPECT_TRUE(arrow->HaveExternalConnector());
  arrow->Isolate(IsolationMode::External);
  Build(arrow);
  EXPECT_FALSE(arrow->HaveExternalConnector());
  // Isolating from outside cuts the tail alone and leaves the head tied to the lower segment.
  EXPECT_EQ(CountOf(DfDrwAssociativePosition), 1);
}

TEST_F(ArrowTest, RefusesLeaders) {
  const QelIDftArrow_var arrow = NewArrow();
  EXPECT_EQ(
      QelIDftElementWithLeader_var(arrow)->AddLeader(1, XY{{0, 0}}, nullptr, QelSymbolType::None),
      kQelNotImplemented);
  QelIDrwEltWithLeader_var(arrow)->AddLeader(NewFeature(DfDrwLeader));
  // One check from each of the two interfaces. The second call has no result that is looked at
  // here, so the check and the empty component list stand in for it.
  EXPECT_EQ(TakeFailedChecks("AddLeader isn't autorize with Arrow !"), 2);
  EXPECT_TRUE(QelISpecObject_var(arrow)->ListComponents().IsEmpty());
}

TEST_F(ArrowTest, IsCutAndPastedWithItsNameButWithoutItsLinks) {
  const QelIDftArrow_var arrow = NewTiedArrow();
  QelIAlias_var(arrow)->SetAlias("Flow");
  // Ink must be there before the cut, or its absence afterwards would prove nothing.
  ASSERT_TRUE(Recorder(view).IsInked({10, 10}));
  QelClipboard clipboard;
  ASSERT_EQ(clipboard.Cut({arrow}), kQelOk);
  EXPECT_FALSE(Recorder(view).IsInked({10, 10}));

  const QelIView_var target = document.AddView();
  // The pasted features are counted from 1.
  const QelIDftArrow_var pasted = clipboard.Paste(target.Get())[1];
  EXPECT_TRUE(Recorder(target).IsInked({10, 10}));
  EXPECT_EQ(QelIAlias_var(pasted)->GetAlias(), "Flow");
  QelBaseUnknown_var pointed;
  // The elements were not copied along, so the pasted arrow keeps its place but has nothing to
  // point to.
  EXPECT_EQ(pasted->GetPointedElement(pointed.Out(), Tail), kQelFail);
}

TEST_F(ArrowTest, OneOfTheEarlierTypeIsPastedAndListsItsLinks) {
  // This type has no link to offer, and the paste leaves it without a father. The tied one below
  // is put under the dress-up of the view.
  const QelISpecObject_var hollow = NewFeature("DrwArrow");
  QelIDrwElement_var(hollow)->AdjustForPaste(view);
  EXPECT_FALSE(hollow->GetFather());

  const QelISpecObject_var arrow = NewFeature("TiedDrwArrow");
  const QelIDrwElement_var element = arrow;
  element->AdjustForPaste(view);
  EXPECT_TRUE(arrow->GetFather() == view->GetDressUp());

  const QelIDrwAssociativePosition_var link = QelIDrwLeader_var(NewTiedArrow())->GetPointAssoc();
  // EarlierArrow derives virtually from the interface, and a static_cast cannot go down from a
  // virtual base.
  dynamic_cast<EarlierArrow&>(*QelIDrwArrow_var(arrow)).tail = link;
  QelListValQelBaseUnknown_var elements, links;
  EXPECT_EQ(element->GetPointedElements(elements, links), kQelOk);
  // One entry, for the tail: the null link of the head is not listed.
  ASSERT_EQ(links.Size(), 1);
  EXPECT_TRUE(links[1] == link);
}
