/*
 * Splits the text properties over two stores: colours, widths and line types go to the graphic
 * properties of the annotation itself, character properties to the texts that a derived kind
 * supplies. The graphic calls name a sub-element and pass through ReadColor, WriteColor, ReadLine
 * or WriteLine, which meet in ReadValues and WriteValues. The character calls wrap a member
 * pointer in a function object and hand it to the virtual ReadCharacters or WriteCharacters. The
 * class keeps no state of its own, so a property is asked of the annotation or its texts anew.
 */
#include "QelDftRangesTextProperties.h"

#include "GlossmarkLimits.h"

#include "platform/fonts/QelFont.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

constexpr QelVisGeometry kGeometry = QelVisGeometry::Lines;
constexpr unsigned kOpaque = 255;

}  // namespace

QelResult QelDftRangesTextProperties::GetFrameColor(unsigned& red, unsigned& green, unsigned& blue,
                                                    unsigned& alpha) {
  return ReadColor(Sub::FrameLines, red, green, blue, alpha);
}
QelResult QelDftRangesTextProperties::SetFrameColor(unsigned red, unsigned green, unsigned blue,
                                                    unsigned) {
  // The alpha is dropped: WriteColor gets no opacity, so that field of the written values stays
  // empty.
  return WriteColor(Sub::FrameLines, red, green, blue);
}
QelResult QelDftRangesTextProperties::GetFrameThickness(unsigned& thickness) {
  return ReadLine(Sub::FrameLines, &QelVisPropertiesValues::width, thickness);
}
QelResult QelDftRangesTextProperties::SetFrameThickness(unsigned thickness) {
  return WriteLine(Sub::FrameLines, &QelVisPropertiesValues::width, thickness);
}
QelResult QelDftRangesTextProperties::GetFrameLineType(unsigned& lineType) {
  return ReadLine(Sub::FrameLines, &QelVisPropertiesValues::lineType, lineType);
}
QelResult QelDftRangesTextProperties::SetFrameLineType(unsigned lineType) {
  return WriteLine(Sub::FrameLines, &QelVisPropertiesValues::lineType, lineType);
}
QelResult QelDftRangesTextProperties::GetShapesColor(unsigned& red, unsigned& green, unsigned& blue,
                                                     unsigned& alpha) {
  return ReadColor(Sub::Shapes, red, green, blue, alpha);
}
QelResult QelDftRangesTextProperties::SetShapesColor(unsigned red, unsigned green, unsigned blue,
                                                     unsigned) {
  return WriteColor(Sub::Shapes, red, green, blue);
}
QelResult QelDftRangesTextProperties::GetShapesThickness(unsigned& thickness) {
  return ReadLine(Sub::Shapes, &QelVisPropertiesValues::width, thickness);
}
QelResult QelDftRangesTextProperties::SetShapesThickness(unsigned thickness) {
  return WriteLine(Sub::Shapes, &QelVisPropertiesValues::width, thickness);
}
QelResult QelDftRangesTextProperties::GetShapesLineType(unsigned& lineType) {
  return ReadLine(Sub::Shapes, &QelVisPropertiesValues::lineType, lineType);
}
QelResult QelDftRangesTextProperties::SetShapesLineType(unsigned lineType) {
  return WriteLine(Sub::Shapes, &QelVisPropertiesValues::lineType, lineType);
}

namespace {

using Properties = QelIDftTextProperties;
using CharacterCall = std::function<QelResult(Properties&)>;

// Holds the caller's variable by reference, so ReadCharacters must run the call before it returns
// and not keep it for later.
template <class Value>
CharacterCall Getting(QelResult (Properties::*get)(Value*), Value& value) {
  return [get, &value](Properties& text) { return (text.*get)(&value); };
}

// Holds the value by copy, so one call can be run on several texts in turn.
template <class Value>
CharacterCall Setting(QelResult (Properties::*set)(Value), Value value) {
  return [set, value](Properties& text) { return (text.*set)(value); };
}

}  // namespace

QelResult QelDftRangesTextProperties::GetFontSize(double& size) {
  QEL_TRY(QelLiving(this));
  return ReadCharacters(Getting(&Properties::GetFontSize, size));
}
QelResult QelDftRangesTextProperties::SetFontSize(double size) {
  QEL_TRY(QelLiving(this));
  if (!IsAdmissibleTextSize(size) || size < DftMinFontSize) return kQelInvalidArg;
  return WriteCharacters(Setting(&Properties::SetFontSize, size));
}
QelResult QelDftRangesTextProperties::GetBold(QelBoolean& on) {
  QEL_TRY(QelLiving(this));
  return ReadCharacters(Getting(&Properties::GetBold, on));
}
QelResult QelDftRangesTextProperties::SetBold(QelBoolean on) {
  QEL_TRY(QelLiving(this));
  return WriteCharacters(Setting(&Properties::SetBold, on));
}
QelResult QelDftRangesTextProperties::GetItalic(QelBoolean& on) {
  QEL_TRY(QelLiving(this));
  return ReadCharacters(Getting(&Properties::GetItalic, on));
}
QelResult QelDftRangesTextProperties::SetItalic(QelBoolean on) {
  QEL_TRY(QelLiving(this));
  return WriteCharacters(Setting(&Properties::SetItalic, on));
}
QelResult QelDftRangesTextProperties::GetFontRatio(double& ratio) {
  QEL_TRY(QelLiving(this));
  return ReadCharacters(Getting(&Properties::GetFontRatio, ratio));
}
QelResult QelDftRangesTextProperties::SetFontRatio(double ratio) {
  QEL_TRY(QelLiving(this));
  if (!IsAdmissibleTextSize(ratio)) return kQelInvalidArg;
  return WriteCharacters(Setting(&Properties::SetFontRatio, ratio));
}
QelResult QelDftRangesTextProperties::GetCharacterSpacing(double& spacing) {
  QEL_TRY(QelLiving(this));
  return ReadCharacters(Getting(&Properties::GetCharacterSpacing, spacing));
}
QelResult QelDftRangesTextProperties::SetCharacterSpacing(double spacing) {
  QEL_TRY(QelLiving(this));
  if (!IsAdmissibleTextSpacing(spacing)) return kQelInvalidArg;
  return WriteCharacters(Setting(&Properties::SetCharacterSpacing, spacing));
}

