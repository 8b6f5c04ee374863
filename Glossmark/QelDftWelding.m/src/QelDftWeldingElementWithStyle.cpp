// The style of welding symbols: the groups that all kinds share, and at its root the symbol's
// welds, contours, finishes and texts of both sides, its reference text, the side of its
// identification line, and the marks at the end of its arrow line.

#include <cstdlib>

#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelDftStyleChoice.h"
#include "QelDftWeldingStyle.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Name = std::string_view;

constexpr Name kFont = "Font";
constexpr Name kText = "Text";
constexpr Name kNone = "None";
constexpr Name kNoWelding = "NoWelding";
constexpr Name kYes = "Yes";
constexpr Name kNo = "No";

/// The style's words for the welds, by the symbols' names. The welds that are missing here cannot
/// come from a style, and are saved as "None".
constexpr WordCode<Name> kWeldingTypes[] = {
    {"SquareWelding", "Square"},
    {"VGrooveWelding", "VGroove"},
    {"HVGrooveWelding", "HVGroove"},
    {"YGrooveWelding", "YGroove"},
    {"HYGrooveWelding", "HYGroove"},
    {"UGrooveWelding", "UGroove"},
    {"HUGrooveWelding", "HUGroove"},
    {"FilletWelding", "Fillet"},
    {"CFlangeWelding", "CFlange"},
    {"EFlangeWelding", "EFlange"},
    {"VFlareWelding", "VFlare"},
    {"HVFlareWelding", "HVFlare"},
    {"SpotWelding", "Spot"},
    {"BackWelding", "Back"},
    {"HVOGrooveWelding", "HVOGroove"},
    {"VOGrooveWelding", "VOGroove"},
    {"PlugWelding", "Plug"},
    {"MRWelding", "BackingMR"},
    {"MWelding", "BackingM"},
    {"RechargeWelding", "Recharg"},
    {"SpotJISWelding", "SpotJIS"},
    {"VFlareISOWelding", "VFlareISO"},
    {"ScarfWelding", "Scarf"},
    {"StudWelding", "Stud"},
    {"EdgeWelding", "Edge"},
    {"MeltThruWelding", "MeltThrough"},
    {"SurfaceJointWelding", "SurfaceJoint"},
    {"InclinedJointWelding", "InclinedJoint"},
};

/// The style's words for the finishes, by their codes.
constexpr WordCode<Name> kFinishes[] = {
    {"Chipping", "C"},
    {"Grinding", "G"},
    {"Hammering", "H"},
    {"Machining", "M"},
    {"Rolling", "R"},
    {"Unspecified", "F"},
    {"UnspecifiedU", "U"},
    {"X", "X"},
    {"P", "P"},
    {"Equal", "Equal"},
    {"Perpendicular", "Perpendicular"},
};

constexpr WordCode<QelDrwLineSpacingDefinition> kLineSpacingModes[] = {
    {"Bottom to top", QelDrwLineSpacingDefinition::BottomToTop},
    {"Base to cap", QelDrwLineSpacingDefinition::BaseToCap},
    {"Base to base", QelDrwLineSpacingDefinition::BaseToBase},
};

/// What one side of the symbol is read from and written to.
struct SideKeys {
  int side;
  Name size, length, type, shape, finish;
  int sizeText, lengthText;
};
constexpr SideKeys kSides[] = {
    {1, "Size1", "Length1", "WeldingType1", "SurfaceShape1", "FinishingMethod1", 1, 2},
    {2, "Size2", "Length2", "WeldingType2", "SurfaceShape2", "FinishingMethod2", 4, 5},
};
constexpr int kReferenceText = 3;

/// Both marks live in the anchor symbol of the first leader.
struct Marks {
  bool fieldWeld = false;
  bool flag = false;
};

std::optional<QelLeaderAnchorSymbol> SymbolOf(Marks marks) {
  if (marks.fieldWeld && marks.flag) return QelLeaderAnchorSymbol::FlagAndCircle;
  if (marks.fieldWeld) return QelLeaderAnchorSymbol::Flag;
  if (marks.flag) return QelLeaderAnchorSymbol::Circle;
  return std::nullopt;
}

Marks MarksOf(QelLeaderAnchorSymbol symbol) {
  const bool both = symbol == QelLeaderAnchorSymbol::FlagAndCircle;
  return {.fieldWeld = both || symbol == QelLeaderAnchorSymbol::Flag,
          .flag = both || symbol == QelLeaderAnchorSymbol::Circle};
}

