/*
 * Calls the view factory's creation methods and checks the result codes, the out parameters and
 * whether a refused call leaves anything in the document. The refusal tests count the features,
 * make their calls with bad arguments and count again, so whatever they need, such as a model text
 * or a product tree, is made before the first count. Methods that return a code are checked by
 * that code, and those that return the object itself by a null result. Some kinds are also created
 * through QelIDftAnnotationFactory, whose argument order can differ from that of the factory
 * member.
 */
#include "platform/annotation/QelAnnotationKinds.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwDatum.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/annotation/QelIDrwSimpleText.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/object/QelIUnknownList.h"
#include "tests/balloon/BalloonFixture.h"

namespace {

using ViewFactoryTest = BalloonFixture;

TEST_F(ViewFactoryTest, CreateArrowTakesTheTailFirstAndGivesItNoSymbol) {
  // The points lie at the places expected for the two ends, so attaching the ends does not shift
  // them.
  const auto atTail = AddPoint(view, {10, 20}), atHead = AddPoint(view, {40, 60});
  QelIDftArrow_var arrow;
  ASSERT_EQ(factory->CreateArrow(QelSymbolType::Cross, kTip, kCenter, arrow.Out(), atTail.Get(),
                                 atHead.Get()),
            kQelOk);
  double head[2] = {};
  // Point 1 is the head, although the tail comes first in the call.
  arrow->GetPoint(1, head);
  EXPECT_THAT(head, testing::ElementsAre(40, 60));
  QelSymbolType symbol{};
  arrow->GetSymbolType(&symbol, DftArrowExtremity::Head);
  EXPECT_EQ(symbol, QelSymbolType::Cross);
  arrow->GetSymbolType(&symbol, DftArrowExtremity::Tail);
  EXPECT_EQ(symbol, QelSymbolType::None);
  QelBaseUnknown_var element;
  arrow->GetPointedElement(element.Out(), DftArrowExtremity::Head);
  EXPECT_EQ(element, atHead);
}

TEST_F(ViewFactoryTest, ATextFromAStringChecksItsArgumentsBeforeItIsMade) {
  QelIDftText_var text, none;
  ASSERT_EQ(QelIDftAnnotationFactory_var(view)->CreateDftText(kCenter, L"Note", text.Out()),
            kQelOk);
  EXPECT_THAT(Recorder(text).Strings(), testing::ElementsAre("Note"));
  EXPECT_THAT(PositionOf(text), IsAt(40, 60));

  const int features = FeatureCount();
  // The pointer already holds a text, and the call refuses to overwrite it.
  QelIDftText* occupied = text.Get();
  EXPECT_EQ(factory->CreateDftTextFromString(kCenter, &occupied, L"a"), kQelFail);
  EXPECT_EQ(factory->CreateDftTextFromString(kCenter, nullptr, L"a"), kQelFail);
  EXPECT_EQ(factory->CreateDftTextFromString(nullptr, none.Out(), L"a"), kQelFail);
  EXPECT_EQ(FeatureCount(), features);

  // A null string is accepted and gives an empty text. The handle still held the first text, so
  // Out() must have emptied it, or the call would refuse it like the occupied pointer above. This
  // call does make a feature and so comes after the count.
  EXPECT_EQ(factory->CreateDftTextFromString(kCenter, text.Out(), nullptr), kQelOk);
  EXPECT_EQ(StringOf(text), "");
}

TEST_F(ViewFactoryTest, ADimensionReadsNoMoreSelectionsThanItsCount) {
  const auto selection = QelMake<QelAnnSelection>();
  const std::vector<QelBaseUnknown*> full{selection.Get(), selection.Get()};
  // The second entry is no selection, so the number of failed checks tells whether it was read.
  const std::vector<QelBaseUnknown*> mixed{selection.Get(), view.Get()};
  // None of the calls yields a dimension, so only the number of failed checks tells the cases
  // apart.
  const auto failedChecks = [this](QelBaseUnknown* const* entries, int count) {
    EXPECT_FALSE(
        factory->CreateDrwDimension({}, entries, count, nullptr, {}, {}, nullptr, 0, 0, 0));
    return TakeFailedChecks();
  };
  EXPECT_EQ(failedChecks(full.data(), 2), 0);
  // With a count of 1 the view in second place is never looked at; with a count of 2 it costs one
  // failed check.
  EXPECT_EQ(failedChecks(mixed.data(), 1), 0);
  EXPECT_EQ(failedChecks(mixed.data(), 2), 1);
  EXPECT_EQ(failedChecks(full.data(), 0), 2);
  // The array has two entries. A count of 4 has to be turned down before the entries are read, or
  // the loop would run past the end of the vector.
  EXPECT_EQ(failedChecks(full.data(), 4), 2);
  EXPECT_EQ(failedChecks(nullptr, 1), 2);
}

TEST_F(ViewFactoryTest, ACreationRefusesWhatTheSettersRefuseAndMakesNothing) {
  const QelIDrwText_var model = NewText("model");
  const auto objects = QelMake<QelIUnknownListImpl>();
  const int features = FeatureCount();
  // NaN compares false with everything, so a plain "greater than the limit" test would let it
  // through. 1e10 and 1e300 are finite, so a test for finiteness alone would not be enough either.
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e10, 1e300}) {
    SCOPED_TRACE(bad);
    const double point[] = {bad, 0};
    // A valid point, so that in the calls using it the bad one is the only reason to refuse.
    const double other[] = {0, 1};
    // The handles are declared inside the loop and so start out null for each value.
    QelIDftBalloon_var balloon;
    QelIDftArrow_var arrow;
    QelIDftText_var text;
    QelIDrwText_var attached;
    QelIDrwLeader_var leader;
    QelIUnknownList_var copies;
    // The bad point is tried in each place in turn, because a check on the first argument says
    // nothing about the second.
    EXPECT_EQ(factory->CreateDftBalloon(point, kCenter, "1", balloon.Out()), kQelInvalidArg);
    EXPECT_EQ(factory->CreateDftBalloon(kTip, point, "1", balloon.Out()), kQelInvalidArg);
    EXPECT_EQ(factory->CreateDftArrow(other, point, arrow.Out(), QelSymbolType::None,
                                      QelSymbolType::None, nullptr, nullptr),
              kQelInvalidArg);
    EXPECT_EQ(
        factory->CreateArrow(QelSymbolType::None, other, point, arrow.Out(), nullptr, nullptr),
        kQelInvalidArg);
    EXPECT_EQ(factory->CreateDftText(point, text.Out()), kQelInvalidArg);
    EXPECT_EQ(factory->CreateDftTextFromString(point, text.Out(), L"a"), kQelInvalidArg);
    EXPECT_EQ(factory->CreateAttachedText(attached.Out(), model.Get(), view.Get(), point),
              kQelInvalidArg);
    EXPECT_EQ(
        factory->InstantiateTextWithParameters(model.Get(), point, objects.Get(), copies.Out()),
        kQelInvalidArg);
    // The list of copies must stay null too, not come back empty.
    EXPECT_FALSE(copies);
    EXPECT_FALSE(factory->CreateTextAt(0, bad, "a"));
    EXPECT_FALSE(factory->CreateTextWithLeader(QelSymbolType::None, leader.Out(), bad, 0, "a"));
    EXPECT_FALSE(leader);
    EXPECT_FALSE(factory->CreateTextFromModel(model, point, nullptr));
    EXPECT_FALSE(factory->CreateBalloon(0, 0, bad, 0, "1"));
    EXPECT_FALSE(factory->CreateBalloon(bad, 0, 0, 0, "1"));
    QelIDftRough_var rough;
    QelIDftWelding_var welding;
    EXPECT_EQ(factory->CreateDftRough(point, rough.Out()), kQelInvalidArg);
    EXPECT_EQ(QelIDftAnnotationFactory_var(view)->CreateDftRough(point, rough.Out()),
              kQelInvalidArg);
    EXPECT_EQ(factory->CreateDftWelding(point, welding.Out(), nullptr, nullptr), kQelInvalidArg);
    // Here the out parameter comes last, while the factory's own method takes it right after the
    // point.
    EXPECT_EQ(QelIDftAnnotationFactory_var(view)->CreateDftWelding(point, nullptr, nullptr,
                                                                   welding.Out()),
              kQelInvalidArg);
    EXPECT_FALSE(rough);
    EXPECT_FALSE(welding);
  }
  // Counting once after the loop covers all five values; the trace names the value only for checks
  // inside the loop.
  EXPECT_EQ(FeatureCount(), features);
}