// The call is not run, so the getter's output keeps what the caller had in it.
QelResult QelDftRangesTextProperties::ReadCharacters(const CharacterCall&) {
  return kQelNotImplemented;
}
QelResult QelDftRangesTextProperties::WriteCharacters(const CharacterCall&) {
  return kQelNotImplemented;
}

// A null range and one that refuses its properties both give null, so ReadFirst and WriteAll have
// one thing to test.
QelIDftTextProperties_var QelDftRangesTextProperties::PropertiesOf(
    const QelIDftTextRange_var& range) {
  QelIDftTextProperties_var properties;
  if (range && QelSucceeded(range->GetTextProperties(properties.Out()))) return properties;
  return nullptr;
}

QelResult QelDftRangesTextProperties::ReadValues(Sub sub, QelVisPropertyType type,
                                                 QelVisPropertiesValues& values) {
  QEL_TRY(QelLiving(this));
  const QelIVisProperties_var graphics = this;
  QEL_REQUIRE_HANDLE(graphics);
  return graphics->GetPropertiesAtt(values, type, kGeometry, sub);
}

QelResult QelDftRangesTextProperties::WriteValues(Sub sub, QelVisPropertyType type,
                                                  const QelVisPropertiesValues& values) {
  QEL_TRY(QelLiving(this));
  const QelIVisProperties_var graphics = this;
  QEL_REQUIRE_HANDLE(graphics);
  return graphics->SetPropertiesAtt(values, type, kGeometry, sub);
}

// A read that succeeds without a colour in it gives black; a failed one leaves all four outputs
// untouched.
QelResult QelDftRangesTextProperties::ReadColor(Sub sub, unsigned& red, unsigned& green,
                                                unsigned& blue, unsigned& alpha) {
  QEL_TRY(QelLiving(this));
  QelVisPropertiesValues values;
  const QelResult result = ReadValues(sub, QelVisPropertyType::Color, values);
  if (QelFailed(result)) return result;
  const QelColor color = values.color.value_or(kQelBlack);
  red = static_cast<unsigned>(color.red);
  green = static_cast<unsigned>(color.green);
  blue = static_cast<unsigned>(color.blue);
  // An opacity written through WriteColor is not read back here.
  alpha = kOpaque;
  return result;
}

QelResult QelDftRangesTextProperties::WriteColor(Sub sub, unsigned red, unsigned green,
                                                 unsigned blue, std::optional<int> opacity) {
  // The components are checked while they are still unsigned: after the casts below, 4294967295
  // would be -1.
  if (!IsAdmissibleColor(red, green, blue)) return kQelInvalidArg;
  QEL_TRY(QelLiving(this));
  const QelColor color{static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
  return WriteValues(sub, QelVisPropertyType::Color, {.color = color, .opacity = opacity});
}

namespace {

// Derives the property type from the member pointer, so the two cannot disagree in a call.
// Whatever is not `width` counts as the line type; a third line field would need its own case
// here.
QelVisPropertyType TypeOf(std::optional<int> QelVisPropertiesValues::*field) {
  return field == &QelVisPropertiesValues::width ? QelVisPropertyType::Width
                                                 : QelVisPropertyType::LineType;
}

}  // namespace

// Frame lines never miss quietly: without graphic properties they go on to the handle check in
// ReadValues or WriteValues.
bool QelDftRangesTextProperties::MissesQuietly(Sub sub) {
  return sub == Sub::Shapes && QuietShapeLines() && !QelAnswers<QelIVisProperties>(this);
}

QelResult QelDftRangesTextProperties::ReadLine(Sub sub, LineField field, unsigned& value) {
  QEL_TRY(QelLiving(this));
  if (MissesQuietly(sub)) return kQelFail;
  QelVisPropertiesValues values;
  const QelResult result = ReadValues(sub, TypeOf(field), values);
  // A read can succeed with the field empty. Then `value` stays as the caller passed it and the
  // result is still a success, where ReadColor would put in a default.
  if (QelSucceeded(result) && (values.*field)) value = static_cast<unsigned>(*(values.*field));
  return result;
}

// Fills the one field that `field` points to and leaves the other values empty. A shapes thickness
// of 3 goes out as `width` 3, with the type Width and the sub-element Shapes.
QelResult QelDftRangesTextProperties::WriteLine(Sub sub, LineField field, unsigned value) {
  QEL_TRY(QelLiving(this));
  if (MissesQuietly(sub)) return kQelFail;
  QelVisPropertiesValues values;
  values.*field = static_cast<int>(value);
  return WriteValues(sub, TypeOf(field), values);
}
