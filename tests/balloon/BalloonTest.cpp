/*
 * Tests balloons from creation to drawing, linking, styling and splitting, mostly by drawing them
 * into a Recorder and looking at the strokes, arcs and texts that arrive. ExpectBalloon is the
 * common check of a whole balloon: circle, leader and the gap inside the circle. Tests that change
 * a setting build the balloon before they draw it again, because the drawing comes from its rep.
 * Where a call is refused, they also check that the earlier state is still there.
 */
#include "QelDrwAnnotRepServices.h"
#include "QelDrwAnnotationDefaultAdapter.h"
#include "QelDrwCpxText2DBagRep.h"

#include "platform/annotation/QelEDrwAnnotationEditor.h"
#include "platform/annotation/QelExtIAnnElementWithFrame.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/system/QelBuffer.h"
#include "platform/system/QelEnvironment.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/balloon/BalloonFixture.h"

namespace {

using testing::ElementsAre;

constexpr QelColor kRed{255, 0, 0};

class BalloonTest : public BalloonFixture {
 protected:
  /// The circle, as opposed to the dot at the tip.
  static Recorder::Arc FrameOf(const Recorder& drawn) {
    // The expectation reports an empty drawing but goes on, and the maximum of an empty range is
    // undefined, hence the early return.
    EXPECT_FALSE(drawn.arcs.empty());
    if (drawn.arcs.empty()) return {};
    // The dot has the smaller radius, so the largest arc is the circle.
    return std::ranges::max(drawn.arcs, {}, &Recorder::Arc::Radius);
  }

  // Centre and tip must differ, as their distance is a divisor. The leader has to show halfway to
  // the tip and just outside the circle, but not just inside it. With centre and tip 50 apart and
  // a radius of 10, reach is 0.2, and the last two samples lie 10.5 and 9.5 from the centre.
  static void ExpectBalloon(const Recorder& drawn, QelMathPoint2D center, QelMathPoint2D tip) {
    const Recorder::Arc frame = FrameOf(drawn);
    EXPECT_THAT(frame.center, IsAt(center.x, center.y));
    const double reach = frame.Radius() / center.DistanceTo(tip);
    EXPECT_TRUE(drawn.IsInked(tip.Towards(center, 0.5)));
    EXPECT_TRUE(drawn.IsInked(center.Towards(tip, reach * 1.05)));
    EXPECT_FALSE(drawn.IsInked(center.Towards(tip, reach * 0.95)));
  }

