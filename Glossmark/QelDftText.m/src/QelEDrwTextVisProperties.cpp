/*
 * Spreads the graphic properties of a text over the places that hold them: the colour of the
 * characters goes through the text interfaces, the rest through the base under a sub-element.
 * Reading and writing first divert the fill of the frame, then branch on the sub-element asked
 * for. GetKindGeometry names that sub-element for a property, depending on whether a sub-string is
 * current.
 */
#include "QelEDrwTextVisProperties.h"

#include "GlossmarkSwitches.h"
#include "QelAnnPartProperties.h"
#include "QelDftKindDescription.h"
#include "QelDrwPackedColor.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"

namespace {

using Base = QelExtIVisProperties;
using Sub = QelVisSubElement;
using Type = QelVisPropertyType;

// The type is compared exactly: a request that combines colour with another property is not taken
// for the frame fill.
bool IsFrameFill(Type type, QelVisGeometry geometry) {
  return geometry == QelVisGeometry::Fill && (type == Type::Color || type == Type::Opacity);
}

/// Of the current sub-string, or of the whole text without one.
QelResult ReadSelectionColor(QelIDrwTextProperties& text, QelVisPropertiesValues& values) {
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  unsigned alpha = QelColor::kMaxComponent;
  const QelResult result = text.GetTextColor(red, green, blue, alpha);
  // The alpha read above is dropped. The colour goes out with alpha 0, as it does from UnifyColor
  // and GetStandardProperties.
  values.color = QelAnnPartProperties::ColorOf(red, green, blue).WithAlpha(0);
  return result;
}

QelResult WriteSelectionColor(QelIDrwTextProperties& text, const QelColor& color) {
  return text.SetTextColor(static_cast<unsigned>(color.red), static_cast<unsigned>(color.green),
                           static_cast<unsigned>(color.blue), QelColor::kMaxComponent);
}

/// None when the characters differ.
std::optional<QelColor> ReadCharacterColor(QelIDrwText& text) {
  int packed = 0;
  int uniform = 0;
  if (QelFailed(text.GetTextProperty(QelDrwTextProperty::Color, kWholeText.start, kWholeText.end,
                                     packed, uniform)) ||
      uniform == 0) {
    return std::nullopt;
  }
  QelColor color;
  DecodeRGB(packed, color.red, color.green, color.blue, color.alpha);
  return color;
}

// Leaders and a frame show the stored colour, so with either of them the colour of the characters
// cannot stand for the whole.
bool HasShapes(QelIDrwText& text) {
  const QelIDrwEltWithLeader_var owner = QelOwnLeaders(&text);
  if (owner && owner->GetNbLeader() > 0) return true;
  return FrameTypeOf(text) != QelDrwFrameType::None;
}

/// Makes the stored colour that of all that the text shows; false when there is no such colour.
bool UnifyColor(QelIDrwText& text, QelVisPropertiesValues& values) {
  // Takes the stored colour in `values` and may replace it. With red characters and black stored,
  // a text without frame and leaders gives red and true; with a frame it gives false, which
  // GetPropertiesAtt turns into kQelNotUniform.
  const std::optional<QelColor> characters = ReadCharacterColor(text);
  if (!characters) return false;
  // Opaque() keeps the stored alpha out of the comparison. Without a stored colour, black is
  // compared.
  if (*characters == values.color.value_or(kQelBlack).Opaque()) return true;
  if (HasShapes(text)) return false;
  values.color = characters->WithAlpha(0);
  return true;
}

}  // namespace

QelResult QelEDrwTextVisProperties::GetPropertiesAtt(QelVisPropertiesValues& values, Type type,
                                                     QelVisGeometry geometry, Sub sub) {
  if (IsFrameFill(type, geometry))
    return Base::GetPropertiesAtt(values, type, geometry, Sub::FrameFill);
  // Apart from the fill, only the frame lines are read under their own name; Texts and Shapes fall
  // back to the whole.
  const QelResult stored =
      Base::GetPropertiesAtt(values, type, geometry, sub == Sub::FrameLines ? sub : Sub::Whole);
  if (!QelIncludes(type, Type::Color)) return stored;

  if (sub == Sub::Texts) {
    // The answer for the characters replaces the stored one, including its result code.
    if (const QelIDrwTextProperties_var text = this) return ReadSelectionColor(*text, values);
  } else if (sub == Sub::Whole) {
    if (const QelIDrwText_var text = this; text && !UnifyColor(*text, values))
      return kQelNotUniform;
  }
  return stored;
}

