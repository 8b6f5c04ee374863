// What the shared bases refuse for every kind: text sizes and spacings that cannot be stored,
// anchor deltas and leader points that cannot be drawn, and any use of a deleted feature.

#include <array>
#include <cmath>
#include <limits>

#include "GlossmarkLimits.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/fonts/QelFont.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/TextFixture.h"

namespace {

using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

constexpr double kInf = std::numeric_limits<double>::infinity();
// Ordered comparisons with NaN are false, so a check of the form value > bound lets it through,
// while 1e300 is finite and passes a check for infinity alone. The list below therefore needs
// both. std::nan is no constant expression, hence const and not constexpr.
const double kNaN = std::nan("");
/// Reals that no size, spacing, delta or coordinate may take.
const double kHostile[] = {kNaN, kInf, -kInf, 1e300, -1e300};

// The usual pattern here is to take a snapshot of what is stored, try the values to be refused,
// compare with the snapshot, and then pass a sound value through the same call. The last step
// shows that the refusals came from the value and not from a call that fails on anything.
class SharedRefusalTest : public TextFixture {
 protected:
  QelIDftRough_var NewRough() const {
    QelIDftRough_var rough;
    constexpr double kPosition[] = {10, 10};
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // returns a handle cannot do.
    EXPECT_EQ(QelIAnnFactory_var(view)->CreateDftRough(kPosition, rough.Out()), kQelOk);
    QelIDftTextRange_var range;
    rough->GetText(1, range.Out());
    range->SetString(L"Ra");
    return rough;
  }

  /// A frame whose anchors are stored by the path that kinds with directed anchors share.
  QelIDftGDT_var NewFrame() const {
    constexpr double kTip[] = {30, 30}, kPosition[] = {40, 40};
    QelIDftGDT_var frame;
    QelHandle<QelIDftLeader> leader;
    EXPECT_EQ(
        QelIAnnFactory_var(view)->CreateDftGDT(-1, kTip, kPosition, leader.Out(), frame.Out()),
        kQelOk);
    return frame;
  }

  // The view answers two factory interfaces, and the indicator edge is made by its own.
  QelIAnnIndicatorEdge_var NewEdge() const {
    constexpr double kPosition[] = {20, 20};
    QelIAnnIndicatorEdge_var edge;
    EXPECT_EQ(QelIAnnIndicatorEdgeFactory_var(view)->CreateIndicatorEdge(kPosition, edge, nullptr,
                                                                         nullptr),
              kQelOk);
    return edge;
  }

  /// Every character and line property that the text-properties interface reads as a real.
  struct Reals {
    double size = 0, ratio = 0, spacing = 0, lineSpacing = 0;
    // Exact comparison is meant: a refused value must leave the stored one untouched, not merely
    // close. If a NaN did get stored, the comparison would fail, as NaN is not equal even to
    // itself.
    bool operator==(const Reals&) const = default;
  };
  // The results of the getters are not looked at, because a snapshot is only compared with another
  // one taken the same way.
  static Reals RealsOf(const QelIDrwTextProperties_var& properties) {
    Reals reals;
    properties->GetFontSize(reals.size);
    properties->GetFontRatio(reals.ratio);
    properties->GetCharacterSpacing(reals.spacing);
    properties->GetLineSpacing(reals.lineSpacing);
    return reals;
  }

  using Color = std::array<unsigned, 4>;
  // An array class and not a plain array, so that == compares the four components and not two
  // addresses.
  static Color ColorOf(const QelIDrwTextProperties_var& properties) {
    Color color{};
    properties->GetTextColor(color[0], color[1], color[2], color[3]);
    return color;
  }