/// The word's value in `table`, else "NoWelding"; "None", an empty word and a missing one too.
QelUnicodeString ValueOfWord(const QelIDftStyle& style, QelDottedKey key,
                             std::span<const WordCode<Name>> table) {
  const QelUnicodeString* word = style.GetString(key);
  if (!word) return QelUnicodeString(kNoWelding);
  for (const WordCode<Name>& row : table) {
    if (QelUnicodeString(row.word) == *word) return QelUnicodeString(row.code);
  }
  return QelUnicodeString(kNoWelding);
}

/// The word of `value` in `table`, else "None".
Name WordOfValue(const QelUnicodeString& value, std::span<const WordCode<Name>> table) {
  for (const WordCode<Name>& row : table) {
    if (QelUnicodeString(row.code) == value) return row.word;
  }
  return kNone;
}

/// A contour is named by its own name; "None" and an empty word stand for none.
QelUnicodeString ContourOfWord(const QelIDftStyle& style, QelDottedKey key) {
  const QelUnicodeString* word = style.GetString(key);
  if (!word || word->View().empty() || *word == QelUnicodeString(kNone)) {
    return QelUnicodeString(kNoWelding);
  }
  return *word;
}

QelIDftTextRange_var TextOf(QelIDftWelding& welding, int number) {
  QelIDftTextRange_var range;
  QelIgnoreResult(welding.GetTextRange(number, range.Out()));
  return range;
}

void ApplyText(const QelIDftStyle& style, QelDottedKey key, QelIDftWelding& welding, int number) {
  const QelUnicodeString* text = style.GetString(key);
  if (!text) return;
  if (const QelIDftTextRange_var range = TextOf(welding, number)) {
    QelIgnoreResult(range->SetString(text->ToWide().c_str()));
  }
}

void UpdateText(QelIDftStyle& style, QelDottedKey key, QelIDftWelding& welding, int number) {
  wchar_t* text = nullptr;
  if (const QelIDftTextRange_var range = TextOf(welding, number))
    QelIgnoreResult(range->GetString(&text));
  style.SetString(key, text ? QelUnicodeString(text) : QelUnicodeString());
  std::free(text);
}

/// "NoWelding" when the read fails.
template <class Get>
QelUnicodeString NameOr(Get get) {
  QelUnicodeString name;
  return QelSucceeded(get(name)) ? name : QelUnicodeString(kNoWelding);
}

/// None when the symbol has no leader.
QelIDrwLeader_var FirstLeader(QelBaseUnknown* feature) {
  const QelIDrwEltWithLeader_var element = feature;
  return element ? element->GetLeader(1) : nullptr;
}

}  // namespace