QelResult QelEDrwTextVisProperties::SetPropertiesAtt(const QelVisPropertiesValues& values,
                                                     Type type, QelVisGeometry geometry, Sub sub) {
  if (IsFrameFill(type, geometry))
    return Base::SetPropertiesAtt(values, type, geometry, Sub::FrameFill);
  // Both are needed: the type can ask for a colour that the values do not hold.
  const bool recolors = QelIncludes(type, Type::Color) && values.color;
  if (sub == Sub::Texts) {
    const QelIDrwTextProperties_var text = this;
    // Characters take nothing but a colour here. Any other property is accepted without effect.
    return recolors && text ? WriteSelectionColor(*text, *values.color) : kQelOk;
  }
  if (sub == Sub::Whole && recolors) {
    if (const QelIDrwText_var text = this) {
      // The characters are written before the stored properties, so a failure here leaves those as
      // they were.
      QEL_TRY(text->SetTextProperty(QelDrwTextProperty::Color, kWholeText.start, kWholeText.end,
                                    PackedColorOf(*values.color)));
    }
  }

  const QelIDrwPrivateText_var privateText = this;
  QEL_REQUIRE_HANDLE(privateText);
  if (sub == Sub::FrameLines) return Base::SetPropertiesAtt(values, type, geometry, sub);
  if (sub != Sub::Whole && sub != Sub::Shapes) return kQelOk;
  int version = 0;
  QEL_TRY(privateText->GetVersion(version));
  // The whole takes the frame lines with it. Shapes do so only for a version without separate
  // colours; otherwise the lines keep what they have.
  if (sub == Sub::Whole || !HasSeparateColors(version)) {
    QEL_TRY(Base::SetPropertiesAtt(values, type, geometry, Sub::FrameLines));
  }
  return Base::SetPropertiesAtt(values, type, geometry, Sub::Whole);
}

QelResult QelEDrwTextVisProperties::GetStandardProperties(QelVisPropertiesValues& values, Type type,
                                                          QelVisGeometry geometry) {
  // Those that the base gives lines are all replaced below.
  if (geometry == QelVisGeometry::Fill || geometry == QelVisGeometry::General) {
    QEL_TRY(Base::GetStandardProperties(values, type, geometry));
  }
  const QelColor color = IsFrameFill(type, geometry) ? kQelWhite : kQelBlack;
  if (QelIncludes(type, Type::Color)) values.color = color.WithAlpha(0);
  if (QelIncludes(type, Type::LineType)) values.lineType = kQelSolidLine;
  if (QelIncludes(type, Type::Width)) values.width = kQelThinLine;
  return kQelStandardValue;
}

QelResult QelEDrwTextVisProperties::GetKindGeometry(Type type, QelVisGeometry& geometry, Sub& sub) {
  const QelResult result = Base::GetKindGeometry(type, geometry, sub);
  if (type == Type::Opacity) sub = Sub::FrameFill;

  const QelIDrwSubString_var selection = this;
  int start = 0;
  int end = 0;
  // A current sub-string overrides the frame fill chosen above. An opacity asked with Fill
  // geometry still reaches the frame, because IsFrameFill is tested before the sub-element.
  if (selection &&
      QelSucceeded(selection->GetSubString(start, end, QelDrwSubStringMode::Positions))) {
    sub = Sub::Texts;
  }
  return result;
}

QelResult QelEDrwTextVisProperties::IsGeometrySupported(QelVisGeometry geometry) {
  // Rests on the order of the enumerators: whatever comes up to Lines is supported, except Edges.
  return QelOkIf(geometry <= QelVisGeometry::Lines && geometry != QelVisGeometry::Edges);
}

QEL_BIND_BOA("DrwText", QelIVisProperties, QelEDrwTextVisProperties);
