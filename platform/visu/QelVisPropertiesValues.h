#pragma once

#include <optional>

#include "platform/system/QelExport.h"
#include "platform/visu/QelGraphicAttributeSet.h"

enum class QelVisPropertyType : int {
  Color = 0,
  Opacity = 1,
  LineType = 3,
  Width = 4,
  Layer = 6,
  Show = 7,
  Pick = 8,
  All = 11,
};

/// Whether `type` is `wanted` or stands for all properties.
constexpr bool QelIncludes(QelVisPropertyType type, QelVisPropertyType wanted) {
  return type == wanted || type == QelVisPropertyType::All;
}

enum class QelVisGeometry : int { General = 0, Fill = 1, Edges = 2, Lines = 3 };

enum class QelVisSubElement : int {
  Whole = 0,
  Texts = 1,
  Shapes = 2,
  FrameFill = 3,
  FrameLines = 4,
};

/// Graphic properties, of which any may be unset: `QelVisPropertiesValues{.color = kQelBlack}`.
struct QEL_API QelVisPropertiesValues {
  /// Its alpha plays no part.
  std::optional<QelColor> color{};
  /// Of a fill, from 0 (clear) to 255.
  std::optional<int> opacity{};
  std::optional<int> lineType{};
  std::optional<int> width{};
  std::optional<int> layer{};
  std::optional<bool> shown{};
  std::optional<bool> pickable{};

  /// The types that name one property each, which `All` stands for.
  static constexpr QelVisPropertyType kSingleTypes[] = {
      QelVisPropertyType::Color, QelVisPropertyType::Opacity, QelVisPropertyType::LineType,
      QelVisPropertyType::Width, QelVisPropertyType::Layer,   QelVisPropertyType::Show,
      QelVisPropertyType::Pick};

  /// Answers what `visit` answers for the member that holds the property `type` names, or false
  /// when it names no single property.
  template <class Visit>
  static bool ForMember(QelVisPropertyType type, Visit&& visit) {
    using enum QelVisPropertyType;
    switch (type) {
      case Color:
        return visit(&QelVisPropertiesValues::color);
      case Opacity:
        return visit(&QelVisPropertiesValues::opacity);
      case LineType:
        return visit(&QelVisPropertiesValues::lineType);
      case Width:
        return visit(&QelVisPropertiesValues::width);
      case Layer:
        return visit(&QelVisPropertiesValues::layer);
      case Show:
        return visit(&QelVisPropertiesValues::shown);
      case Pick:
        return visit(&QelVisPropertiesValues::pickable);
      case All:
        return false;
    }
    return false;
  }

  /// Takes the values of that type which `other` holds, and tells whether there was one.
  bool Merge(const QelVisPropertiesValues& other,
             QelVisPropertyType type = QelVisPropertyType::All);

  /// Sets the colour (keeping the alpha), line type and thickness that are held and of that type.
  void ApplyToLine(QelGraphicAttributeSet& attributes,
                   QelVisPropertyType type = QelVisPropertyType::All) const;
  /// Sets the colour and, as its alpha, the opacity.
  void ApplyToFill(QelGraphicAttributeSet& attributes,
                   QelVisPropertyType type = QelVisPropertyType::All) const;

  friend bool operator==(const QelVisPropertiesValues&, const QelVisPropertiesValues&) = default;
};
