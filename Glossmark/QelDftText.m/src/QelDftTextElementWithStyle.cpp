#include "QelDftStyleChoice.h"
#include "QelDftTextElementWithStyleBase.h"

namespace {

using Properties = QelIDrwTextProperties;

constexpr double kDefaultAnchorDelta = 3.0;
constexpr double kPercent = 100.0;

constexpr WordCode<int> kBackFields[] = {{"Yes", 1}, {"No", 0}};

/// A style holds it as a percentage.
struct ScriptFactor {
  std::string_view key;
  double defaultPercentage;
  QelResult (Properties::*get)(double&);
  QelResult (Properties::*set)(double);
};
constexpr ScriptFactor kScriptFactors[] = {
    {"SuperscriptOffset", 72.5, &Properties::GetSuperscriptOffsetFactor,
     &Properties::SetSuperscriptOffsetFactor},
    {"SuperscriptSize", 60.4, &Properties::GetSuperscriptSizeFactor,
     &Properties::SetSuperscriptSizeFactor},
    {"SubscriptOffset", 27.72, &Properties::GetSubscriptOffsetFactor,
     &Properties::SetSubscriptOffsetFactor},
    {"SubscriptSize", 60.4, &Properties::GetSubscriptSizeFactor,
     &Properties::SetSubscriptSizeFactor}};

constexpr double kUnread = -1.0;

bool IsInRange(double value) { return value >= 0 && value <= kPercent; }

}  // namespace

/// The style extension of a free text.
class QelDftTextElementWithStyle : public QelDftTextElementWithStyleBase {
  GLOSSMARK_CLASS(QelDftTextElementWithStyle, QelDftTextElementWithStyleBase);

 protected:
  QelResult GetStyleType(QelUnicodeString& type) override {
    type = u"Text";
    return kQelOk;
  }

  QelResult GetDefaultAnchorDelta(double& delta) override {
    delta = kDefaultAnchorDelta;
    return kQelOk;
  }

  QelResult GetStylePath(std::string_view name, std::string_view& path) override {
    static constexpr StylePath kPaths[] = {{"AnchorPoint", "Text"},
                                           {"OrientationAndAngle", "Text"},
                                           {"Blanking", "Text"},
                                           {"DisplayUnit", "Text.DisplayUnit"},
                                           {"ApplyScale", "Text.ApplyScale"},
                                           {"Display", "Text.Display"}};
    return FindStylePath(kPaths, name, path);
  }

  QelResult ApplyExtraStyle(const QelIDftStyle& style, std::string_view prefix,
                            Properties& properties, DftApplyMode, DftApplyContext) override {
    properties.SetTextBackField(ReadChoice(style, {prefix, "BackField"}, kBackFields));
    for (const ScriptFactor& factor : kScriptFactors) {
      const double read = style.GetReal({prefix, factor.key}).value_or(kUnread);
      (properties.*factor.set)((IsInRange(read) ? read : factor.defaultPercentage) / kPercent);
    }
    return kQelOk;
  }

  QelResult UpdateExtraStyle(QelIDftStyle& style, std::string_view prefix,
                             Properties& properties) override {
    UpdateChoice(style, {prefix, "BackField"}, kBackFields, properties,
                 &Properties::GetTextBackField);
    for (const ScriptFactor& factor : kScriptFactors) {
      const double read = PropertyOr(properties, factor.get, kUnread);
      style.SetReal({prefix, factor.key},
                    IsInRange(read) ? read * kPercent : factor.defaultPercentage);
    }
    return kQelOk;
  }

  bool StylesLeaders() override { return true; }
};

QEL_BIND_BOA("DrwText", QelIDftElementWithStyle, QelDftTextElementWithStyle);
