/*
 * Gives access to the colour, width and line type of one part, addressed by a fixed geometry and
 * part, through the properties interface. A null interface is the refused state, and the
 * operations then answer `refusal_`. Writes go through `Set`, the two numeric reads through
 * `GetNumber`; the property type says which optional field of the values counts.
 */
#include "QelAnnPartProperties.h"

#include "GlossmarkLimits.h"

using Type = QelVisPropertyType;

QelAnnPartProperties QelAnnPartProperties::OnlyIf(bool available) const {
  // Dropping the interface is enough to refuse, since the operations test it and nothing else.
  return {available ? properties_ : nullptr, geometry_, part_, refusal_};
}

QelColor QelAnnPartProperties::ColorOf(unsigned red, unsigned green, unsigned blue) {
  return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
}

QelResult QelAnnPartProperties::GetColor(unsigned& red, unsigned& green, unsigned& blue,
                                         unsigned& alpha) const {
  if (!properties_) return refusal_;
  QelVisPropertiesValues values;
  const QelResult result = properties_->GetPropertiesAtt(values, Type::Color, geometry_, part_);
  // A read that gives no colour yields black, and the read's own result is returned with it.
  const QelColor color = values.color.value_or(kQelBlack);
  red = static_cast<unsigned>(color.red);
  green = static_cast<unsigned>(color.green);
  blue = static_cast<unsigned>(color.blue);
  alpha = QelColor::kMaxComponent;
  return result;
}

QelResult QelAnnPartProperties::SetColor(unsigned red, unsigned green, unsigned blue) const {
  // Checked before the interface is, so a bad colour is `kQelInvalidArg` even for a part that is
  // not available.
  if (!IsAdmissibleColor(red, green, blue)) return kQelInvalidArg;
  return Set(Type::Color, {.color = ColorOf(red, green, blue)});
}

QelResult QelAnnPartProperties::GetThickness(unsigned& thickness) const {
  return GetNumber(Type::Width, &QelVisPropertiesValues::width, thickness);
}

QelResult QelAnnPartProperties::SetThickness(unsigned thickness) const {
  return Set(Type::Width, {.width = static_cast<int>(thickness)});
}

QelResult QelAnnPartProperties::GetLineType(unsigned& lineType) const {
  return GetNumber(Type::LineType, &QelVisPropertiesValues::lineType, lineType);
}

QelResult QelAnnPartProperties::SetLineType(unsigned lineType) const {
  return Set(Type::LineType, {.lineType = static_cast<int>(lineType)});
}

QelResult QelAnnPartProperties::Set(Type type, const QelVisPropertiesValues& values) const {
  return properties_ ? properties_->SetPropertiesAtt(values, type, geometry_, part_) : refusal_;
}

QelResult QelAnnPartProperties::GetNumber(Type type,
                                          std::optional<int> QelVisPropertiesValues::*field,
                                          unsigned& number) const {
  QelVisPropertiesValues values;
  // Unlike `GetColor`, a failed read answers `refusal_` and not the interface's own code; `number`
  // stays untouched.
  if (!properties_ || QelFailed(properties_->GetPropertiesAtt(values, type, geometry_, part_)))
    return refusal_;
  // A read can succeed and still leave the field empty, which must not be dereferenced.
  if (!(values.*field)) return kQelFail;
  number = static_cast<unsigned>(*(values.*field));
  return kQelOk;
}
