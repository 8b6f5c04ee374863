/*
 * Checks how a coordinate dimension writes its values as text under a named format, without a name
 * and after a style is applied. Most tests change the format, call Update or Build so that the
 * text is written again, and compare the string; others read the format fields back to show what a
 * refused change left. A named format rounds to its own precision, while without a name the values
 * pass through a parameter that can show the unit. Some settings used here reach beyond one
 * dimension, so the order in which they are changed matters.
 */
#include <cmath>
#include <limits>

#include "platform/annotation/QelClipboard.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/knowledge/QelIParmAsStored.h"
#include "platform/system/QelScopedValue.h"
#include "tests/coord_dimension/CoordDimensionFixture.h"

namespace {

using testing::ElementsAre;

class FormatTest : public CoordDimensionFixture {
 protected:
  /// The standard's style, which each new dimension takes.
  QelIDftStyle_var Style() const {
    return QelDftStandardToolbox::GetStyle(view, "CoordinateDimension");
  }

  QelResult Apply(const QelIDftStyle_var& style, const QelBaseUnknown_var& dimension) const {
    return QelIDftElementWithStyle_var(dimension)->ApplyStyle(style.Get(), DftApplyMode::Overwrite,
                                                              DftApplyContext::Modification);
  }

  struct Format {
    std::string name;
    double precision = 0;
    int type = 0;
    int factor = 0;
    friend bool operator==(const Format&, const Format&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Format& f) {
      return out << f.name << " " << f.precision << " " << f.type << " " << f.factor;
    }
  };
  static Format FormatOf(const QelIDrwDimFormat_var& format) {
    Format read;
    QelUnicodeString name;
    // The name is taken over only after a successful read; otherwise it stays empty and cannot
    // equal a named format.
    if (format->GetFormatName(name) == kQelOk) read.name = name.ToUtf8();
    format->GetFormatPrecision(read.precision);
    format->GetFormatType(read.type);
    format->GetFormatDisplayFactor(read.factor);
    return read;
  }
};

TEST_F(FormatTest, TheNamedFormatWritesEachValueAtItsPrecision) {
  const QelIDftCoordDimension_var dimension = NewDimension({12.5, -3});
  EXPECT_EQ(FormatOf(dimension), (Format{"DecimalLength", 0.1, 1, 1}));
  EXPECT_EQ(StringOf(dimension), "X = 12.5\nY = -3.0");

  const QelIDrwDimFormat_var format = dimension;
  format->SetFormatPrecision(0.01);
  // The text has to be written again before the new precision can be read from it.
  QelISpecObject_var(dimension)->Update();
  EXPECT_EQ(StringOf(dimension), "X = 12.50\nY = -3.00");
  format->SetFormatName(u"DecimalInch");
  QelISpecObject_var(dimension)->Update();
  // The precision of 0.01 outlives the change of name: 12.5 / 25.4 = 0.492 gives 0.49, and -3 /
  // 25.4 = -0.118 gives -0.12.
  EXPECT_EQ(StringOf(dimension), "X = 0.49\nY = -0.12");
}

TEST_F(FormatTest, APrecisionThatNoValueCanBeRoundedToIsRefused) {
  const QelIDftCoordDimension_var dimension = NewDimension({12.5, -3});
  const QelIDrwDimFormat_var format = dimension;
  const QelIDrwNumericalProperties_var numerical = dimension;
  ASSERT_TRUE(numerical);
  // Both interfaces must refuse the same values. The upper limit lies between 1e8, accepted below,
  // and 1e9.
  for (const double refused :
       {1e9, 1e300, std::numeric_limits<double>::infinity(), 0.0, -0.1, std::nan("")}) {
    EXPECT_EQ(format->SetFormatPrecision(refused), kQelInvalidArg) << refused;
    EXPECT_EQ(numerical->SetPrecision(refused), kQelInvalidArg) << refused;
  }
  EXPECT_EQ(FormatOf(dimension), (Format{"DecimalLength", 0.1, 1, 1}));
  EXPECT_EQ(format->SetFormatPrecision(1e8), kQelOk);
  QelISpecObject_var(dimension)->Update();
  // In steps of 1e8 both 12.5 and -3 round to 0, and the negative value loses its sign.
  EXPECT_EQ(StringOf(dimension), "X = 0\nY = 0");

  // A step too fine to count the value in shows it unrounded, never as no number.
  EXPECT_EQ(format->SetFormatPrecision(std::numeric_limits<double>::denorm_min()), kQelOk);
  QelISpecObject_var(dimension)->Update();
  // 12.5 divided by the smallest double overflows to infinity, so there is no number of steps to
  // round to; the values appear with six decimals instead.
  EXPECT_EQ(StringOf(dimension), "X = 12.500000\nY = -3.000000");
}

TEST_F(FormatTest, FromVersion15AValueThatRoundsToZeroHasNoSign) {
  for (const auto& [version, expected] :
       {std::pair{14, "X = -0.0\nY = 1.0"}, std::pair{15, "X = 0.0\nY = 1.0"}}) {
    // Holds for one pass of the loop, and the dimension is created within it. At a precision of
    // 0.1, -0.04 rounds to zero, with the minus sign kept under 14 and dropped under 15.
    const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, version);
    EXPECT_EQ(StringOf(NewDimension({-0.04, 1})), expected) << version;
  }
}

