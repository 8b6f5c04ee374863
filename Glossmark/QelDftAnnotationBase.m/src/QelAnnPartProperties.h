#pragma once

#include "Glossmark.h"

#include "platform/visu/QelIVisProperties.h"

/// The graphic properties of one part of an annotation, such as the lines of its frame, in the form
/// in which the text properties hand them out.
class GLOSSMARK_API QelAnnPartProperties {
 public:
  /// Without `properties`, every operation answers `refusal`.
  QelAnnPartProperties(QelIVisProperties_var properties, QelVisGeometry geometry,
                       QelVisSubElement part, QelResult refusal)
      : properties_(std::move(properties)), geometry_(geometry), part_(part), refusal_(refusal) {}

  /// The same part, which refuses everything unless it is `available`.
  QelAnnPartProperties OnlyIf(bool available) const;
  bool IsAvailable() const { return static_cast<bool>(properties_); }

  /// The colour is always opaque.
  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) const;
  QelResult SetColor(unsigned red, unsigned green, unsigned blue) const;
  QelResult GetThickness(unsigned& thickness) const;
  QelResult SetThickness(unsigned thickness) const;
  QelResult GetLineType(unsigned& lineType) const;
  QelResult SetLineType(unsigned lineType) const;
  QelResult Set(QelVisPropertyType type, const QelVisPropertiesValues& values) const;

  static QelColor ColorOf(unsigned red, unsigned green, unsigned blue);

 private:
  QelResult GetNumber(QelVisPropertyType type, std::optional<int> QelVisPropertiesValues::*field,
                      unsigned& number) const;

  QelIVisProperties_var properties_;
  QelVisGeometry geometry_;
  QelVisSubElement part_;
  QelResult refusal_;
};
