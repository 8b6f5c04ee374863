// Edge indicators: how they are made, drawn, moved and styled.

#include <array>

#include "QelDrwTextModify.h"
#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelVisuToolboxes.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

namespace {

using testing::ElementsAre;

// The text height that gives the corner its size as long as the texts agree on no other. The
// stroke is 3.5 × 1.4285714, very nearly 5.
constexpr double kHeight = 3.5;
constexpr double kStroke = kHeight * 1.4285714;

class EdgeIndicatorTest : public ViewTest {
 protected:
  // Both elements are optional. Without them the leader is free, with one it is attached to that
  // element, and with two it is placed by both.
  QelIAnnIndicatorEdge_var Create(double x, double y, QelBaseUnknown* first = nullptr,
                                  QelBaseUnknown* second = nullptr) const {
    const double position[] = {x, y};
    QelIAnnIndicatorEdge_var edge;
    EXPECT_EQ(factory->CreateIndicatorEdge(position, edge, first, second), kQelOk);
    return edge;
  }

  // Slots count from 1 to 5. A failed ASSERT in here leaves this helper only, and the calling test
  // goes on.
  static void SetText(const QelIAnnIndicatorEdge_var& edge, int slot, const wchar_t* text) {
    QelIDftTextRange_var range;
    ASSERT_EQ(edge->GetTextRange(slot, range), kQelOk);
    ASSERT_EQ(range->SetString(text), kQelOk);
  }

  /// Without a leader, which a new indicator has.
  static void RemoveLeaders(const QelIAnnIndicatorEdge_var& edge) {
    // Leader 1 is removed again and again because the remaining ones move up to its place. The
    // build afterwards brings the drawing in line, since tests record it right after this call.
    const QelIDrwEltWithLeader_var leaders = edge;
    while (leaders->GetNbLeader() > 0) leaders->RemoveLeader(1);
    QelIDrwAnnotationComponent_var(edge)->Build();
  }

  // The conversion on return asks the indicator for its text properties, so the result works on
  // the same feature.
  static QelIDrwTextProperties_var Properties(const QelIAnnIndicatorEdge_var& edge) { return edge; }

  int AnnotationCount() const { return view->GetDressUp()->ListAnnotations().Size(); }

