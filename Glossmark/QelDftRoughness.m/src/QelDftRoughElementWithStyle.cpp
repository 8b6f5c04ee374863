// The style of roughness symbols: the groups that all kinds share, and "Values", the symbol's
// type, lay, switches and texts.

#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelDftRoughKind.h"
#include "QelDftStyleChoice.h"

#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

constexpr std::string_view kValues = "Values";
constexpr std::string_view kText = "Text";

constexpr WordCode<int> kTypes[] = {
    {"Basic", 0}, {"Machining required", 1}, {"Machining prohibited", 2}};
constexpr WordCode<int> kModes[] = {{"None", 0}, {"=", 1}, {"Orthogonal", 2}, {"X", 3},
                                    {"M", 4},    {"C", 5}, {"R", 6},          {"P", 7}};
constexpr WordCode<int> kYesNo[] = {{"No", 0}, {"Yes", 1}};

/// A text of the symbol: the names it is read and written under, and the standard's layout value
/// that lets a style fill it; empty when it is always filled.
struct TextKey {
  std::string_view applied;
  std::string_view updated;
  std::string_view layout;
  std::string_view layoutDefault;
};
constexpr std::string_view kAuthorized = "Authorized";
constexpr TextKey kTextKeys[] = {
    {"FirstRequirement", "FirstRequirement", "", ""},
    {"SecondRequirement", "SecondRequirement", "", ""},
    {"OtherRequirement", "OtherRequirement", "Annotation.Roughness.Layout.OtherRequirement",
     "Not Authorized"},
    {"ProductionMethod", "ProductionMethod", "", ""},
    {"MachiningAllowance", "MachiningAllowance", "", ""},
    {"CutOff", "CutOff", "Annotation.Roughness.Layout.CutOff", "Not Authorized"},
    {"Maximum", "Max", "Annotation.Roughness.Layout.Max", kAuthorized},
    {"Minimum", "Min", "Annotation.Roughness.Layout.Min", kAuthorized},
};

QelIDftTextRange_var TextOf(QelIDftRough& rough, int number) {
  QelIDftTextRange_var range;
  QelIgnoreResult(rough.GetText(number, range.Out()));
  return range;
}

bool IsAuthorized(const TextKey& key, const QelIDftAnnDataFromStd* standard) {
  if (key.layout.empty()) return true;
  const std::string_view value =
      standard ? standard->GetString(key.layout).value_or(key.layoutDefault) : key.layoutDefault;
  return value == kAuthorized;
}

template <class Read>
int ReadOr(Read read, int fallback) {
  int value = fallback;
  return QelSucceeded(read(value)) ? value : fallback;
}

}  // namespace

/// Applies the standard's "RoughnessSymbol" to a roughness symbol, and writes a symbol back into
/// it.
class QelDftRoughElementWithStyle : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelDftRoughElementWithStyle, QelDftDressUpObjectElementWithStyle);

 public:
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) override {
    if (!style) return kQelFail;
    // Each step applies what it can; one that fails does not stop the others.
    QelIgnoreResult(ApplyValues(*style, kValues, context));
    if (const QelIDrwTextProperties_var properties = this) {
      ApplyFontAndAnchorStyle(*style, *properties, mode, context);
      QelIgnoreResult(ApplyBlankingStyle(*style, kText, *properties, mode, context));
    }
    ApplySharedStyle(*style, mode, context);
    return kQelOk;
  }

  QelResult UpdateStyle(QelIDftStyle* style) override {
    if (!style) return kQelFail;
    QelIgnoreResult(UpdateValues(*style, kValues));
    UpdateSharedStyle(*style);
    return kQelOk;
  }

 protected:
  /// The symbol's anchors are as many as it offers under its standard, so they are counted without
  /// laying the symbol out; without a standard the base finds none.
  QelResult GetAnchorCount(bool standardBehavior, QelIDftElementWithLeader& element,
                           int& count) override {
    const QelIDftElementWithStandard_var withStandard = this;
    const QelIAnnLeadersAnchor_var anchors = this;
    if (!withStandard || !withStandard->GetStandard() || !anchors) {
      return QelDftDressUpObjectElementWithStyle::GetAnchorCount(standardBehavior, element, count);
    }
    QelIgnoreResult(anchors->GetNbLeaderAnchors(count));
    return kQelFail;
  }

 private:
  /// The symbol's own values; none in the context of a modification, which keeps them.
  QelResult ApplyValues(const QelIDftStyle& style, std::string_view group,
                        DftApplyContext context) {
    const QelIDftRough_var rough = this;
    if (context == DftApplyContext::Modification || !rough) return kQelFail;
    const QelIDftElementWithStandard_var withStandard = this;
    const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
    for (int number = 1; number <= static_cast<int>(std::size(kTextKeys)); ++number) {
      const TextKey& key = kTextKeys[number - 1];
      const QelUnicodeString* text = style.GetString({group, key.applied});
      if (!text || !IsAuthorized(key, standard.Get())) continue;
      if (const QelIDftTextRange_var range = TextOf(*rough, number)) {
        QelIgnoreResult(range->SetString(text->ToWide().c_str()));
      }
    }
    QelIgnoreResult(rough->SetType(ReadChoice(style, {group, "Type"}, kTypes)));
    QelIgnoreResult(rough->SetLayMode(ReadChoice(style, {group, "Mode"}, kModes)));
    QelIgnoreResult(rough->SetSpecificationLine(!style.Reads({group, "SpecificationLine"}, u"No")));
    QelIgnoreResult(rough->SetAllAround(style.Reads({group, "AllAround"}, u"Yes")));
    return kQelOk;
  }

  QelResult UpdateValues(QelIDftStyle& style, std::string_view group) {
    const QelIDftRough_var rough = this;
    if (!rough) return kQelFail;
    WriteChoice(style, {group, "Type"}, kTypes,
                ReadOr([&](int& type) { return rough->GetType(&type); }, 0));
    WriteChoice(style, {group, "Mode"}, kModes,
                ReadOr([&](int& mode) { return rough->GetLayMode(&mode); }, 0));
    bool line = true;
    bool allAround = false;
    // A flag that cannot be read is written as its default.
    QelIgnoreResult(rough->GetSpecificationLine(&line));
    QelIgnoreResult(rough->GetAllAround(&allAround));
    WriteChoice(style, {group, "SpecificationLine"}, kYesNo, line ? 1 : 0);
    WriteChoice(style, {group, "AllAround"}, kYesNo, allAround ? 1 : 0);
    for (int number = 1; number <= static_cast<int>(std::size(kTextKeys)); ++number) {
      QelBuffer<wchar_t> text;
      if (const QelIDftTextRange_var range = TextOf(*rough, number))
        QelIgnoreResult(range->GetString(text.Out()));
      style.SetString({group, kTextKeys[number - 1].updated},
                      text ? QelUnicodeString(text.Get()) : QelUnicodeString());
    }
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftRough, QelIDftElementWithStyle, QelDftRoughElementWithStyle);