  // Gives the rep itself, so tests can compare its identity or take it apart.
  static QelRef<QelDrwCpxText2DBagRep> RepOf(const QelI2DGeoVisu_var& balloon) {
    return QelCast<QelDrwCpxText2DBagRep>(balloon->GiveRep().Get());
  }
};

TEST_F(BalloonTest, IsDrawnInACircleOnALeaderInEveryKindOfView) {
  for (const QelIView_var& context : {view, document.AddDetail(), document.AddViewInSpace()}) {
    // NewBalloon creates through this member, so it has to point at the view before the call.
    factory = context;
    const QelIDftBalloon_var balloon = NewBalloon();
    EXPECT_EQ(QelDftModelToolbox::FindView(balloon), context);
    EXPECT_EQ(VersionOf(balloon), 30);
    const Recorder drawn(balloon);
    EXPECT_THAT(drawn.Strings(), ElementsAre("12"));
    ExpectBalloon(drawn, {40, 60}, {10, 20});
  }
}

// The centre goes from (40, 60) to (70, 50) while the tip stays, so the leader must be drawn anew.
// The text doesn't change, and its rep has to be the same object as before.
TEST_F(BalloonTest, AMoveRebuildsOnlyTheLeader) {
  const QelIDftBalloon_var balloon = NewBalloon();
  // Held across the move, as is the text rep, so an equal pointer below means the same object and
  // not a new one at a reused address.
  const auto rep = RepOf(balloon);
  const QelRef<Qel2DRep> text = rep->GetTextRep();
  QelIDrwAnnotation_var(balloon)->Move(30, -10);
  EXPECT_EQ(RepOf(balloon).Get(), rep.Get());
  EXPECT_EQ(rep->GetTextRep(), text.Get());
  ExpectBalloon(Recorder(balloon), {70, 50}, {10, 20});
}

TEST_F(BalloonTest, ARefusedCallLeavesTheViewUnchanged) {
  QelIDftBalloon_var held = NewBalloon();
  const int features = FeatureCount();
  // An output that already holds a balloon is refused rather than overwritten.
  QelIDftBalloon* occupied = held.Get();
  QelIDftBalloon_var out;
  EXPECT_EQ(factory->CreateDftBalloon(kTip, kCenter, "1", &occupied), kQelFail);
  EXPECT_EQ(factory->CreateDftBalloon(kTip, kCenter, "1", nullptr), kQelFail);
  EXPECT_EQ(factory->CreateDftBalloon(nullptr, kCenter, "1", out.Out()), kQelFail);
  EXPECT_EQ(factory->CreateDftBalloon(kTip, nullptr, "1", out.Out()), kQelFail);
  // Counted after the first balloon was made, so equality shows that none of the four refused
  // calls left a feature behind.
  EXPECT_EQ(FeatureCount(), features);

  // Comes last because the view is gone afterwards. The factory handle still exists, but creation
  // through it has to fail.
  QelDeleteFeature(view);
  EXPECT_EQ(factory->CreateDftBalloon(kTip, kCenter, "1", out.Out()), kQelFail);
}

TEST_F(BalloonTest, LeadersAimAtTheCentreWhateverTheAnchorTheDeltaAndTheFrame) {
  const QelIDftBalloon_var balloon = NewBalloon();
  QelIDrwText_var(balloon)->SetAnchorPoint(21);
  QelIDftElementWithLeader_var(balloon)->SetAnchorDelta(1, 7);
  LeaderOf(balloon)->SetAnchorPoint(3);
  QelISpecObject_var(balloon)->Build();
  // Measured, not assumed. With anchor point 21 the position (40, 60) is the upper left corner of
  // the square around the circle, so the centre lies one radius to the right and one down.
  const double radius = FrameOf(Recorder(balloon)).Radius();
  const QelMathPoint2D center{40 + radius, 60 - radius};
  ExpectBalloon(Recorder(balloon), center, {10, 20});

  // Both lists start with a wrong entry, to show that the call replaces their contents and doesn't
  // append. One point comes back, the centre, although the leader was given anchor 3 and a delta
  // of 7.
  QelList<QelMathPoint2D> points{{1, 1}};
  QelRawCollint codes{9};
  QelIDrwEltWithLeader_var(balloon)->GetLeaderAnchorPoints(points, codes);
  EXPECT_THAT(points.Items(), ElementsAre(IsAt(center.x, center.y)));
  EXPECT_THAT(codes.Items(), ElementsAre(1));

  // Without a frame there is no circle to measure, so the middle is worked out from the text:
  // halfway along it and half its height up. The leader must run from there to the tip.
  QelIDrwTextProperties_var(balloon)->SetFrameType(QelDrwFrameType::None);
  QelISpecObject_var(balloon)->Build();
  const Recorder unframed(balloon);
  const Recorder::Text text = unframed.FindText("12");
  const QelMathPoint2D middle = text.start.Towards(text.end, 0.5) + text.up * 0.5;
  EXPECT_TRUE(unframed.IsInked(middle.Towards({10, 20}, 0.5)));
}

TEST_F(BalloonTest, ALeaderOnALeaderEndsAtTheCentreWithoutEndlessMeasuring) {
  const QelIDftBalloon_var balloon = NewBalloon();
  // The new leader is owned by the balloon's first leader and has its tip at (80, 60). Ending at
  // the balloon's centre (40, 60), it must pass through (60, 60).
  AddLeader(LeaderOf(balloon), 80, 60);
  QelISpecObject_var(balloon)->Build();
  EXPECT_TRUE(Recorder(balloon).IsInked({60, 60}));
}

TEST_F(BalloonTest, AFreeLeaderEndsInADotAndAnAttachedOneInAnArrow) {
  const QelIDftBalloon_var balloon = NewBalloon();
  // Two arcs are the circle and the dot at the free tip. Once the leader is attached to a segment
  // through that tip, only the circle is left.
  EXPECT_EQ(Recorder(balloon).arcs.size(), 2u);
  LeaderOf(balloon)->CreatePointAssoc(AddSegment(view, {0, 20}, {30, 20}).Get(), 0, 0);
  QelISpecObject_var(balloon)->Build();
  EXPECT_EQ(Recorder(balloon).arcs.size(), 1u);
}

TEST_F(BalloonTest, TheAmericanStandardFillsTheArrowOfAnAttachedLeader) {
  // A document is made for each standard, and the factory is pointed at its view.
  for (const std::string_view standard : {DftStandardName_ANSI, DftStandardName_JIS}) {
    SCOPED_TRACE(standard);
    DraftingDocument other(standard);
    const QelIView_var context = other.AddView();
    factory = context;
    const QelISpecObject_var balloon = NewBalloon();
    LeaderOf(balloon)->CreatePointAssoc(AddSegment(context, {0, 20}, {30, 20}).Get(), 0, 0);
    balloon->Build();
    const Recorder automatic(balloon);
    ExpectBalloon(automatic, {40, 60}, {10, 20});

    // The drawing with the automatic symbol is compared with one whose symbol is set by hand:
    // filled for ANSI, simple for JIS. Equal descriptions mean that the automatic choice was the
    // same.
    const bool filled = standard == DftStandardName_ANSI;
    LeaderOf(balloon)->SetSymbolType(filled ? QelSymbolType::FilledArrow
                                            : QelSymbolType::SimpleArrow);
    balloon->Build();
    EXPECT_EQ(automatic.Describe(), Recorder(balloon).Describe());
  }
}

TEST_F(BalloonTest, InADittoItKeepsItsSizeAndItsLeader) {
  // Measured in the ordinary view, before the factory is turned to the detail.
  const double radius = FrameOf(Recorder(NewBalloon())).Radius();
  const QelIView_var detail = document.AddDetail(), host = document.AddView();
  factory = detail;
  NewBalloon();
  QelIDrwGeometryFactory_var(host)->CreateDitto(detail, QelMathTransformation2D::Scaling(3));
  const Recorder drawn(host);
  EXPECT_NEAR(FrameOf(drawn).Radius(), radius, 1e-4);
  // Scaling by 3 moves the centre from (40, 60) to (120, 180) and the tip from (10, 20) to (30,
  // 60), but the radius must not grow with them.
  ExpectBalloon(drawn, {120, 180}, {30, 60});
}

TEST_F(BalloonTest, FollowsALinkedParameterAndShowsItToTheKnowledgeEngine) {
  const QelIDftBalloon_var balloon = NewBalloon();
  const QelIUjoParm_var item = document.Parameters()->CreateString("Item", "A7");
  QelIUjoParm_var linked;
  // Asking a balloon without a link is no error: the call succeeds and leaves the handle null.
  EXPECT_TRUE(QelSucceeded(balloon->GetLinkedParameter(linked.Out())));
  EXPECT_FALSE(linked);
  EXPECT_EQ(balloon->SetLinkedParameter(item.Get()), kQelOk);
  EXPECT_EQ(balloon->GetLinkedParameter(linked.Out()), kQelOk);
  EXPECT_EQ(linked, item);

  item->Valuate("B8");
  // The new value reaches the balloon with the update of the document.
  document.Update();
  EXPECT_THAT(Recorder(balloon).Strings(), testing::Contains("B8"));
  const QelIInstance_var instance = balloon;
  EXPECT_EQ(instance->Type()->Name(), "DrwBalloon");
  EXPECT_EQ(instance->GetValue("BalloonPartName")->AsString(), "B8");
  EXPECT_FALSE(instance->GetValue("TextString"));

  // The view is no parameter, null is refused by this interface, and a link to the text is refused
  // as well. None of them disturbs the link in place, so the string is still "B8".
  EXPECT_EQ(balloon->SetLinkedParameter(view.Get()), kQelInvalidArg);
  EXPECT_EQ(balloon->SetLinkedParameter(nullptr), kQelFail);
  EXPECT_EQ(QelIDrwText_var(balloon)->AddLink(0, item, "Name"), kQelInvalidArg);
  EXPECT_EQ(StringOf(balloon), "B8");

  // Unlike the interface above, this one takes null as the order to remove the link. Later values
  // of the parameter then no longer arrive, and the part name is empty.
  EXPECT_EQ(QelIDrwBalloon_var(balloon)->SetLinkedParameter(nullptr), kQelOk);
  item->Valuate("C9");
  document.Update();
  EXPECT_EQ(instance->GetValue("BalloonPartName")->AsString(), "");
}

TEST_F(BalloonTest, ANewStringOrParameterReplacesTheLinkedOne) {
  const QelIDftBalloon_var balloon = NewBalloon();
  const QelIUjoParm_var first = document.Parameters()->CreateString("First", "A7");
  const QelIUjoParm_var second = document.Parameters()->CreateString("Second", "B8");
  QelIUjoParm_var linked;
  balloon->SetLinkedParameter(first.Get());
  balloon->SetLinkedParameter(second.Get());
  balloon->GetLinkedParameter(linked.Out());
  EXPECT_EQ(linked, second);
  EXPECT_EQ(StringOf(balloon), "B8");

  // Setting a string drops the link. The parameter is changed afterwards to show that an update
  // doesn't bring its value back over "3".
  EXPECT_EQ(balloon->SetBalloonString(L"3"), kQelOk);
  second->Valuate("C9");
  document.Update();
  balloon->GetLinkedParameter(linked.Out());
  EXPECT_FALSE(linked);
  EXPECT_EQ(StringOf(balloon), "3");
}

TEST_F(BalloonTest, AnEmptyTextIsANullBalloonStringButAnEmptyString) {
  const QelIDftBalloon_var balloon = NewBalloon("");
  QelBuffer<wchar_t> string;
  // An empty text succeeds with a null buffer here, while GetString below returns a real, empty
  // string. A caller of the first must test for null before reading.
  EXPECT_EQ(balloon->GetBalloonString(string.Out()), kQelOk);
  EXPECT_FALSE(string);
  EXPECT_EQ(balloon->GetString(string.Out()), kQelOk);
  EXPECT_STREQ(string.Get(), L"");

  EXPECT_EQ(balloon->SetBalloonString(nullptr), kQelFail);
  EXPECT_EQ(QelIDrwBalloon_var(balloon)->SetString("3a"), kQelOk);
  EXPECT_EQ(balloon->GetBalloonString(string.Out()), kQelOk);
  EXPECT_STREQ(string.Get(), L"3a");
}

TEST_F(BalloonTest, TakesOnlyACircleForAFrame) {
  const QelIDrwTextProperties_var properties = NewBalloon();
  int count = 0;
  QelBuffer<QelDrwFrameType> types;
  // The answer is kQelClassValue and not kQelOk, so a comparison with kQelOk alone would take it
  // for a failure.
  EXPECT_EQ(properties->GetSupportedFrameTypes(count, types.Out()), kQelClassValue);
  ASSERT_EQ(count, 3);
  for (int i = 0; i < count; ++i) EXPECT_EQ(properties->SetFrameType(types[i]), kQelOk);
  for (const int refused : {1, 54, -3}) {
    EXPECT_EQ(properties->SetFrameType(QelDrwFrameType{refused}), kQelInvalidArg);
  }
  QelDrwFrameType type{};
  // The refused values changed nothing: the type is still the last one accepted by the loop, 53.
  properties->GetFrameType(type);
  EXPECT_EQ(static_cast<int>(type), 53);
}

TEST_F(BalloonTest, RefusesWrappingKerningAndAnchorsThatAreNoPoints) {
  const QelIDrwText_var text = NewBalloon();
  const QelIDrwSubString_var selection = text;
  constexpr auto kKerning = QelDrwTextProperty::Kerning;
  int value = 0, uniform = 0;
  EXPECT_EQ(text->SetWrapping(QelDrwWrappingMode::Fixed, 20), kQelNotImplemented);
  EXPECT_EQ(text->GetTextProperty(kKerning, 0, 0, value, uniform), kQelFail);
  EXPECT_EQ(text->SetTextProperty(kKerning, 0, 0, 1), kQelNotImplemented);
  // The type of the value selects the overload, and the two refuse differently: the integer 1
  // gives kQelFail, the real 1.0 gives kQelNotImplemented.
  EXPECT_EQ(selection->SetParameter(kKerning, 1), kQelFail);
  EXPECT_EQ(selection->SetParameter(kKerning, 1.0), kQelNotImplemented);
  // The codes have gaps: 10, 20 and 30 are refused although 19 and 29, next to them, are accepted.
  for (const int code : {-1, 0, 10, 20, 30, 31}) EXPECT_EQ(text->SetAnchorPoint(code), kQelFail);
  for (const int code : {1, 19, 29}) EXPECT_EQ(text->SetAnchorPoint(code), kQelOk);
}

TEST_F(BalloonTest, APropertyOfASelectionGoesToTheWholeText) {
  const QelIDrwText_var text = NewBalloon("123");
  const QelIDrwSubString_var selection = text;
  // Only part of "123" is selected, yet bold is read back from the text as a whole.
  selection->SetSubString(2, 2, QelDrwSubStringMode::Positions);
  EXPECT_EQ(selection->SetParameter(QelDrwTextProperty::Bold, 1), kQelOk);
  int bold = 0, uniform = 0;
  EXPECT_EQ(text->GetTextProperty(QelDrwTextProperty::Bold, 0, 0, bold, uniform), kQelOk);
  EXPECT_EQ(bold, 1);
}

TEST_F(BalloonTest, TextAndFrameShareTheirColourOnlyBeforeVersion27) {
  for (const int version : {26, 27}) {
    SCOPED_TRACE(version);
    // Sets the version for one pass of the loop and puts the old one back at its end. It has to
    // come before the balloons are made and built.
    const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, version);
    // The frame turns red along with the text only at version 26 and with the switch unset. In the
    // other cases it stays black.
    const QelColor other = version == 26 && !QelIsSwitchSet("Qel_DTLDL_LA") ? kRed : kQelBlack;

    const QelISpecObject_var byText = NewBalloon();
    QelIDrwTextProperties_var(byText)->SetTextColor(255, 0, 0, 255);
    byText->Build();
    EXPECT_EQ(Recorder(byText).FindText("12").attributes.GetColorRGBA(), kRed);
    EXPECT_EQ(FrameOf(Recorder(byText)).attributes.GetColorRGBA(), other);

    const QelISpecObject_var byPart = NewBalloon();
    // The second way to colour the text, through the visual properties of its part, has to give
    // the same result as the text colour above.
    QelIVisProperties_var(byPart)->SetPropertiesAtt({.color = kRed}, QelVisPropertyType::Color,
                                                    QelVisGeometry::Lines, QelVisSubElement::Texts);
    byPart->Build();
    EXPECT_EQ(Recorder(byPart).FindText("12").attributes.GetColorRGBA(), kRed);
    EXPECT_EQ(FrameOf(Recorder(byPart)).attributes.GetColorRGBA(), other);
  }
}