  QelIAnnIndicatorEdgeFactory_var factory = view;
};

TEST_F(EdgeIndicatorTest, ANewIndicatorStandsOnItsPositionWithOneAutomaticLeader) {
  const QelIAnnIndicatorEdge_var edge = Create(100, 50);
  ASSERT_TRUE(edge);
  double x = 0, y = 0;
  QelIDrwAnnotation_var(edge)->GetPosition(x, y);
  EXPECT_THAT(QelMathPoint2D(x, y), IsAt(100, 50));
  int version = 0, anchor = 0;
  QelIAnnIndicEdgeModel_var(edge)->GetVersion(version);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
  // 36 is the anchor code of a new indicator. With it the lower left end of the corner lies on the
  // position, which the coordinates in the other tests rely on.
  EXPECT_EQ(Properties(edge)->GetAnchorPoint(anchor), kQelOk);
  EXPECT_EQ(anchor, 36);
  const QelIDrwEltWithLeader_var leaders = edge;
  ASSERT_EQ(leaders->GetNbLeader(), 1);
  EXPECT_EQ(leaders->GetLeader(1)->GetSymbolType(), QelSymbolType::Automatic);
  // The style gives no delta: the indicator's own.
  QelRef<QelAnnLeaderAnchor> first;
  ASSERT_EQ(QelIAnnLeadersAnchor_var(edge)->GetLeaderAnchor(1, first), kQelOk);
  EXPECT_DOUBLE_EQ(first->GetDelta(), 3.0);
}

TEST_F(EdgeIndicatorTest, ItsCornerIsTwoStrokesAndItsLeaderRunsOnUnderIt) {
  const QelIAnnIndicatorEdge_var edge = Create(100, 50);
  // A recorder holds what is drawn at the moment it is made. After a change and a build, a new one
  // is needed, as with the second recorder below.
  const Recorder drawn(edge);
  EXPECT_TRUE(drawn.HasSegment({100, 50}, {100, 50 + kStroke}));
  EXPECT_TRUE(drawn.HasSegment({100, 50}, {100 + kStroke, 50}));

  QelIDrwEltWithLeader_var(edge)->GetLeader(1)->SetPoint(1, 80, 30);
  QelIDrwAnnotationComponent_var(edge)->Build();
  const Recorder led(edge);
  // The standard has no gap of its own: 3 below the corner, from 3 left of it to the stroke's end.
  EXPECT_TRUE(led.HasSegment({80, 30}, {97, 47}));
  EXPECT_TRUE(led.HasSegment({97, 47}, {100 + kStroke, 47}));
}

TEST_F(EdgeIndicatorTest, ALeaderIsAttachedToOneElementAndPlacedOnTwo) {
  // The two segments cross at (50, 0), which is also the position asked for, so the leader has a
  // point common to both elements to refer to.
  const QelISpecObject_var line = AddSegment(view, {0, 0}, {100, 0});
  const QelIAnnIndicatorEdge_var attached = Create(50, 0, line.Get());
  EXPECT_TRUE(QelIDrwEltWithLeader_var(attached)->GetLeader(1)->GetPointAssoc());

  const QelISpecObject_var across = AddSegment(view, {50, -10}, {50, 10});
  const QelIAnnIndicatorEdge_var placed = Create(50, 0, line.Get(), across.Get());
  EXPECT_TRUE(QelIDrwEltWithLeader_var(placed)->GetLeader(1)->GetPointAssoc());
}

TEST_F(EdgeIndicatorTest, ACustomStartupNeedsACatalogAndANullPositionCreatesNothing) {
  // The count is compared after each refusal, since a failed creation must not leave a half-made
  // annotation in the view.
  const int before = AnnotationCount();
  QelIAnnIndicatorEdge_var edge;
  EXPECT_EQ(factory->CreateCustomIndicatorEdge(u"AnnIndicatorEdge", u"", u"", edge),
            kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(factory->CreateIndicatorEdge(nullptr, edge, nullptr, nullptr), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_FALSE(edge);
  EXPECT_EQ(AnnotationCount(), before);

  // This call does name a catalog, but with the startup of another kind of annotation. It is
  // refused too, and the annotation count shows that nothing of it remains.
  EXPECT_EQ(factory->CreateCustomIndicatorEdge(u"DftBalloon", u"", u"DraftCatalog.feat", edge),
            kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_EQ(AnnotationCount(), before);

  EXPECT_EQ(factory->CreateCustomIndicatorEdge(u"AnnIndicatorEdge", u"", u"AnnCatalog.feat", edge),
            kQelOk);
  // Starting from 1 proves that the position is really written. This way of creating takes no
  // position, so the indicator stands at the origin.
  double x = 1, y = 1;
  QelIDrwAnnotation_var(edge)->GetPosition(x, y);
  EXPECT_THAT(QelMathPoint2D(x, y), IsAt(0, 0));
}

TEST_F(EdgeIndicatorTest, TheFiveTextsStandAroundTheCornerWithoutOverlap) {
  const QelIAnnIndicatorEdge_var edge = Create(0, 0);
  RemoveLeaders(edge);
  // The five texts must differ, because each is found again in the drawing by its string.
  const wchar_t* const texts[] = {L"-0.3", L"+0.5", L"0.05", L"A4", L"B55"};
  for (int slot = 1; slot <= 5; ++slot) SetText(edge, slot, texts[slot - 1]);
  QelIDrwAnnotationComponent_var(edge)->Build();
  const Recorder drawn(edge);

  // Where each text is inked: from its baseline to its cap line (none of them descends).
  std::array<Qel2DBoundingBox, 5> boxes;
  for (int slot = 1; slot <= 5; ++slot) {
    const Recorder::Text text = drawn.FindText(QelUnicodeString(texts[slot - 1]));
    boxes[slot - 1] = Qel2DBoundingBox(text.box.XMin(), text.box.XMax(), text.start.y,
                                       text.start.y + text.Height());
  }
  // Inside the corner: 0.2 heights from both strokes.
  EXPECT_NEAR(boxes[0].XMin(), 0.2 * kHeight, 1e-3);
  // With a height of 3.5 this is 0.7 above the horizontal stroke. The margins are multiples of the
  // text height, so they grow with it.
  EXPECT_NEAR(boxes[0].YMin(), 0.2 * kHeight, 1e-3);
  // Beyond the horizontal stroke and what stands inside the corner, its baseline 0.3 heights
  // under the stroke's line.
  EXPECT_GT(boxes[1].XMin(), std::max<double>(kStroke, boxes[0].XMax()));
  // -0.3 × 3.5 puts the baseline at -1.05, so this text starts below the line of the stroke,
  // unlike the one inside the corner.
  EXPECT_NEAR(boxes[1].YMin(), -0.3 * kHeight, 1e-3);
  // Above the vertical stroke, left of it.
  EXPECT_GT(boxes[2].YMin(), kStroke);
  EXPECT_LT(boxes[2].XMin(), 0);
  // Left of the vertical stroke, and further left.
  EXPECT_LT(boxes[3].XMax(), 0);
  EXPECT_LT(boxes[4].XMax(), boxes[3].XMin());
  // Goes through each pair once, ten in all. Two boxes are apart if a vertical or a horizontal
  // line separates them, and boxes that merely touch count as apart.
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) {
      const bool apart = boxes[a].XMax() <= boxes[b].XMin() || boxes[b].XMax() <= boxes[a].XMin() ||
                         boxes[a].YMax() <= boxes[b].YMin() || boxes[b].YMax() <= boxes[a].YMin();
      EXPECT_TRUE(apart) << "slots " << a + 1 << " and " << b + 1;
    }
  }
}

TEST_F(EdgeIndicatorTest, ATextOfTwoLinesStandsOnItsLastLine) {
  const QelIAnnIndicatorEdge_var single = Create(0, 0);
  // Both indicators stand on the same position, so their coordinates can be compared directly. The
  // single line serves as the reference for the last of the two.
  const QelIAnnIndicatorEdge_var twoLines = Create(0, 0);
  RemoveLeaders(single);
  RemoveLeaders(twoLines);
  SetText(single, 1, L"B2");
  SetText(twoLines, 1, L"A1\nB2");
  SetText(twoLines, 3, L"C3");
  QelIDrwAnnotationComponent_var(single)->Build();
  QelIDrwAnnotationComponent_var(twoLines)->Build();
  const Recorder alone(single);
  const Recorder drawn(twoLines);

  // The last line stands where a single line would, the first above it.
  const Recorder::Text last = drawn.FindText(QelUnicodeString(L"B2"));
  const QelMathPoint2D lone = alone.FindText(QelUnicodeString(L"B2")).start;
  EXPECT_THAT(last.start, IsAt(lone.x, lone.y));
  const Recorder::Text first = drawn.FindText(QelUnicodeString(L"A1"));
  // The first line's baseline must be above the top of the last line. Extra lines therefore push
  // upwards and leave the last one where it is.
  EXPECT_GT(first.start.y, last.start.y + last.Height());
  // Slot 3 stands 0.2 heights above the top of the first line, or higher.
  EXPECT_GE(drawn.FindText(QelUnicodeString(L"C3")).start.y,
            first.start.y + first.Height() + 0.2 * kHeight);
}

TEST_F(EdgeIndicatorTest, CharacterPropertiesReachEveryTextAndAMixedSizeReadsAsNone) {
  const QelIAnnIndicatorEdge_var edge = Create(0, 0);
  // Every slot is filled because an empty one would be skipped by the reads, which would then not
  // show that the setters reach all five.
  for (int slot = 1; slot <= 5; ++slot) SetText(edge, slot, L"T");
  const QelIDrwTextProperties_var properties = Properties(edge);
  EXPECT_EQ(properties->SetFontName(u"SSS3"), kQelOk);
  EXPECT_EQ(properties->SetFontSize(5.0), kQelOk);
  EXPECT_EQ(properties->SetBold(true), kQelOk);
  EXPECT_EQ(properties->SetItalic(true), kQelOk);
  QelUnicodeString font;
  double size = 0;
  QelBoolean bold = false, italic = false;
  EXPECT_EQ(properties->GetFontName(font), kQelOk);
  EXPECT_EQ(font, u"SSS3");
  EXPECT_EQ(properties->GetFontSize(size), kQelOk);
  EXPECT_DOUBLE_EQ(size, 5.0);
  properties->GetBold(bold);
  properties->GetItalic(italic);
  EXPECT_TRUE(bold && italic);

  // One text of another size: no size, and the corner keeps the preset height.
  QelIDftTextRange_var third;
  // Four texts now have the size 5.0 and this one 3.5. The read reports that they are not uniform
  // and writes 0 into the size, so callers must look at the result before they use the number.
  edge->GetTextRange(3, third);
  QelIDftTextProperties_var own;
  third->GetTextProperties(own.Out());
  own->SetFontSize(3.5);
  EXPECT_EQ(properties->GetFontSize(size), kQelNotUniform);
  EXPECT_EQ(size, 0.0);
  // Nor the circle where the leader meets the indicator.
  ASSERT_EQ(QelIDftElementWithLeader_var(edge)->SetAnchorSymbol(DftAnchorSymbol::Circle), kQelOk);
  QelIDrwEltWithLeader_var(edge)->GetLeader(1)->SetPoint(1, -20, -20);
  QelIDrwAnnotationComponent_var(edge)->Build();
  const Recorder drawn(edge);
  // The stroke is about 5 long, from the preset height of 3.5. Taking the 5.0 of the other four
  // texts would make it about 7.14, and taking the 0 that was read would make it vanish.
  EXPECT_TRUE(drawn.HasSegment({0, 0}, {kStroke, 0}));
  ASSERT_FALSE(drawn.arcs.empty());
  // A radius derived from the size of 0 would shrink the circle to a point, which this bound rules
  // out.
  EXPECT_GT(drawn.arcs.back().Radius(), 0.1);
}

TEST_F(EdgeIndicatorTest, ASizeSetOnAnIndicatorOfOneTextGrowsItsCorner) {
  const QelIAnnIndicatorEdge_var edge = Create(0, 0);
  RemoveLeaders(edge);
  SetText(edge, 1, L"T");
  const QelIDrwTextProperties_var properties = Properties(edge);
  ASSERT_EQ(properties->SetFontSize(5.0), kQelOk);
  double size = 0;
  EXPECT_EQ(properties->GetFontSize(size), kQelOk);
  EXPECT_DOUBLE_EQ(size, 5.0);
  QelIDrwAnnotationComponent_var(edge)->Build();
  // The corner follows a uniform size: 5.0 × 1.4285714 is about 7.14, instead of about 5 at the
  // preset height. The four empty slots do not make the size mixed.
  EXPECT_TRUE(Recorder(edge).HasSegment({0, 0}, {5.0 * 1.4285714, 0}));
}

TEST_F(EdgeIndicatorTest, EmptySlotsTakeNoPartInAUniformRead) {
  const QelIAnnIndicatorEdge_var edge = Create(0, 0);
  // Slots 1, 2 and 4 stay empty. If the read counted them, their font could differ from the one
  // set and the answer would be not uniform.
  SetText(edge, 3, L"T");
  SetText(edge, 5, L"U");
  const QelIDrwTextProperties_var properties = Properties(edge);
  ASSERT_EQ(properties->SetFontName(u"SSS3"), kQelOk);
  QelUnicodeString font;
  EXPECT_EQ(properties->GetFontName(font), kQelOk);
  EXPECT_EQ(font, u"SSS3");
}

TEST_F(EdgeIndicatorTest, AColourIsOpaqueAndAnchorCodesAreNormalised) {
  const QelIDrwTextProperties_var properties = Properties(Create(0, 0));
  // An alpha of 0 is accepted but not kept: it reads back as 255.
  EXPECT_EQ(properties->SetColor(10, 20, 30, 0), kQelOk);
  unsigned red = 0, green = 0, blue = 0, alpha = 0;
  properties->GetColor(red, green, blue, alpha);
  EXPECT_THAT((std::array{red, green, blue, alpha}), ElementsAre(10, 20, 30, 255));

  int code = 0;
  // 15 is stored as 35, so codes in the teens are raised by 20, where those below 10 are raised by
  // 30.
  EXPECT_EQ(properties->SetAnchorPoint(15), kQelOk);
  properties->GetAnchorPoint(code);
  EXPECT_EQ(code, 35);
  // Multiples of ten are refused without a failed check, and the 35 stored before must outlast all
  // four attempts.
  for (const int refused : {10, 20, 30, 40}) {
    EXPECT_EQ(properties->SetAnchorPoint(refused), kQelFail) << refused;
  }
  properties->GetAnchorPoint(code);
  EXPECT_EQ(code, 35);
}

TEST_F(EdgeIndicatorTest, AFreeIndicatorMovesByOneNotificationAndOneWithALeaderIsRebuilt) {
  const QelIAnnIndicatorEdge_var edge = Create(10, 10);
  RemoveLeaders(edge);
  // Drawn once before the callback is added, so that what is heard afterwards comes from the move
  // and not from the first drawing.
  Recorder{edge};
  std::vector<std::string> heard;
  QelBaseUnknown listener;
  AddCallback(&listener, edge.Get(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification& news) {
                heard.push_back(news.IsA());
                // The matrix carries the new position and not the step: from (10, 10), a move by
                // (5, -2) gives (15, 8).
                if (const auto* move = QelCast<QelDrwTextModify>(&news)) {
                  EXPECT_THAT(move->Get3x3Matrix().GetTranslation(), IsAt(15, 8));
                }
              });
  const QelIDrwAnnotation_var annotation = edge;
  annotation->Move(5, -2);
  EXPECT_THAT(heard, ElementsAre("QelDrwTextModify"));
  double x = 0, y = 0;
  annotation->GetPosition(x, y);
  EXPECT_THAT(QelMathPoint2D(x, y), IsAt(15, 8));
  // No build is called here: a move without leaders shows in the drawing by itself.
  EXPECT_TRUE(Recorder(edge).HasSegment({15, 8}, {15 + kStroke, 8}));

  // A move by nothing sends no notification, so the count stays at the one from before.
  annotation->Move(0, 0);
  EXPECT_EQ(heard.size(), 1U);

  heard.clear();
  const QelIAnnIndicatorEdge_var led = Create(10, 10);
  Recorder{led};
  AddCallback(&listener, led.Get(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification& news) { heard.push_back(news.IsA()); });
  // A leader cannot simply be shifted along with the corner, so the shortcut must not be used.
  // Other notifications have to arrive in its place, which the last check makes sure of.
  QelIDrwAnnotation_var(led)->Move(5, -2);
  EXPECT_EQ(std::ranges::count(heard, std::string("QelDrwTextModify")), 0);
  EXPECT_FALSE(heard.empty());
}

TEST_F(EdgeIndicatorTest, BlankingMasksWithTheStandardsMarginAndItsPriority) {
  const QelIAnnIndicatorEdge_var edge = Create(0, 0);
  RemoveLeaders(edge);
  const QelIDrwTextProperties_var properties = Properties(edge);
  const struct {
    int blanking;
    QelDftVisuObjectType type;
  } cases[] = {{1, QelDftVisuObjectType::MaskUnderSymbol},
               {2, QelDftVisuObjectType::MaskOverGeometry}};
  // Mode 1 masks under the symbol and mode 2 over the geometry. Both draw a single mask and differ
  // in its priority.
  for (const auto& [blanking, type] : cases) {
    ASSERT_EQ(properties->SetBlanking(blanking), kQelOk);
    QelIDrwAnnotationComponent_var(edge)->Build();
    const Recorder drawn(edge);
    ASSERT_EQ(drawn.masks.size(), 1U) << blanking;
    EXPECT_EQ(drawn.masks[0].attributes.GetPriority(), QelDftVisuToolbox::GetVisualPriority(type));
    // The margin reaches beyond the corner's strokes.
    EXPECT_LT(drawn.masks[0].Box().XMin(), 0);
  }
  ASSERT_EQ(properties->SetBlanking(0), kQelOk);
  QelIDrwAnnotationComponent_var(edge)->Build();
  EXPECT_TRUE(Recorder(edge).masks.empty());
  // The modes end at 2. The first value beyond is refused and raises one failed check.
  EXPECT_EQ(properties->SetBlanking(3), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

TEST_F(EdgeIndicatorTest, FromVersion26ItsLeadersAreInterruptedAtTheBlanking) {
  const QelIAnnIndicatorEdge_var edge = Create(100, 50);
  // Without blanking there is no mask at which a leader could be interrupted, and both versions
  // would draw the same.
  Properties(edge)->SetBlanking(1);
  // The end lies on the indicator, so that the leader crosses it.
  QelIDrwEltWithLeader_var(edge)->GetLeader(1)->SetPoint(1, 102, 52);
  const QelIAnnIndicEdgeModel_var model = edge;
  // 25 and 26 lie on either side of the change. The older one must go on drawing the leader whole,
  // so that existing drawings keep their look.
  for (const int version : {25, 26}) {
    model->SetVersion(version);
    QelIDrwAnnotationComponent_var(edge)->Build();
    // This segment runs from the leader's end inside the corner to its bend at (97, 47). From 26
    // on it is no longer drawn in one piece.
    EXPECT_EQ(Recorder(edge).HasSegment({102, 52}, {97, 47}), version < 26) << version;
  }
  // Setting these versions can raise failed checks, which are collected here without counting
  // them.
  TakeFailedChecks("Invalid version number");
}

TEST_F(EdgeIndicatorTest, TheAnchorCodeMovesTheBoxOntoThePositionAndTheViewScaleShrinksIt) {
  const QelIAnnIndicatorEdge_var edge = Create(0, 0);
  RemoveLeaders(edge);
  const QelIDrwTextProperties_var properties = Properties(edge);
  // 30 is one of the codes that the setter refuses, so the first pass draws with the 36 of a new
  // indicator, and both passes expect the same stroke.
  for (const int code : {30, 36}) {
    properties->SetAnchorPoint(code);
    QelIDrwAnnotationComponent_var(edge)->Build();
    EXPECT_TRUE(Recorder(edge).HasSegment({0, 0}, {kStroke, 0})) << code;
  }
  properties->SetAnchorPoint(25);
  QelIDrwAnnotationComponent_var(edge)->Build();
  // Code 25 centres the box on the position. The box is about 5 wide and high, so its lower left
  // corner moves by half of that, to (-2.5, -2.5).
  EXPECT_TRUE(Recorder(edge).HasSegment({-2.5, -2.5}, {-2.5 + kStroke, -2.5}));

  // Back to 36, so that the box starts at the origin again. At scale 4 the stroke of about 5 is
  // then drawn as 1.25 in the view.
  properties->SetAnchorPoint(36);
  MakeUp()->SetScale(4);
  QelIDrwAnnotationComponent_var(edge)->Build();
  // The view enlarges what it holds by 4: the indicator keeps its size on the sheet.
  const Recorder scaled(edge);
  EXPECT_THAT(scaled.Box(), IsBox(0, kStroke / 4, 0, kStroke / 4));
}

TEST_F(EdgeIndicatorTest, ItsStyleIsIndicatorEdgeAndItCannotBeIsolated) {
  const QelIAnnIndicatorEdge_var edge = Create(0, 0);
  wchar_t** types = nullptr;
  int count = 0;
  ASSERT_EQ(QelIDftElementWithStyle_var(edge)->GetStyleTypes(&types, &count), kQelOk);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::wstring(types[0]), L"IndicatorEdge");
  // The caller owns both the strings and the array that holds them. The string goes first, as it
  // is reached through the array, and the count asserted above shows that there is just one.
  std::free(types[0]);
  std::free(types);

  bool standard = false;
  EXPECT_EQ(QelIDftElementWithLeader_var(edge)->GetStandardBehavior(&standard), kQelNotImplemented);
}

}  // namespace
