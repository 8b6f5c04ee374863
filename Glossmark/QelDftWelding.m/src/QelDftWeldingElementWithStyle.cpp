// The style of welding symbols: the groups that all kinds share, and at its root the symbol's
// welds, contours, finishes and texts of both sides, its reference text, the side of its
// identification line, and the marks at the end of its arrow line.

#include <cstdlib>

#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelDftStyleChoice.h"
#include "QelDftWeldingData.h"
#include "QelDftWeldingKind.h"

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
constexpr WordCode<bool> kSwitches[] = {{"No", false}, {"Yes", true}};
/// The side of the identification line.
constexpr WordCode<int> kReferenceLines[] = {{"Up", 0}, {"Down", 1}};

/// What one side of the symbol is read from and written to.
struct SideKeys {
  int side;
  Name size, length, type, shape, finish;
  QelDftWeldingPlace sizeText, lengthText;
};
constexpr SideKeys kSides[] = {
    {1, "Size1", "Length1", "WeldingType1", "SurfaceShape1", "FinishingMethod1",
     QelDftWeldingData::GetPlace(QelDftWeldingPair::Size, 0),
     QelDftWeldingData::GetPlace(QelDftWeldingPair::Length, 0)},
    {2, "Size2", "Length2", "WeldingType2", "SurfaceShape2", "FinishingMethod2",
     QelDftWeldingData::GetPlace(QelDftWeldingPair::Size, 1),
     QelDftWeldingData::GetPlace(QelDftWeldingPair::Length, 1)},
};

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

/// The code of the kind whose word the style holds, else 0: for "None", an empty word, a missing
/// one and a kind that no style can give.
int CodeOfWord(const QelIDftStyle& style, QelDottedKey key, QelDftWeldField field) {
  const QelUnicodeString* word = style.GetString(key);
  if (!word || word->View().empty()) return 0;
  for (const QelDftWeldKind& kind : QelDftWeldingData::GetKinds(field)) {
    if (!kind.styleWord.empty() && QelUnicodeString(kind.styleWord) == *word) return kind.code;
  }
  return 0;
}

/// The word of a kind, "None" for one that a style cannot give.
Name WordOfCode(QelDftWeldField field, int code) {
  const std::string_view word = QelDftWeldingData::GetKind(field, code).styleWord;
  return word.empty() ? kNone : word;
}

/// A value of a style is given to the symbol on its own: one the symbol does not take leaves the
/// others.
void Stands(QelResult result) { QelGoOn(result, "each value of a style stands alone"); }

/// Likewise a value of the symbol is written to a style on its own.
void Saved(QelResult result) { QelGoOn(result, "each value of a symbol is saved on its own"); }

QelIDftTextRange_var TextOf(QelIDftWelding& welding, int number) {
  QelIDftTextRange_var range;
  QelGoOn(welding.GetTextRange(number, range.Out()), "a text the symbol lacks answers none");
  return range;
}

void ApplyText(const QelIDftStyle& style, QelDottedKey key, QelIDftWelding& welding, int number) {
  const QelUnicodeString* text = style.GetString(key);
  if (!text) return;
  if (const QelIDftTextRange_var range = TextOf(welding, number)) {
    Stands(range->SetString(text->ToWide().c_str()));
  }
}

void UpdateText(QelIDftStyle& style, QelDottedKey key, QelIDftWelding& welding, int number) {
  wchar_t* text = nullptr;
  if (const QelIDftTextRange_var range = TextOf(welding, number))
    QelGoOn(range->GetString(&text), "a string not read saves as empty");
  style.SetString(key, text ? QelUnicodeString(text) : QelUnicodeString());
  std::free(text);
}