  // Reads the attribute itself instead of asking the anchor interface, so a delta that was stored
  // although its call was refused would show.
  static QelRawColldouble DeltasOf(const QelBaseUnknown_var& annotation) {
    return QelISpecAttrAccess_var(annotation)
        ->GetDoubles(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta());
  }
};

TEST_F(SharedRefusalTest, TextPropertiesRefuseSizesAndSpacingsThatCannotBeStored) {
  const QelIDrwText_var text = NewText(u"abc");
  const QelIDftRough_var rough = NewRough();
  for (const QelIDrwTextProperties_var& properties :
       {QelIDrwTextProperties_var(text), QelIDrwTextProperties_var(rough)}) {
    ASSERT_TRUE(properties);
    const Reals before = RealsOf(properties);
    for (const double value : kHostile) {
      SCOPED_TRACE(value);
      EXPECT_EQ(properties->SetFontSize(value), kQelInvalidArg);
      // A kind may say only that none of its texts took it.
      EXPECT_TRUE(QelFailed(properties->SetFontRatio(value)));
      EXPECT_EQ(properties->SetCharacterSpacing(value), kQelInvalidArg);
    }
    // Just beyond what a text stores as an integer.
    EXPECT_EQ(properties->SetFontSize(kMaxTextSize * 2), kQelInvalidArg);
    EXPECT_TRUE(QelFailed(properties->SetFontRatio(kMaxTextSize * 2)));
    EXPECT_EQ(properties->SetCharacterSpacing(-kMaxTextSpacing * 2), kQelInvalidArg);
    // Compared before the sound size below is set, which does change the text.
    EXPECT_EQ(RealsOf(properties), before);
    // The least size is still refused, and a sound one still taken.
    EXPECT_EQ(properties->SetFontSize(DftMinFontSize / 2), kQelInvalidArg);
    EXPECT_EQ(properties->SetFontSize(5), kQelOk);
  }

  // Line spacing is tried on the plain text alone. The properties interface and the parameter
  // setter are separate ways in, so each has to refuse.
  const QelIDrwTextProperties_var properties = text;
  const double spacing = RealsOf(properties).lineSpacing;
  for (const double value : kHostile) {
    EXPECT_EQ(properties->SetLineSpacing(value), kQelInvalidArg) << value;
    EXPECT_EQ(text->SetTextDoubleParameter(QelDrwTextParameter::LineSpacing, value),
              kQelInvalidArg);
    EXPECT_EQ(text->SetTextDoubleParameter(QelDrwTextParameter::SuperscriptSize, value),
              kQelInvalidArg);
  }
  EXPECT_EQ(RealsOf(properties).lineSpacing, spacing);
}

TEST_F(SharedRefusalTest, TextRunsAndRangesRefuseRealsThatCannotBeStored) {
  const QelIDrwText_var text = NewText(u"abc");
  const QelIDftRough_var rough = NewRough();
  QelIDftTextRange_var range;
  ASSERT_EQ(rough->GetText(1, range.Out()), kQelOk);
  QelIDftTextProperties_var characters;
  ASSERT_EQ(range->GetTextProperties(characters.Out()), kQelOk);
  const QelUnicodeString stored = StoredStringOf(text);
  for (const double value : kHostile) {
    SCOPED_TRACE(value);
    for (const auto property : {QelDrwTextProperty::Size, QelDrwTextProperty::CharacterScale,
                                QelDrwTextProperty::Expansion}) {
      // A real goes to the overload that takes the value as it is; the int overload further down
      // takes thousandths.
      EXPECT_EQ(text->SetTextProperty(property, 1, 2, value), kQelInvalidArg);
    }
    EXPECT_EQ(characters->SetFontSize(value), kQelInvalidArg);
    EXPECT_EQ(characters->SetFontRatio(value), kQelInvalidArg);
    EXPECT_EQ(characters->SetCharacterSpacing(value), kQelInvalidArg);
  }
  // In thousandths, a size beyond the bound.
  EXPECT_EQ(text->SetTextProperty(QelDrwTextProperty::Size, 1, 2, std::numeric_limits<int>::max()),
            kQelInvalidArg);
  // Neither a size nor a character scale is negative; a spacing may draw characters closer.
  const QelIDrwTextProperties_var properties = text;
  // The second value lies within the bound by magnitude, so it is refused for its sign alone. The
  // int overload gets the same size in thousandths: -1.0 becomes -1000.
  for (const double negative : {-1.0, -kMaxTextSize / 2}) {
    SCOPED_TRACE(negative);
    for (const auto property : {QelDrwTextProperty::Size, QelDrwTextProperty::CharacterScale}) {
      EXPECT_EQ(text->SetTextProperty(property, 1, 2, negative), kQelInvalidArg);
      EXPECT_EQ(text->SetTextProperty(property, 1, 2, static_cast<int>(negative * 1000)),
                kQelInvalidArg);
    }
    EXPECT_EQ(properties->SetFontRatio(negative), kQelInvalidArg);
    EXPECT_EQ(characters->SetFontRatio(negative), kQelInvalidArg);
    EXPECT_TRUE(QelFailed(QelIDrwTextProperties_var(rough)->SetFontRatio(negative)));
  }
  EXPECT_EQ(StoredStringOf(text), stored);
  // Starts at 0, so that the 1.0 expected below can only come from the getter.
  double ratio = 0;
  EXPECT_EQ(characters->GetFontRatio(&ratio), kQelOk);
  EXPECT_EQ(ratio, 1.0);
}

TEST_F(SharedRefusalTest, TextRunsRefuseWhatNamesNoPropertyFontOrPlace) {
  using Property = QelDrwTextProperty;
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  const QelIDrwText_var text = NewText(u"abcdef");
  const QelIDrwTextProperties_var properties = text;
  const QelUnicodeString stored = StoredStringOf(text);

  // The numbers lie on both sides of the valid kinds, and each is tried with an int, a real and a
  // string, since the value's type chooses the overload that has to check the kind.
  for (const int kind : {-1, 22, kMin, kMax}) {
    // A scoped enumeration can hold any value of its underlying type, so a number that names no
    // enumerator arrives in the call as it is.
    const Property property{kind};
    EXPECT_EQ(text->SetTextProperty(property, 1, 2, 1), kQelInvalidArg) << kind;
    EXPECT_EQ(text->SetTextProperty(property, 1, 2, 1.0), kQelInvalidArg) << kind;
    EXPECT_EQ(text->SetTextProperty(property, 1, 2, QelUnicodeString("Other")), kQelInvalidArg)
        << kind;
  }
  // A caller numbers a font as a rich text can.
  for (const int font : {-1, kMaxFontNumber + 1, kMin}) {
    EXPECT_EQ(text->SetTextProperty(Property::Font, 1, 2, font), kQelInvalidArg) << font;
  }
  // A range that starts, or ends, before the text writes nothing, and says so.
  for (const auto& [start, end] : {std::pair{-2, 3}, {-1, 0}, {2, -1}, {kMin, kMax}}) {
    SCOPED_TRACE(testing::Message() << start << ", " << end);
    EXPECT_EQ(text->SetTextProperty(Property::Bold, start, end, 1), kQelInvalidArg);
    EXPECT_EQ(text->SetTextProperty(Property::Size, start, end, 5.0), kQelInvalidArg);
    EXPECT_EQ(text->SetTextProperty(Property::Font, start, end, QelUnicodeString("Other")),
              kQelInvalidArg);
    // A symbol goes in at its start, whatever the end.
    if (start >= 0) continue;
    EXPECT_EQ(text->InsertSymbol(u"\u2300", start, end, QelUnicodeString()), kQelInvalidArg);
    EXPECT_EQ(QelIDrwPrivateText_var(text)->SetSymbol(u"<DIAMETER>", start, end), kQelInvalidArg);
  }
  // A width to wrap at is a number that a sheet can hold.
  ASSERT_EQ(properties->SetWrappingWidth(QelDrwWrappingMode::Fixed, 30), kQelOk);
  for (const double width : kHostile) {
    // The width is checked even with mode None, where nothing would be wrapped at it.
    for (const auto mode : {QelDrwWrappingMode::Fixed, QelDrwWrappingMode::None}) {
      EXPECT_EQ(properties->SetWrappingWidth(mode, width), kQelInvalidArg) << width;
      EXPECT_EQ(text->SetWrapping(mode, width), kQelInvalidArg) << width;
    }
    EXPECT_EQ(QelIDftText_var(text)->SetWrappingWidth(width), kQelInvalidArg) << width;
  }
  double width = 0;
  EXPECT_EQ(properties->GetWrappingWidth(width), kQelOk);
  EXPECT_EQ(width, 30);
  // The stored string was taken before wrapping was turned on, so wrapping goes off again before
  // the two are compared.
  ASSERT_EQ(properties->SetWrappingWidth(QelDrwWrappingMode::None, 0), kQelOk);
  EXPECT_EQ(StoredStringOf(text), stored);

  // And sound values are still taken.
  EXPECT_EQ(text->SetTextProperty(Property::Frame, 1, 2, static_cast<int>(kQelLastFrameShape)),
            kQelOk);
  EXPECT_EQ(text->SetTextProperty(Property::Font, 1, 2, 0), kQelOk);
  // An end of 0 is accepted with a start of 1, so it is negative ends that are out of place; {-1,
  // 0} above is refused for its start.
  EXPECT_EQ(text->SetTextProperty(Property::Bold, 1, 0, 1), kQelOk);
}

TEST_F(SharedRefusalTest, LeaderAnchorsRefuseDeltasThatCannotBeDrawn) {
  const QelIDftRough_var rough = NewRough();
  const QelIAnnIndicatorEdge_var edge = NewEdge();
  const QelIDftGDT_var frame = NewFrame();
  for (const QelIAnnLeadersAnchor_var& anchors :
       {QelIAnnLeadersAnchor_var(rough), QelIAnnLeadersAnchor_var(edge),
        QelIAnnLeadersAnchor_var(frame)}) {
    ASSERT_TRUE(anchors);
    const QelRawColldouble before = DeltasOf(anchors);
    for (const double delta : kHostile) {
      // The direction and mode are sound, so only the delta can cause the refusal. The temporary
      // handle lives until the full expression ends, which keeps the pointer from Get valid during
      // the call.
      EXPECT_EQ(
          anchors->SetLeaderAnchor(1, QelMake<QelAnnLeaderAnchor>(delta, Mode::WithoutViewScale,
                                                                  QelMathDirection2D(-1, 0))
                                          .Get()),
          kQelInvalidArg)
          << delta;
    }
    // Here the delta is sound and the mode is not: 7 names no mode.
    EXPECT_EQ(anchors->SetLeaderAnchor(
                  1, QelMake<QelAnnLeaderAnchor>(2.0, Mode{7}, QelMathDirection2D(-1, 0)).Get()),
              kQelInvalidArg);
    EXPECT_EQ(DeltasOf(anchors).Items(), before.Items());
    EXPECT_EQ(anchors->SetLeaderAnchor(1, QelMake<QelAnnLeaderAnchor>(2.0, Mode::WithoutViewScale,
                                                                      QelMathDirection2D(-1, 0))
                                              .Get()),
              kQelOk);
  }
}

TEST_F(SharedRefusalTest, ALeaderRefusesPointsThatCannotBeDrawn) {
  const QelIDrwText_var text = NewTextWithLeader(u"abc", {10, 10}, {0, 0});
  QelIDftLeader_var leader;
  ASSERT_EQ(QelIDftElementWithLeader_var(text)->GetLeader(1, leader.Out()), kQelOk);
  ASSERT_TRUE(leader);
  // Asked and not assumed, as the count serves both as a position for AddPoint and as the value to
  // compare with at the end.
  int count = 0;
  leader->GetNbPoints(&count);
  double first[2] = {};
  leader->GetPoint(1, first);
  for (const double value : kHostile) {
    // The first coordinate is sound, so a check that looks at it alone would miss the second.
    const double point[] = {1, value};
    EXPECT_EQ(leader->SetPoint(1, point), kQelInvalidArg) << value;
    EXPECT_EQ(leader->AddPoint(count, point), kQelInvalidArg) << value;
  }
  int after = 0;
  leader->GetNbPoints(&after);
  EXPECT_EQ(after, count);
  double now[2] = {};
  leader->GetPoint(1, now);
  EXPECT_EQ(now[0], first[0]);
  EXPECT_EQ(now[1], first[1]);
}

TEST_F(SharedRefusalTest, CodesThatNameNothingAreRefusedAndNotStored) {
  constexpr int kMin = std::numeric_limits<int>::min();
  // 256 is one more than a component of 8 bits can hold. kMin turned unsigned is 2147483648, the
  // form in which a negative int arrives; read as signed again it is below 256, so an upper bound
  // alone would not stop it.
  const unsigned kBeyondComponent = 256, kNegativeComponent = static_cast<unsigned>(kMin);
  QelIDftWelding_var welding;
  constexpr double kAt[] = {60, 60};
  ASSERT_EQ(QelIAnnFactory_var(view)->CreateDftWelding(kAt, welding.Out(), nullptr, nullptr),
            kQelOk);
  const QelIDrwText_var text = NewTextWithLeader(u"abc", {10, 10}, {0, 0});
  for (const QelBaseUnknown_var& kind :
       {QelBaseUnknown_var(text), QelBaseUnknown_var(NewRough()), QelBaseUnknown_var(NewFrame()),
        QelBaseUnknown_var(NewEdge()), QelBaseUnknown_var(welding)}) {
    const QelIDrwTextProperties_var properties = kind;
    ASSERT_TRUE(properties);
    const Color before = ColorOf(properties);
    for (const unsigned component : {kBeyondComponent, kNegativeComponent}) {
      EXPECT_EQ(properties->SetTextColor(component, 0, 0, 255), kQelInvalidArg);
      EXPECT_EQ(properties->SetTextColor(0, 0, component, 255), kQelInvalidArg);
    }
    for (const int blanking : {kMin, -1, 3}) {
      EXPECT_TRUE(QelFailed(properties->SetBlanking(blanking))) << blanking;
    }
    TakeFailedChecks();
    EXPECT_EQ(ColorOf(properties), before);
  }

  // Below the default anchor, and beside the platform's symbols, a leader takes no code; the
  // default anchor and symbol, and the datum's triangle, keep their meaning.
  const QelIDftElementWithLeader_var leaders = text;
  constexpr double kTip[] = {0, 5};
  int count = 0;
  // A refused AddLeader must not leave a leader behind, so the count is compared again after the
  // loop.
  leaders->GetNbLeader(&count);
  // One code is wrong in each pair: in the first two an anchor below -1, in the others a symbol,
  // tried with anchor 1.
  for (const auto& [anchor, symbol] : std::initializer_list<std::pair<int, int>>{
           {kMin, -1}, {-2, -1}, {1, kMin}, {1, -3}, {1, 3}, {1, 6}, {1, 27}, {1, 34}}) {
    EXPECT_EQ(leaders->AddLeader(anchor, kTip, nullptr, QelSymbolType{symbol}), kQelInvalidArg)
        << anchor << ", " << symbol;
  }
  int after = 0;
  leaders->GetNbLeader(&after);
  EXPECT_EQ(after, count);
  for (const QelSymbolType symbol :
       {QelSymbolType::Automatic, QelSymbolType::DatumTriangle, QelSymbolType::NoArrow}) {
    // The default anchor, -1, is one above the refused -2, so this pins the lower end of the
    // anchor codes.
    EXPECT_EQ(leaders->AddLeader(-1, kTip, nullptr, symbol), kQelOk);
  }

  const QelIAnnFactory_var factory = view;
  constexpr double kPosition[] = {40, 40};
  QelIDftArrow_var arrow;
  ASSERT_EQ(factory->CreateDftArrow(kTip, kPosition, arrow.Out(), QelSymbolType::Automatic,
                                    QelSymbolType::None, nullptr, nullptr),
            kQelOk);
  // Reads both ends of the same arrow, captured by reference, so that a call before and a call
  // after the refusals can be compared as pairs.
  const auto symbolsOf = [&] {
    QelSymbolType head{}, tail{};
    arrow->GetSymbolType(&head, DftArrowExtremity::Head);
    arrow->GetSymbolType(&tail, DftArrowExtremity::Tail);
    return std::pair(head, tail);
  };
  const auto symbolsBefore = symbolsOf();
  for (const int symbol : {kMin, -3, 6, 34}) {
    for (const auto end : {DftArrowExtremity::Head, DftArrowExtremity::Tail}) {
      EXPECT_EQ(arrow->SetSymbolType(QelSymbolType{symbol}, end), kQelInvalidArg) << symbol;
    }
    // A new handle for each symbol, so that an arrow handed out despite the refusal is noticed in
    // its own round.
    QelIDftArrow_var refused;
    EXPECT_EQ(factory->CreateDftArrow(kTip, kPosition, refused.Out(), QelSymbolType{symbol},
                                      QelSymbolType::None, nullptr, nullptr),
              kQelInvalidArg);
    EXPECT_FALSE(refused);
  }
  // A frame takes no leader for a symbol below -1, and refuses one that names nothing.
  for (const int symbol : {6, 34}) {
    QelIDftGDT_var frame;
    QelIDftLeader_var leader;
    EXPECT_EQ(factory->CreateDftGDT(symbol, kTip, kPosition, leader.Out(), frame.Out()),
              kQelInvalidArg);
    EXPECT_FALSE(frame);
  }
  EXPECT_EQ(symbolsOf(), symbolsBefore);
}

TEST_F(SharedRefusalTest, TheTextsOfADeletedFeatureAreNoLongerHandedOutOrRead) {
  const QelIDftRough_var rough = NewRough();
  const QelIAnnIndicatorEdge_var edge = NewEdge();
  // Taken while the features still exist; the loop near the end asks these ranges again after the
  // deletion.
  QelIDftTextRange_var roughText, edgeText;
  ASSERT_EQ(rough->GetText(1, roughText.Out()), kQelOk);
  ASSERT_EQ(edge->GetTextRange(1, edgeText), kQelOk);
  const QelIDrwText_var text = NewText(u"abc");
  const QelIDftText_var plain = text;
  QelIDftTextRange_var plainText;
  ASSERT_EQ(plain->GetTextRange(plainText.Out(), 0, 0), kQelOk);

  // These interfaces must be fetched before the deletion, because afterwards the query itself
  // gives nothing, as the check below shows.
  const QelIDrwTextProperties_var roughProperties = rough;
  const QelIAnnLeadersAnchor_var anchors = rough;
  QelDeleteFeature(rough);
  QelDeleteFeature(edge);
  QelDeleteFeature(text);
  EXPECT_FALSE(QelIDrwTextProperties_var(rough)) << "a deleted feature answers no query";

  // One handle serves the four requests, as each must leave it empty.
  QelIDftTextRange_var range;
  EXPECT_EQ(rough->GetText(1, range.Out()), kQelFail);
  EXPECT_FALSE(range);
  EXPECT_EQ(rough->GetLayRange(range.Out()), kQelFail);
  EXPECT_FALSE(range);
  EXPECT_EQ(edge->GetTextRange(1, range), kQelFail);
  EXPECT_FALSE(range);
  EXPECT_EQ(plain->GetTextRange(range.Out(), 0, 0), kQelFail);
  EXPECT_FALSE(range);

  // A range taken before the deletion reads and writes nothing.
  for (const QelIDftTextRange_var& held : {roughText, edgeText, plainText}) {
    QelBuffer<wchar_t> string;
    EXPECT_EQ(held->GetString(string.Out()), kQelFail);
    EXPECT_FALSE(string);
    EXPECT_TRUE(QelFailed(held->SetString(L"x")));
    QelIDftTextRange_var part;
    EXPECT_EQ(held->GetTextRange(part.Out(), 1, 1), kQelFail);
    EXPECT_FALSE(part);
    QelIDftTextProperties_var properties;
    EXPECT_EQ(held->GetTextProperties(properties.Out()), kQelFail);
    EXPECT_FALSE(properties);
  }

  // Setters fetched before the deletion are refused as well. Only a failure is expected, not a
  // certain code.
  EXPECT_TRUE(QelFailed(roughProperties->SetFontSize(5)));
  EXPECT_TRUE(QelFailed(anchors->SetLeaderAnchor(
      1,
      QelMake<QelAnnLeaderAnchor>(2.0, Mode::WithoutViewScale, QelMathDirection2D(-1, 0)).Get())));
}

}  // namespace