/// Applies the standard's "WeldingSymbol" to a welding symbol, and writes a symbol back into it.
class QelDftWeldingElementWithStyle : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelDftWeldingElementWithStyle, QelDftDressUpObjectElementWithStyle);

 public:
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) override {
    if (!style) return kQelFail;
    // Each step applies what it can; one that fails does not stop the others.
    QelIgnoreResult(ApplyWeldingValues(*style, "", context));
    if (const QelIDrwTextProperties_var properties = this) {
      QelIgnoreResult(SetFontProperties(*style, kFont, *properties));
      QelIgnoreResult(ApplyFrameStyle(*style, kText, *properties, mode, context));
    }
    ApplyTextRangeStyle(*style, ReadChoice(*style, {kText, "LineSpacingMode"}, kLineSpacingModes),
                        mode, context);
    return kQelOk;
  }

  /// The blanking is not saved; frame and orientation stand at the root.
  QelResult UpdateStyle(QelIDftStyle* style) override {
    if (!style) return kQelFail;
    QelIgnoreResult(UpdateWeldingValues(*style, ""));
    UpdateSharedStyle(*style);
    if (const QelIDrwTextProperties_var properties = this) {
      QelIgnoreResult(UpdateFrameStyle(*style, "", *properties));
      UpdateChoice(*style, {kText, "LineSpacingMode"}, kLineSpacingModes, *properties,
                   &QelIDrwTextProperties::GetLineSpacingMode);
      style->SetReal({kText, "LineSpacing"},
                     PropertyOr(*properties, &QelIDrwTextProperties::GetLineSpacing, 0.0));
    }
    if (const QelIDrwAnnotationComponent_var component = this) {
      QelIgnoreResult(UpdateOrientationStyle(*style, "", *component));
    }
    return kQelOk;
  }

 protected:
  QelResult GetStyleType(QelUnicodeString& type) override {
    type = QelUnicodeString(kWeldingStyleType);
    return kQelOk;
  }

  /// The symbol's own values, which a modification (context 1) keeps, and the marks of its first
  /// leader, which it sets from "Flag" alone.
  virtual QelResult ApplyWeldingValues(const QelIDftStyle& style, std::string_view prefix,
                                       DftApplyContext context) {
    const QelIDftWelding_var welding = this;
    if (!welding) return kQelFail;
    const bool modification = context == DftApplyContext::Modification;
    if (!modification) ApplySymbol(style, prefix, *welding);
    const QelIDrwLeader_var leader = FirstLeader(this);
    QEL_REQUIRE_HANDLE(leader);
    const Marks marks{.fieldWeld = !modification && style.Reads({prefix, "FieldWeld"}, u"Yes"),
                      .flag = style.Reads({prefix, "Flag"}, u"Yes")};
    if (const std::optional<QelLeaderAnchorSymbol> symbol = SymbolOf(marks)) {
      QelIgnoreResult(leader->SetAnchorSymbol(*symbol));
    }
    return kQelOk;
  }

  virtual QelResult UpdateWeldingValues(QelIDftStyle& style, std::string_view prefix) {
    const QelIDftWelding_var welding = this;
    if (!welding) return kQelFail;
    for (const SideKeys& side : kSides) UpdateSide(style, prefix, *welding, side);
    UpdateText(style, {prefix, "Reference"}, *welding, kReferenceText);
    int down = 0;
    const bool isDown = QelSucceeded(welding->GetIdentificationLine(&down)) && down != 0;
    style.SetString({prefix, "ReferenceLine"}, QelUnicodeString(isDown ? "Down" : "Up"));

    const QelIDrwLeader_var leader = FirstLeader(this);
    QEL_REQUIRE_HANDLE(leader);
    auto symbol = QelLeaderAnchorSymbol::None;
    if (QelFailed(leader->GetAnchorSymbol(symbol))) symbol = QelLeaderAnchorSymbol::None;
    const Marks marks = MarksOf(symbol);
    style.SetString({prefix, "FieldWeld"}, QelUnicodeString(marks.fieldWeld ? kYes : kNo));
    style.SetString({prefix, "Flag"}, QelUnicodeString(marks.flag ? kYes : kNo));
    return kQelOk;
  }

 private:
  static void ApplySymbol(const QelIDftStyle& style, std::string_view prefix,
                          QelIDftWelding& welding) {
    for (const SideKeys& side : kSides) {
      ApplyText(style, {prefix, side.length}, welding, side.lengthText);
      ApplyText(style, {prefix, side.size}, welding, side.sizeText);
      QelIgnoreResult(welding.SetSymbolName(ValueOfWord(style, {prefix, side.type}, kWeldingTypes),
                                            side.side, 1));
      QelIgnoreResult(
          welding.SetContourName(ContourOfWord(style, {prefix, side.shape}), side.side, 1));
      QelIgnoreResult(
          welding.SetFinishName(ValueOfWord(style, {prefix, side.finish}, kFinishes), side.side));
    }
    ApplyText(style, {prefix, "Reference"}, welding, kReferenceText);
    QelIgnoreResult(
        welding.SetIdentificationLine(style.Reads({prefix, "ReferenceLine"}, u"Down") ? 1 : 0));
  }

  static void UpdateSide(QelIDftStyle& style, std::string_view prefix, QelIDftWelding& welding,
                         const SideKeys& side) {
    UpdateText(style, {prefix, side.length}, welding, side.lengthText);
    UpdateText(style, {prefix, side.size}, welding, side.sizeText);
    const QelUnicodeString symbol =
        NameOr([&](QelUnicodeString& name) { return welding.GetSymbolName(name, side.side, 1); });
    style.SetString({prefix, side.type}, QelUnicodeString(WordOfValue(symbol, kWeldingTypes)));
    const QelUnicodeString contour =
        NameOr([&](QelUnicodeString& name) { return welding.GetContourName(name, side.side, 1); });
    style.SetString({prefix, side.shape},
                    contour == QelUnicodeString(kNoWelding) ? QelUnicodeString(kNone) : contour);
    const QelUnicodeString finish =
        NameOr([&](QelUnicodeString& name) { return welding.GetFinishName(name, side.side); });
    style.SetString({prefix, side.finish}, QelUnicodeString(WordOfValue(finish, kFinishes)));
  }
};

QEL_BIND_BOA(DfDrwWelding, QelIDftElementWithStyle, QelDftWeldingElementWithStyle);