TEST_F(BalloonTest, TheStyleOverridesTheDefaultsOfTheFactory) {
  // Makes a new balloon on each call, because the test is about what a balloon is given at
  // creation. The settings start at -1, so a value that was never written would show.
  const auto settingsOfANewBalloon = [this] {
    const QelIDftBalloon_var balloon = NewBalloon();
    std::pair<int, double> settings{-1, -1};
    QelIDrwTextProperties_var(balloon)->GetScaleMode(settings.first);
    QelIDftElementWithLeader_var(balloon)->GetAnchorDelta(1, &settings.second);
    return settings;
  };
  EXPECT_EQ(settingsOfANewBalloon(), std::pair(0, 0.0));
  const QelIDftStyle_var style = QelDftStandardToolbox::GetStyle(view, "Balloon");
  // With these entries in the style, the next balloon has scale mode 1 and delta 4 in place of 0
  // and 0.
  style->SetString("Text.ApplyScale", u"Yes");
  style->SetReal("Leader.Delta", 4);
  EXPECT_EQ(settingsOfANewBalloon(), std::pair(1, 4.0));
}

TEST_F(BalloonTest, AnEditorOffersAFillAndItsOwnLeadersButNoMarginOrZone) {
  const QelIDftBalloon_var balloon = NewBalloon();
  const QelIDrwAnnotationEditor_var editor = balloon;
  // The second leader belongs to another balloon, and the editor must not accept it as its own.
  const QelIDrwLeader_var own = LeaderOf(balloon), foreign = LeaderOf(NewBalloon());
  EXPECT_TRUE(editor->IsFrameFillAuthorized());
  EXPECT_FALSE(editor->IsFrameMarginAuthorized());
  EXPECT_TRUE(editor->IsAddLeaderAuthorized(nullptr, 0));
  EXPECT_TRUE(editor->IsAddLeaderAuthorized(own.Get(), 1));
  EXPECT_FALSE(editor->IsAddLeaderAuthorized(own.Get(), 2));
  EXPECT_TRUE(editor->IsRemoveLeaderAuthorized(own.Get()));
  EXPECT_FALSE(editor->IsRemoveLeaderAuthorized(foreign.Get()));
  QelRawCollint codes;
  EXPECT_EQ(editor->GetAuthorizedApplicationZones(own.Get(), codes), kQelOk);
  // No zones is an answer and not an error: the call succeeds with an empty list. For the foreign
  // leader the next call fails instead.
  EXPECT_TRUE(codes.IsEmpty());
  EXPECT_EQ(editor->GetAuthorizedLeaderSymbols(foreign.Get(), codes), kQelInvalidArg);

  const QelIAnnElementWithFrame_var frame = balloon;
  // The interface that sets the frame agrees with what the editor offers: fill is accepted, margin
  // isn't.
  EXPECT_EQ(frame->SetFrameFill(1), kQelOk);
  EXPECT_EQ(frame->SetFrameMargin(1, 1), kQelNotImplemented);
}