/// 0, "NoWelding", when the read fails.
template <class Get>
int CodeOr(Get get) {
  int code = 0;
  return QelSucceeded(get(&code)) ? code : 0;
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
    Stands(ApplyWeldingValues(*style, "", context));
    if (const QelIDrwTextProperties_var properties = this) {
      Stands(SetFontProperties(*style, kFont, *properties));
      Stands(ApplyFrameStyle(*style, kText, *properties, mode, context));
    }
    ApplyTextRangeStyle(*style,
                        ReadChoice(*style, {kText, "LineSpacingMode"}, kQelLineSpacingModeWords),
                        mode, context);
    return kQelOk;
  }

  /// The blanking is not saved; frame and orientation stand at the root.
  QelResult UpdateStyle(QelIDftStyle* style) override {
    if (!style) return kQelFail;
    Saved(UpdateWeldingValues(*style, ""));
    UpdateSharedStyle(*style);
    if (const QelIDrwTextProperties_var properties = this) {
      Saved(UpdateFrameStyle(*style, "", *properties));
      UpdateChoice(*style, {kText, "LineSpacingMode"}, kQelLineSpacingModeWords, *properties,
                   &QelIDrwTextProperties::GetLineSpacingMode);
      style->SetReal({kText, "LineSpacing"},
                     PropertyOr(*properties, &QelIDrwTextProperties::GetLineSpacing, 0.0));
    }
    if (const QelIDrwAnnotationComponent_var component = this) {
      Saved(UpdateOrientationStyle(*style, "", *component));
    }
    return kQelOk;
  }

 protected:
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
    const Marks marks{
        .fieldWeld = !modification && style.GetCode({prefix, "FieldWeld"}, kSwitches) == true,
        .flag = style.GetCode({prefix, "Flag"}, kSwitches) == true};
    if (const std::optional<QelLeaderAnchorSymbol> symbol = SymbolOf(marks)) {
      Stands(leader->SetAnchorSymbol(*symbol));
    }
    return kQelOk;
  }

  virtual QelResult UpdateWeldingValues(QelIDftStyle& style, std::string_view prefix) {
    const QelIDftWelding_var welding = this;
    if (!welding) return kQelFail;
    for (const SideKeys& side : kSides) UpdateSide(style, prefix, *welding, side);
    UpdateText(style, {prefix, "Reference"}, *welding, kWeldingReference);
    int down = 0;
    const bool isDown = QelSucceeded(welding->GetIdentificationLine(&down)) && down != 0;
    WriteChoice(style, {prefix, "ReferenceLine"}, kReferenceLines, isDown ? 1 : 0);

    const QelIDrwLeader_var leader = FirstLeader(this);
    QEL_REQUIRE_HANDLE(leader);
    auto symbol = QelLeaderAnchorSymbol::None;
    if (QelFailed(leader->GetAnchorSymbol(symbol))) symbol = QelLeaderAnchorSymbol::None;
    const Marks marks = MarksOf(symbol);
    WriteChoice(style, {prefix, "FieldWeld"}, kSwitches, marks.fieldWeld);
    WriteChoice(style, {prefix, "Flag"}, kSwitches, marks.flag);
    return kQelOk;
  }

 private:
  static void ApplySymbol(const QelIDftStyle& style, std::string_view prefix,
                          QelIDftWelding& welding) {
    for (const SideKeys& side : kSides) {
      ApplyText(style, {prefix, side.length}, welding, side.lengthText);
      ApplyText(style, {prefix, side.size}, welding, side.sizeText);
      using enum QelDftWeldField;
      Stands(welding.SetSymbol(CodeOfWord(style, {prefix, side.type}, Symbol), side.side, 1));
      Stands(welding.SetContour(CodeOfWord(style, {prefix, side.shape}, Contour), side.side, 1));
      Stands(welding.SetFinish(CodeOfWord(style, {prefix, side.finish}, Finish), side.side));
    }
    ApplyText(style, {prefix, "Reference"}, welding, kWeldingReference);
    // A word that is not "Down" draws the line above.
    Stands(welding.SetIdentificationLine(
        style.GetCode({prefix, "ReferenceLine"}, kReferenceLines).value_or(0)));
  }

  static void UpdateSide(QelIDftStyle& style, std::string_view prefix, QelIDftWelding& welding,
                         const SideKeys& side) {
    UpdateText(style, {prefix, side.length}, welding, side.lengthText);
    UpdateText(style, {prefix, side.size}, welding, side.sizeText);
    using enum QelDftWeldField;
    const int symbol = CodeOr([&](int* code) { return welding.GetSymbol(code, side.side, 1); });
    style.SetString({prefix, side.type}, QelUnicodeString(WordOfCode(Symbol, symbol)));
    const int contour = CodeOr([&](int* code) { return welding.GetContour(code, side.side, 1); });
    style.SetString({prefix, side.shape}, QelUnicodeString(WordOfCode(Contour, contour)));
    const int finish = CodeOr([&](int* code) { return welding.GetFinish(code, side.side); });
    style.SetString({prefix, side.finish}, QelUnicodeString(WordOfCode(Finish, finish)));
  }
};

QEL_BIND_BOA(DfDrwWelding, QelIDftElementWithStyle, QelDftWeldingElementWithStyle);