TEST_F(FormatTest, AStyleWithoutANameLeavesTheFormatAsItWas) {
  const QelIDftCoordDimension_var dimension = NewDimension({1, 2});
  const QelIDftStyle_var style = document.Standard().CreateStyle();
  // Without a name in the style, neither this mode nor the precision below reaches the dimension,
  // though applying the style still succeeds.
  style->SetInteger("ValueDisplayFormat.DisplayMode", 4);
  style->SetReal("ValueDisplayFormat.Precision", 0.5);
  EXPECT_EQ(Apply(style, dimension), kQelOk);
  EXPECT_EQ(FormatOf(dimension), (Format{"DecimalLength", 0.1, 1, 1}));

  // The name opens the way for the entries set earlier: mode 4 and precision 0.5 now arrive
  // together with it.
  style->SetString("ValueDisplayFormat.Name", u"DecimalInch");
  EXPECT_EQ(Apply(style, dimension), kQelOk);
  EXPECT_EQ(FormatOf(dimension), (Format{"DecimalInch", 0.5, 4, 1}));

  // A refused step ends the copy.
  style->SetInteger("ValueDisplayFormat.DisplayFactors", 7);
  // Valid in itself, but the refused display factor comes earlier in the copy, so the dimension
  // keeps 0.5.
  style->SetReal("ValueDisplayFormat.Precision", 0.25);
  EXPECT_EQ(Apply(style, dimension), kQelInvalidArg);
  EXPECT_EQ(FormatOf(dimension), (Format{"DecimalInch", 0.5, 4, 1}));
}

TEST_F(FormatTest, WithoutANameTheValuesGoThroughAParameterWithTheirUnitWhenShown) {
  const QelIDftCoordDimension_var dimension = NewDimension({12.5, -3});
  const QelIDrwDimFormat_var format = dimension;
  const QelIDrwTextProperties_var properties = dimension;
  QelDrwUnitDisplayMode mode{};
  // While the format has a name the call answers kQelNotImplemented and still reports Shown, so
  // the result code must be looked at along with the mode.
  EXPECT_EQ(properties->GetUnitDisplayMode(mode), kQelNotImplemented);
  EXPECT_EQ(mode, QelDrwUnitDisplayMode::Shown);
  EXPECT_EQ(properties->SetUnitDisplayMode(QelDrwUnitDisplayMode::Shown), kQelFail);

  // An empty name is what makes the unit display mode readable and writable.
  format->SetFormatName({});
  const int features = FeatureCount();
  for (const auto& [shown, expected] :
       {std::pair{QelDrwUnitDisplayMode::Hidden, "X = 12.500\nY = -3.000"},
        std::pair{QelDrwUnitDisplayMode::Shown, "X = 12.500mm\nY = -3.000mm"}}) {
    EXPECT_EQ(properties->SetUnitDisplayMode(shown), kQelOk);
    EXPECT_EQ(properties->GetUnitDisplayMode(mode), kQelOk);
    EXPECT_EQ(mode, shown);
    QelISpecObject_var(dimension)->Update();
    EXPECT_EQ(StringOf(dimension), expected);
  }
  // The parameter that the values pass through must not stay in the document as a feature, however
  // often the text is written.
  EXPECT_EQ(FeatureCount(), features);

  // The number of decimals is a static setting, so it is changed just around Build. The string
  // read afterwards still shows 12.5mm instead of 12.500mm, since the text was written while 8 was
  // in force.
  QelUjoNumbersDisplay::SetRWDecimals(8);
  QelIBuild_var(dimension)->Build();
  QelUjoNumbersDisplay::SetRWDecimals(-1);
  EXPECT_EQ(StringOf(dimension), "X = 12.5mm\nY = -3mm");
}

