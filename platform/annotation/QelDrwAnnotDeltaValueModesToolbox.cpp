/*
 * Stores the modes of an annotation's anchors as a sequence of 16-bit codes in one property, and
 * brings an anchor's delta to a length free of the view scale. Both readers share one lookup, for
 * which an absent property and one of another type are the same, but they differ in what they then
 * answer. The conversion of a delta reads the mode from the anchor itself, not from the property.
 */
#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"

#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelIProperty.h"

namespace {

using Mode = QelDrwAnnotDeltaValueModesToolbox::Mode;

constexpr std::string_view kProperty = "DeltaValueModes";

const CORBAAnySequence* FindSequence(const QelIProperty& properties) {
  const CORBAAny* value = properties.GetProperty(kProperty);
  return value ? value->As<CORBAAnySequence>() : nullptr;
}

// An entry that is no 16-bit integer counts as WithoutViewScale.
Mode ToMode(const CORBAAny& entry) {
  const auto* code = entry.As<std::int16_t>();
  return code ? Mode{*code} : Mode::WithoutViewScale;
}

}  // namespace

bool QelDrwAnnotDeltaValueModesToolbox::IsDeltaValueModesPropDefine(
    const QelIProperty& properties) {
  return properties.GetProperty(kProperty) != nullptr;
}

std::optional<std::vector<Mode>> QelDrwAnnotDeltaValueModesToolbox::GetDeltaValueModesProp(
    const QelIProperty& properties) {
  const CORBAAnySequence* sequence = FindSequence(properties);
  if (!sequence) return std::nullopt;
  std::vector<Mode> modes(sequence->size());
  std::ranges::transform(*sequence, modes.begin(), ToMode);
  return modes;
}

Mode QelDrwAnnotDeltaValueModesToolbox::GetDeltaValueModesProp(const QelIProperty& properties,
                                                               int annotationVersion, int index) {
  const CORBAAnySequence* sequence = FindSequence(properties);
  if (!sequence) return DefaultMode(annotationVersion);
  // Index 1 reads element 0. With three entries, 0 and 4 both give WithoutViewScale, whatever the
  // version.
  if (index < 1 || index > std::ssize(*sequence)) return Mode::WithoutViewScale;
  return ToMode((*sequence)[static_cast<std::size_t>(index) - 1]);
}

void QelDrwAnnotDeltaValueModesToolbox::SetDeltaValueModesProp(QelIProperty& properties,
                                                               const std::vector<Mode>& modes) {
  CORBAAnySequence sequence;
  sequence.reserve(modes.size());
  for (const Mode mode : modes) sequence.emplace_back(static_cast<std::int16_t>(mode));
  QelIgnoreResult(properties.SetProperty(kProperty, CORBAAny(std::move(sequence))));
}

double QelDrwAnnotDeltaValueModesToolbox::GetDeltaWithoutViewScale(
    QelBaseUnknown* annotation, const QelAnnLeaderAnchor& anchor) {
  if (anchor.GetDeltaValueMode() != Mode::WithViewScale) return anchor.GetDelta();
  const QelIAnnEltInContext_var context = annotation;
  const double scale = context ? context->GetScale() : 1;
  // A delta of 10 at scale 2 gives 5; a scale of 0 or less leaves the delta undivided.
  return scale > 0 ? anchor.GetDelta() / scale : anchor.GetDelta();
}