TEST_F(BalloonTest, ItsFactsAnswerThroughClassesOfItsOwnNames) {
  const QelIDftBalloon_var balloon = NewBalloon();
  // A handle of an interface holds the extension that serves it.
  const auto nameOf = [&]<class I>(std::type_identity<I>) {
    return std::string(QelHandle<I>(balloon)->IsA());
  };
  // The names are compared in order, so this list and the expected one have to be changed
  // together.
  const std::vector<std::string> names = {nameOf(std::type_identity<QelIDrwAnnotationEditor>{}),
                                          nameOf(std::type_identity<QelIAnnElementWithFrame>{}),
                                          nameOf(std::type_identity<QelIAnnIsolate>{}),
                                          nameOf(std::type_identity<QelIAnnLeadersAnchor>{}),
                                          nameOf(std::type_identity<QelIDftElementWithStyle>{}),
                                          nameOf(std::type_identity<QelIDrwSubString>{}),
                                          nameOf(std::type_identity<QelIDrwDefault>{}),
                                          nameOf(std::type_identity<QelIDrwTextProperties>{})};
  EXPECT_THAT(names, ElementsAre("QelEDftBalloonAnnEditor", "QelEDftBalloonAnnEltWithFrame",
                                 "QelEDftBalloonAnnIsolate", "QelEDftBalloonAnnLeadersAnchor",
                                 "QelDftBalloonElementWithStyle", "QelDftBalloonExtIDrwSubString",
                                 "QelDftBalloonDatumDefault", "QelDftBalloonTextProperties"));

  // A second leader doesn't add an anchor: the count stays at 1, as leaders end at the centre.
  AddLeader(balloon, 0, 0);
  int anchors = 0;
  EXPECT_EQ(QelIAnnLeadersAnchor_var(balloon)->GetNbLeaderAnchors(anchors), kQelOk);
  EXPECT_EQ(anchors, 1);
  wchar_t** types = nullptr;
  int count = 0;
  EXPECT_EQ(QelIDftElementWithStyle_var(balloon)->GetStyleTypes(&types, &count), kQelOk);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::wstring_view(types[0]), L"Balloon");
  // The caller owns the string as well as the array that holds it, and frees the string first
  // because it is reached through the array.
  free(types[0]);
  free(types);
  QelUnicodeString previous;
  auto* defaults = QelCast<QelDrwAnnotationDefaultAdapter>(QelIDrwDefault_var(balloon).Get());
  EXPECT_EQ(defaults->GetPreviousLateType(previous), kQelOk);
  EXPECT_EQ(previous.ToUtf8(), "DrwBalloon");
}

