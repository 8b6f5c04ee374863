/*
 * Gathers what the masks of an annotation need from two independent sources: its drafting standard
 * gives the margins and switches, its text properties give the mode. Either source may be absent
 * without affecting the other. Missing numbers become 0, missing switches false and a missing mode
 * None, so the caller gets a complete struct and no error to handle.
 */
#include "QelDrwBlankBackground.h"

#include "platform/annotation/QelIDrwObjectToUpdate.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"

namespace {

QelIDrwTextProperties_var TextPropertiesOf(QelBaseUnknown* annotation) {
  // The annotation's own properties win; failing those, the object it names for update is asked,
  // and the result may still be null.
  if (QelIDrwTextProperties_var own = annotation) return own;
  const QelIDrwObjectToUpdate_var part = annotation;
  return part ? part->GetObjectToUpdate() : nullptr;
}

QelDrwLeaderBlankingMode BlankingModeOf(QelBaseUnknown* annotation) {
  using enum QelDrwLeaderBlankingMode;
  int blanking = 0;
  if (const auto properties = TextPropertiesOf(annotation)) {
    QelGoOn(properties->GetBlanking(blanking), "a blanking that cannot be read is none");
  }
  // The stored integer is cast unchecked, so the next line lets two named modes through and turns
  // whatever else was stored into None.
  const QelDrwLeaderBlankingMode mode{blanking};
  return mode == AroundSymbol || mode == AlsoOnGeometry ? mode : None;
}

}  // namespace

double BlankingMarginAroundValue(const QelIDftAnnDataFromStd* standard) {
  return standard ? standard->GetNumber("Annotation.BlankBackground.AroundValue.Margin").value_or(0)
                  : 0;
}

QelDrwBlankBackground GetBlankBackgroundParameters(QelBaseUnknown* annotation) {
  const QelIDftElementWithStandard_var element = annotation;
  const QelIDftAnnDataFromStd_var standard = element ? element->GetStandard() : nullptr;
  const auto number = [&standard](std::string_view name) {
    return standard ? standard->GetNumber(name).value_or(0) : 0;
  };
  const auto isOn = [&standard](std::string_view name) {
    return standard && standard->GetString(name) == "Yes";
  };
  return {
      .marginAroundLeader = number("Annotation.BlankBackground.AroundLeader.Margin"),
      .marginAroundReference = number("Annotation.BlankBackground.AroundLeader.MarginAroundRef"),
      .marginAroundValue = BlankingMarginAroundValue(standard.Get()),
      .extendToFrame = isOn("Annotation.BlankBackground.AroundValue.ExtendToFrame"),
      .aroundLeader = isOn("Annotation.BlankBackground.AroundLeader.Activated"),
      .mode = BlankingModeOf(annotation)};
}
