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
// These codes go to SetLayMode and come from GetLayMode, so they must stay in step with the lay
// modes 0 to 7 there.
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
// The position in the table is the text's number less one: the first entry is text 1, CutOff is
// text 6. Moving an entry would send its value to another text of the symbol.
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

// The handle is null when the symbol has no such text, so callers test it before use.
QelIDftTextRange_var TextOf(QelIDftRough& rough, int number) {
  QelIDftTextRange_var range;
  QelGoOn(rough.GetText(number, range.Out()), "a text that the symbol lacks is passed over");
  return range;
}

// Without a standard, or when the standard lacks the value, the table's default decides: the
// maximum and minimum are filled, while the other requirement and the cut-off are left alone. The
// comparison is exact, so a value other than "Authorized" refuses the text.
bool IsAuthorized(const TextKey& key, const QelIDftAnnDataFromStd* standard) {
  if (key.layout.empty()) return true;
  const std::string_view value =
      standard ? standard->GetString(key.layout).value_or(key.layoutDefault) : key.layoutDefault;
  return value == kAuthorized;
}

template <class Read>
int ReadOr(Read read, int fallback) {
  // The read goes into a local whose value counts only on success, so a failing read that has
  // already written something still yields the fallback.
  int value = fallback;
  return QelSucceeded(read(value)) ? value : fallback;
}

}  // namespace

/// Applies the standard's "RoughnessSymbol" to a roughness symbol, and writes a symbol back into
/// it.
class QelDftRoughElementWithStyle : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelDftRoughElementWithStyle, QelDftDressUpObjectElementWithStyle);

 public:
  // Only a null style fails the call. The results of the separate steps are passed over, so a
  // symbol that refuses one group still receives the others, and kQelOk does not mean that each
  // value was applied.
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) override {
    if (!style) return kQelFail;
    // Each step applies what it can.
    QelGoOn(ApplyValues(*style, kValues, context), "each group of a style stands alone");
    // Font, anchor and blanking are set through the text properties; a symbol that does not offer
    // them skips these groups and still gets the shared style.
    if (const QelIDrwTextProperties_var properties = this) {
      ApplyFontAndAnchorStyle(*style, *properties, mode, context);
      QelGoOn(ApplyBlankingStyle(*style, kText, *properties, mode, context),
              "each group of a style stands alone");
    }
    ApplySharedStyle(*style, mode, context);
    return kQelOk;
  }

  QelResult UpdateStyle(QelIDftStyle* style) override {
    if (!style) return kQelFail;
    QelGoOn(UpdateValues(*style, kValues), "each group of a style stands alone");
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
    // The standard is tested here because GetNbLeaderAnchors fails without one and would leave the
    // count unset; the base handles that case instead.
    if (!withStandard || !withStandard->GetStandard() || !anchors) {
      return QelDftDressUpObjectElementWithStyle::GetAnchorCount(standardBehavior, element, count);
    }
    QelGoOn(anchors->GetNbLeaderAnchors(count), "the count answers a failure, as the base's does");
    return kQelFail;
  }

 private:
  /// The symbol's own values; none in the context of a modification, which keeps them.
  QelResult ApplyValues(const QelIDftStyle& style, std::string_view group,
                        DftApplyContext context) {
    const QelIDftRough_var rough = this;
    // The failure returned for a modification only ends this step: ApplyStyle passes over it and
    // goes on with the fonts and the shared groups.
    if (context == DftApplyContext::Modification || !rough) return kQelFail;
    const QelIDftElementWithStandard_var withStandard = this;
    // Looked up once for all texts; a null standard is allowed and makes IsAuthorized fall back on
    // the table's defaults.
    const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
    for (int number = 1; number <= static_cast<int>(std::size(kTextKeys)); ++number) {
      const TextKey& key = kTextKeys[number - 1];
      const QelUnicodeString* text = style.GetString({group, key.applied});
      // A key missing from the style, or one the standard does not authorize, leaves the symbol's
      // present text as it is. A key that is there but empty is still handed on, and so replaces
      // the text with an empty one.
      if (!text || !IsAuthorized(key, standard.Get())) continue;
      if (const QelIDftTextRange_var range = TextOf(*rough, number)) {
        QelGoOn(range->SetString(text->ToWide().c_str()), "each key of a style stands alone");
      }
    }
    QelGoOn(rough->SetType(ReadChoice(style, {group, "Type"}, kTypes)),
            "each key of a style stands alone");
    // The mode has no storage of its own: setting it rewrites the symbol's lay text.
    QelGoOn(rough->SetLayMode(ReadChoice(style, {group, "Mode"}, kModes)),
            "each key of a style stands alone");
    // The two flags default in opposite directions. Only "No" turns the specification line off and
    // only "Yes" turns the all-around circle on, so a style with neither key gives a symbol with
    // the line and without the circle.
    QelGoOn(rough->SetSpecificationLine(!style.Reads({group, "SpecificationLine"}, u"No")),
            "each key of a style stands alone");
    QelGoOn(rough->SetAllAround(style.Reads({group, "AllAround"}, u"Yes")),
            "each key of a style stands alone");
    return kQelOk;
  }

  // The reverse of ApplyValues, but without a look at the standard: a text that the layout values
  // would keep from being filled is written into the style all the same.
  QelResult UpdateValues(QelIDftStyle& style, std::string_view group) {
    const QelIDftRough_var rough = this;
    if (!rough) return kQelFail;
    WriteChoice(style, {group, "Type"}, kTypes,
                ReadOr([&](int& type) { return rough->GetType(&type); }, 0));
    WriteChoice(style, {group, "Mode"}, kModes,
                ReadOr([&](int& mode) { return rough->GetLayMode(&mode); }, 0));
    // These presets match what ApplyValues takes for a missing key, so a flag that cannot be read
    // comes back as the same setting when the style is applied.
    bool line = true;
    bool allAround = false;
    QelGoOn(rough->GetSpecificationLine(&line), "a flag not read is written as its default");
    QelGoOn(rough->GetAllAround(&allAround), "a flag not read is written as its default");
    WriteChoice(style, {group, "SpecificationLine"}, kYesNo, line ? 1 : 0);
    WriteChoice(style, {group, "AllAround"}, kYesNo, allAround ? 1 : 0);
    for (int number = 1; number <= static_cast<int>(std::size(kTextKeys)); ++number) {
      // A fresh buffer for each text, so one that cannot be read does not inherit the string of
      // the text before it.
      QelBuffer<wchar_t> text;
      if (const QelIDftTextRange_var range = TextOf(*rough, number))
        QelGoOn(range->GetString(text.Out()), "a text not read is written empty");
      // The key is written even when the symbol lacks the text, so that a value from an earlier
      // update does not stay in the style.
      style.SetString({group, kTextKeys[number - 1].updated},
                      text ? QelUnicodeString(text.Get()) : QelUnicodeString());
    }
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftRough, QelIDftElementWithStyle, QelDftRoughElementWithStyle);