TEST_F(BalloonTest, ItsRepSplitsIntoTheLeadersAndTheRest) {
  const auto leaders = QelMake<Qel2DBagRep>(), rest = QelMake<Qel2DBagRep>();
  const QelIDftBalloon_var balloon = NewBalloon();
  EXPECT_EQ(QelDrwAnnotRepServices::SplitRep(RepOf(balloon).Get(), leaders.Get(), rest.Get(),
                                             QelDrwAnnotRepServices::MatrixMode::Copy),
            kQelOk);
  // (25, 40) is halfway between tip and centre, so only a leader can leave ink there. The circle
  // and the text must be in the other bag.
  EXPECT_TRUE(Recorder(leaders).IsInked({25, 40}));
  EXPECT_TRUE(Recorder(leaders).texts.empty());
  EXPECT_FALSE(Recorder(rest).IsInked({25, 40}));
  EXPECT_THAT(FrameOf(Recorder(rest)).center, IsAt(40, 60));

  // The emptied rep survives a move, and the next build replaces it.
  QelIDrwAnnotation_var(balloon)->Move(30, -10);
  QelISpecObject_var(balloon)->Build();
  ExpectBalloon(Recorder(balloon), {70, 50}, {10, 20});
}

TEST_F(BalloonTest, ARefusedSplitMovesNothing) {
  using Services = QelDrwAnnotRepServices;
  constexpr auto kCopy = Services::MatrixMode::Copy;
  const auto empty = QelMake<Qel2DBagRep>(), filled = QelMake<Qel2DBagRep>();
  // A child makes this bag unfit as a target, since a split wants both targets empty.
  filled->AddChild(QelMake<Qel2DBagRep>());
  const auto rep = RepOf(NewBalloon());
  EXPECT_EQ(Services::SplitRep(filled.Get(), empty.Get(), empty.Get(), kCopy), kQelInvalidArg);
  // The rep is fine here, and the mode is what gets refused.
  EXPECT_EQ(Services::SplitRep(rep.Get(), empty.Get(), empty.Get(), Services::MatrixMode{2}),
            kQelInvalidArg);
  EXPECT_EQ(Services::SplitRep(rep.Get(), empty.Get(), filled.Get(), kCopy), kQelUnexpected);
  EXPECT_EQ(Services::SplitRep(rep.Get(), nullptr, empty.Get(), kCopy), kQelUnexpected);
  // The four refused calls leave three failed checks, which are taken here together with their
  // count.
  EXPECT_EQ(TakeFailedChecks(), 3);
  // Draws from the rep itself, to show that no part of it was moved out by the refused calls.
  ExpectBalloon(Recorder(rep), {40, 60}, {10, 20});
}

