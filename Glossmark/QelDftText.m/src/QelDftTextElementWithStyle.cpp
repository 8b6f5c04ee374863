/*
 * Supplies what the shared style base asks of a free text: its style type, its default anchor
 * delta, its style paths, and the values it exchanges beyond the common ones. `ApplyExtraStyle`
 * carries these from the style to the text's properties and `UpdateExtraStyle` carries them back,
 * both under the caller's prefix and through the same back field table, so the two must change
 * together.
 */
#include "QelDftStyleChoice.h"
#include "QelDftTextElementWithStyleBase.h"

namespace {

using Properties = QelIDrwTextProperties;

constexpr double kDefaultAnchorDelta = 3.0;

constexpr WordCode<int> kBackFields[] = {{"Yes", 1}, {"No", 0}};

constexpr double kUnread = -1.0;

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
    // Three names share the node "Text", the others have a path of their own below it. The back
    // field and script factors are not listed, as they are reached through the prefix.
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
    // The result is not returned, so a back field that cannot be set does not keep the script
    // factors from being applied.
    EachValueAlone(
        properties.SetTextBackField(ReadChoice(style, {prefix, "BackField"}, kBackFields)));
    ApplyScriptFactors(style, prefix, properties);
    return kQelOk;
  }

  QelResult UpdateExtraStyle(QelIDftStyle& style, std::string_view prefix,
                             Properties& properties) override {
    UpdateChoice(style, {prefix, "BackField"}, kBackFields, properties,
                 &Properties::GetTextBackField);
    for (const QelDftScriptFactor& factor : kQelScriptFactors) {
      const double read = PropertyOr(properties, factor.get, kUnread);
      // Each factor's key is written even when its property cannot be read. The test takes the
      // value before scaling; the default is already a percentage and is not multiplied.
      style.SetReal({prefix, factor.key},
                    IsPercentage(read) ? read * kQelPercent : factor.defaultPercentage);
    }
    return kQelOk;
  }

  bool StylesLeaders() override { return true; }
};

QEL_BIND_BOA("DrwText", QelIDftElementWithStyle, QelDftTextElementWithStyle);