TEST_F(FormatTest, TheTextStoresAnyUnitDisplayModeOnlyWhileTheFormatHasNoName) {
  const QelIDftCoordDimension_var dimension = NewDimension({12.5, -3});
  const QelIDrwDimFormat_var format = dimension;
  const QelIDrwTextProperties_var properties = dimension;
  const QelIDrwText_var text = dimension;
  const auto stored = [&] {
    // No case expects -7, so a read that writes nothing would show up.
    int value = -7;
    EXPECT_EQ(text->GetTextParameter(QelDrwTextParameter::UnitDisplay, value), kQelOk);
    return value;
  };
  constexpr int kIntMax = std::numeric_limits<int>::max();
  constexpr int kIntMin = std::numeric_limits<int>::min();
  // The text keeps whether the unit is shown, which only 1 asks for.
  const struct {
    bool named;
    int mode;
    QelResult answer;
    // The value the text holds afterwards. In the named rows it is the one stored beforehand,
    // because the write is refused.
    int parameter;
  } kCases[] = {
      {false, 0, kQelOk, 0},   {false, 1, kQelOk, 1},        {false, 2, kQelOk, 0},
      {false, -1, kQelOk, 0},  {false, kIntMax, kQelOk, 0},  {false, kIntMin, kQelOk, 0},
      {true, 0, kQelFail, 1},  {true, 1, kQelFail, 0},       {true, 2, kQelFail, 1},
      {true, -1, kQelFail, 1}, {true, kIntMax, kQelFail, 1},
  };
  for (const auto& [named, mode, answer, parameter] : kCases) {
    SCOPED_TRACE(testing::Message() << (named ? "named, " : "no name, ") << mode);
    // Clears a name left by an earlier pass, so that the starting value is stored in the same
    // state each time.
    format->SetFormatName({});
    // What a write would change.
    const int before = mode == 1 ? 0 : 1;
    ASSERT_EQ(text->SetTextParameter(QelDrwTextParameter::UnitDisplay, before), kQelOk);
    // Comes after the starting value is stored. With mode 2 that value is 1: a named format keeps
    // the 1, while without a name the write turns it into 0.
    if (named) format->SetFormatName(u"DecimalLength");
    EXPECT_EQ(properties->SetUnitDisplayMode(QelDrwUnitDisplayMode{mode}), answer);
    EXPECT_EQ(stored(), parameter);
    if (named) continue;
    QelDrwUnitDisplayMode read{};
    EXPECT_EQ(properties->GetUnitDisplayMode(read), kQelOk);
    // Reading gives back the stored 0 or 1 and not the mode asked for, so -1 comes back as 0.
    EXPECT_EQ(static_cast<int>(read), parameter);
  }
}

TEST_F(FormatTest, OnlyFontApplyScaleSetsTheScaleMode) {
  const auto scaleModeAfter = [this](const char* key) {
    // The style is changed before the dimension exists, because a new dimension takes its settings
    // from it.
    Style()->SetString(key, u"Yes");
    int mode = -1;
    QelIDrwTextProperties_var(NewDimension({0, 0}))->GetScaleMode(mode);
    return mode;
  };
  // Has to run before the other key: both change the same standard style, and after
  // Font.ApplyScale a mode of 1 would say nothing about this one.
  EXPECT_EQ(scaleModeAfter("Text.ApplyScale"), 0);
  EXPECT_EQ(scaleModeAfter("Font.ApplyScale"), 1);
}

TEST_F(FormatTest, ItsNumericalPropertiesAreThoseOfItsFormatForLengths) {
  const QelIDftCoordDimension_var dimension = NewDimension({1, 2});
  const QelIDrwNumericalProperties_var properties = dimension;
  QelListValQelUnicodeString names;
  EXPECT_EQ(properties->GetListOfAvailableDescriptions(names), kQelOk);
  EXPECT_THAT(names, ElementsAre(u"DecimalLength", u"DecimalInch"));
  // An angle format is not in the list above, and a name outside it is refused.
  EXPECT_EQ(properties->SetNumericalDescription(u"DecimalAngle"), kQelInvalidArg);
  EXPECT_EQ(properties->SetNumericalDescription(u"DecimalInch"), kQelOk);
  EXPECT_EQ(properties->SetPrecision(0.001), kQelOk);
  // Set through the numerical properties and read through the format interface, which shows that
  // both work on the same data.
  EXPECT_EQ(FormatOf(dimension), (Format{"DecimalInch", 0.001, 1, 1}));
}

TEST_F(FormatTest, APasteGoesOnlyWhereTheTargetTakesIt) {
  const QelIDftCoordDimension_var dimension = NewDimension({1, 2});
  const QelIView_var locked = document.AddView();
  QelIDrwLock_var(locked)->SetLocked(true);
  QelClipboard clipboard;
  ASSERT_EQ(clipboard.Copy({dimension}), kQelOk);
  // Either outcome will do: nothing is returned, or the locked view lists no annotation.
  EXPECT_TRUE(clipboard.Paste(locked.Get()).IsEmpty() ||
              locked->GetDressUp()->ListAnnotations().IsEmpty());
  EXPECT_EQ(TakeFailedChecks("BOOL IS FALSE"), 1);
  // Pasting the same clipboard into an unlocked view succeeds, so the refusal above came from the
  // lock and not from the copy.
  const QelListValQelBaseUnknown_var pasted = clipboard.Paste(document.AddView().Get());
  ASSERT_EQ(pasted.Size(), 1);
  EXPECT_EQ(StringOf(pasted[1]), "X = 1.0\nY = 2.0");
}

}  // namespace