TEST_F(BalloonTest, TheLookOfItsShapesGoesToTheLeader) {
  using Services = QelDrwAnnotRepServices;
  const QelISpecObject_var balloon = NewBalloon();
  // The alpha of 7 is not kept: it reads back as 255.
  EXPECT_EQ(Services::SetShapesColor(balloon, 255, 0, 0, 7), kQelOk);
  EXPECT_EQ(Services::SetShapesThickness(balloon, 3), kQelOk);
  EXPECT_EQ(Services::SetShapesLineType(balloon, 2), kQelOk);
  // Each variable starts at a value other than the expected one, so a getter that wrote nothing
  // would be noticed.
  unsigned red = 0, green = 1, blue = 1, alpha = 0, thickness = 0, lineType = 0;
  EXPECT_EQ(Services::GetShapesColor(balloon, red, green, blue, alpha), kQelOk);
  EXPECT_EQ(Services::GetShapesThickness(balloon, thickness), kQelOk);
  EXPECT_EQ(Services::GetShapesLineType(balloon, lineType), kQelOk);
  EXPECT_THAT((std::array{red, green, blue, alpha, thickness, lineType}),
              ElementsAre(255, 0, 0, 255, 3, 2));
  balloon->Build();
  const Recorder drawn(balloon);
  ASSERT_FALSE(drawn.strokes.empty());
  // The last stroke drawn has taken the colour, while the text keeps its black.
  EXPECT_EQ(drawn.strokes.back().attributes.GetColorRGBA(), kRed);
  EXPECT_EQ(drawn.FindText("12").attributes.GetColorRGBA(), kQelBlack);

  // Neither a leader by itself nor a null object is served: both calls answer kQelNotImplemented.
  EXPECT_EQ(Services::SetShapesThickness(LeaderOf(balloon), 3), kQelNotImplemented);
  EXPECT_EQ(Services::GetShapesColor(nullptr, red, green, blue, alpha), kQelNotImplemented);
}

}  // namespace