// The kinds that are no text, and those of earlier releases, alike: a place or a size that cannot
// be drawn makes nothing. The datums and the earlier coordinate dimension refused before these
// values were bounds, and keep their answer.
TEST_F(ViewFactoryTest, EveryCreationRefusesAPlaceOrASizeThatCannotBeDrawn) {
  // The root gets columns and a component so that the parts list has something to show, which
  // leaves the bad point as the reason for CreateBOMTable to fail.
  const QelIProduct_var root = QelProductServices::CreateRoot(document.Container(), u"A");
  QelIAsmBom_var(root)->SetProperties({u"Number", u"Part Number"}, {3, 6});
  QelProductServices::AddComponent(root, u"Shaft");
  // Four strings fill the two by two table that DuplicateTable is asked for.
  const QelListValQelUnicodeString strings = {u"a", u"b", u"c", u"d"};
  const int features = FeatureCount();
  for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}, 1e10, 1e300}) {
    SCOPED_TRACE(bad);
    const double point[] = {bad, 0};
    // A point in space has three coordinates; the bad one is in the middle, so a check of the
    // first alone would miss it.
    const double inSpace[] = {0, bad, 0};
    QelIDftLeader_var leader;
    QelIDftGDT_var frame;
    EXPECT_EQ(factory->CreateDftGDT(-1, point, kCenter, leader.Out(), frame.Out()), kQelInvalidArg);
    EXPECT_EQ(factory->CreateDftGDT(-1, kTip, point, leader.Out(), frame.Out()), kQelInvalidArg);
    EXPECT_FALSE(leader);
    EXPECT_FALSE(frame);
    QelIDftCoordDimension_var dimension;
    EXPECT_EQ(
        factory->CreateDftCoordDimension(inSpace, factory.Get(), kCenter, false, dimension.Out()),
        kQelInvalidArg);
    EXPECT_EQ(factory->CreateDftCoordDimension(kTip, factory.Get(), point, false, dimension.Out()),
              kQelInvalidArg);
    QelIDrwCoordDimension_var earlierDimension;
    EXPECT_TRUE(QelFailed(factory->CreateDrwCoordDimension(inSpace, factory.Get(), kCenter,
                                                           earlierDimension, false)));
    EXPECT_EQ(factory->CreateDrwCoordDimension(kTip, factory.Get(), point, earlierDimension, false),
              kQelInvalidArg);
    EXPECT_FALSE(dimension);
    EXPECT_FALSE(earlierDimension);
    QelIDftDatumFeature_var datum;
    QelIDftDatumTarget_var target;
    EXPECT_TRUE(QelFailed(factory->CreateDftDatumFeature(point, kCenter, datum.Out())));
    EXPECT_TRUE(QelFailed(factory->CreateDftDatumFeature(kTip, point, datum.Out())));
    EXPECT_TRUE(QelFailed(factory->CreateDftDatumTarget(point, kCenter, target.Out())));
    EXPECT_TRUE(QelFailed(factory->CreateDftDatumTarget(kTip, point, target.Out())));
    EXPECT_FALSE(datum);
    EXPECT_FALSE(target);
    EXPECT_FALSE(factory->CreateDatumFeature(bad, 0, 0, 0, u"A"));
    EXPECT_FALSE(factory->CreateDatumFeature(0, 0, 0, bad, u"A"));
    EXPECT_FALSE(factory->CreateDatumTarget(0, bad, 0, 0, u"10", u"A1", 0));
    EXPECT_FALSE(factory->CreateDrwRoughness(bad, 0, nullptr));
    // The place is valid here and only the third argument is bad.
    EXPECT_FALSE(factory->CreateDrwRoughness(0, 0, bad, nullptr, 0, 0, 0));
    EXPECT_FALSE(factory->CreateFeatText(0, bad, 1, 0, 0, nullptr, view));
    EXPECT_FALSE(factory->CreateFeatText(0, 0, 1, bad, 0, nullptr, view));
    QelIAnnIndicatorEdge_var edge;
    EXPECT_EQ(
        QelIAnnIndicatorEdgeFactory_var(view)->CreateIndicatorEdge(point, edge, nullptr, nullptr),
        kQelInvalidArg);
    EXPECT_FALSE(edge);
    QelIDftTable_var table;
    EXPECT_EQ(factory->CreateTable(point, 2, 2, 10, 30, table.Out(), nullptr), kQelInvalidArg);
    // The place is now valid and each of the two sizes is bad in turn, so neither can rely on the
    // check of the point.
    EXPECT_EQ(factory->CreateTable(kTip, 2, 2, bad, 30, table.Out(), nullptr), kQelInvalidArg);
    EXPECT_EQ(factory->CreateTable(kTip, 2, 2, 10, bad, table.Out(), nullptr), kQelInvalidArg);
    EXPECT_EQ(factory->DuplicateTable(point, 2, 2, strings, table), kQelInvalidArg);
    EXPECT_EQ(factory->CreateBOMTable(point, root.Get(), table), kQelInvalidArg);
    // One handle serves all the table calls, so a table made by any of them would show here.
    EXPECT_FALSE(table);
  }
  EXPECT_EQ(FeatureCount(), features);
}

TEST_F(ViewFactoryTest, TheKindsThatThePlatformLacksFailCleanly) {
  const int features = FeatureCount();
  QelIDrwDimSystem_var system;
  EXPECT_EQ(factory->CreateDimSystem(nullptr, {}, system.Out()), kQelFail);
  // Without an out pointer the call must fail in the same way and not write through the null.
  EXPECT_EQ(factory->CreateDimSystem(nullptr, {}, nullptr), kQelFail);
  EXPECT_FALSE(factory->CreateGDT(1, 2));
  EXPECT_EQ(FeatureCount(), features);
}

}  // namespace
