/*
 * Carries settings between a drafting style and a text annotation, in both directions. ApplyStyle
 * reads the style and sets the annotation, and UpdateStyle reads the annotation and writes the
 * style. For text, orientation and leaders, both first ask the object itself for the interface and
 * skip the part when it has none. The word tables translate between the words in the style and the
 * enumerators, and one table serves both directions. Applying asks the kind through GetStylePath
 * where some settings lie, while updating writes to fixed groups. Single results go through
 * EachValueAlone, so one refused value does not end the run.
 */
#include "QelDftTextElementWithStyleBase.h"

#include "QelDftStyleChoice.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Styler = QelDftTextElementWithStyleBase;
using Properties = QelIDrwTextProperties;

constexpr std::string_view kGraphic = "Graphic";
constexpr std::string_view kFont = "Font";
constexpr std::string_view kText = "Text";
constexpr std::string_view kLeader = "Leader";

constexpr WordCode<QelDrwJustification> kJustifications[] = {
    {"Left", QelDrwJustification::Left},
    {"Center", QelDrwJustification::Center},
    {"Right", QelDrwJustification::Right}};

// The two sides name a flip differently, so the pairs cannot be matched by name: "Flip X" is
// upside down and "Flip Y" is left to right.
constexpr WordCode<QelDrwMirroringDefinition> kMirrorings[] = {
    {"Auto flip", QelDrwMirroringDefinition::AutoFlip},
    {"No flip", QelDrwMirroringDefinition::None},
    {"Flip X", QelDrwMirroringDefinition::UpsideDown},
    {"Flip Y", QelDrwMirroringDefinition::LeftToRight},
    {"Flip XY", QelDrwMirroringDefinition::Both}};

// The order of rows matters in this table and the next two: ApplyDisplayStyle takes the first row
// as the default for a kind that has no path for the setting.
constexpr WordCode<QelDrwUnitDisplayMode> kUnitDisplays[] = {{"Yes", QelDrwUnitDisplayMode::Shown},
                                                             {"No", QelDrwUnitDisplayMode::Hidden}};

constexpr WordCode<int> kScaleModes[] = {{"No", 0}, {"Yes", 1}};

constexpr WordCode<QelDftTextBoxDisplay> kDisplays[] = {
    {"Show value", QelDftTextBoxDisplay::Value},
    {"Show box", QelDftTextBoxDisplay::Box},
    {"Hide value", QelDftTextBoxDisplay::Hidden}};

// The names here are fixed under "Text", so a kind cannot move them through GetStylePath.
void ApplyParagraphStyle(const QelIDftStyle& style, Properties& properties) {
  EachValueAlone(properties.SetLineSpacingMode(
      ReadChoice(style, {kText, "LineSpacingMode"}, kQelLineSpacingModeWords)));
  EachValueAlone(properties.SetLineSpacing(style.GetReal({kText, "LineSpacing"}).value_or(0.0)));
  EachValueAlone(
      properties.SetJustification(ReadChoice(style, {kText, "Justification"}, kJustifications)));
  // One number in the style holds both the wrapping mode and the width. A value of 40 gives Fixed
  // with 40; a missing value, 0 or -5 gives None with 0.
  if (const double width = style.GetReal({kText, "WordWrap"}).value_or(0.0); width > 0) {
    EachValueAlone(properties.SetWrappingWidth(QelDrwWrappingMode::Fixed, width));
  } else {
    EachValueAlone(properties.SetWrappingWidth(QelDrwWrappingMode::None, 0.0));
  }
  EachValueAlone(properties.SetMirroring(ReadChoice(style, {kText, "Mirroring"}, kMirrorings)));
}

void UpdateParagraphStyle(QelIDftStyle& style, Properties& properties) {
  UpdateChoice(style, {kText, "LineSpacingMode"}, kQelLineSpacingModeWords, properties,
               &Properties::GetLineSpacingMode);
  style.SetReal({kText, "LineSpacing"}, PropertyOr(properties, &Properties::GetLineSpacing, 0.0));
  UpdateChoice(style, {kText, "Justification"}, kJustifications, properties,
               &Properties::GetJustification);
  // IsWrapped delivers a mode and not a truth value, hence the comparison. A text that cannot tell
  // its mode counts as not wrapped.
  const bool wraps = PropertyOr(properties, &Properties::IsWrapped, QelDrwWrappingMode::None) !=
                     QelDrwWrappingMode::None;
  // An unwrapped text writes 0 even if it still holds a width, because ApplyParagraphStyle would
  // read a positive number back as fixed wrapping.
  style.SetReal({kText, "WordWrap"},
                wraps ? PropertyOr(properties, &Properties::GetWrappingWidth, 0.0) : 0.0);
  UpdateChoice(style, {kText, "Mirroring"}, kMirrorings, properties, &Properties::GetMirroring);
}

void UpdateDisplayStyle(QelIDftStyle& style, Properties& properties) {
  UpdateChoice(style, {kText, "DisplayUnit"}, kUnitDisplays, properties,
               &Properties::GetUnitDisplayMode);
  UpdateChoice(style, {kText, "ApplyScale"}, kScaleModes, properties, &Properties::GetScaleMode);
  UpdateChoice(style, {kText, "Display"}, kDisplays, properties, &Properties::GetTextBoxDisplay);
}

}  // namespace

// Searches the table from its start, so the first of two equal names wins. On failure `path` keeps
// the value it came with.
QelResult Styler::FindStylePath(std::span<const StylePath> paths, std::string_view name,
                                std::string_view& path) {
  const auto found = std::ranges::find(paths, name, &StylePath::name);
  if (found == paths.end()) return kQelFail;
  path = found->path;
  return kQelOk;
}

// The result is a view and not a copy, so the characters that GetStylePath points to must outlive
// the call; a table of literals meets this, a local string would not.
std::optional<std::string_view> Styler::PathOf(std::string_view name) {
  std::string_view path;
  return QelSucceeded(GetStylePath(name, path)) ? std::optional(path) : std::nullopt;
}

QelResult Styler::ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) {
  if (!style) return kQelFail;
  // Converting `this` asks the object for the interface; the handle is empty, and the block
  // skipped, when the object does not have it.
  if (const QelIVisProperties_var graphic = this) {
    // The same "Graphic" group goes to the shapes and to the frame lines, with one call for each
    // sub-element.
    EachValueAlone(SetGraphicProperties(*style, kGraphic, *graphic, QelVisSubElement::Shapes));
    EachValueAlone(SetGraphicProperties(*style, kGraphic, *graphic, QelVisSubElement::FrameLines));
  }
  if (const QelIDrwTextProperties_var properties = this)
    ApplyTextStyle(*style, *properties, mode, context);
  if (const QelIDrwAnnotationComponent_var component = this) {
    if (const auto path = PathOf("OrientationAndAngle"))
      EachValueAlone(ApplyOrientationStyle(*style, *path, *component, mode, context));
  }
  // Both conditions are needed: the object must have leaders to style, and the kind must want the
  // style's group to reach them.
  if (const QelIDftElementWithLeader_var element = this; element && StylesLeaders()) {
    EachValueAlone(ApplyLeaderStyle(*style, kLeader, *element, mode, context));
  }
  // The hook runs last, when the annotation already has its new values. A kind that does not
  // override it answers kQelOk.
  return AfterApplyStyle(*style, context);
}

void Styler::ApplyTextStyle(const QelIDftStyle& style, Properties& properties, DftApplyMode mode,
                            DftApplyContext context) {
  EachValueAlone(SetFontProperties(style, kFont, properties));
  EachValueAlone(ApplyFrameStyle(style, kText, properties, mode, context));
  if (const auto path = PathOf("AnchorPoint"))
    EachValueAlone(ApplyAnchorPointStyle(style, *path, properties, mode, context));
  ApplyParagraphStyle(style, properties);
  // The kind's own values come before the display values, so a unit display, scale mode or box
  // display that this hook sets is set again by the next step.
  EachValueAlone(ApplyExtraStyle(style, kText, properties, mode, context));
  ApplyDisplayStyle(style, properties);
  if (const auto path = PathOf("Blanking"))
    EachValueAlone(ApplyBlankingStyle(style, *path, properties, mode, context));
}

// Sets its three values in every case, unlike the anchor point and the blanking, which are left
// alone when the kind has no path for them.
void Styler::ApplyDisplayStyle(const QelIDftStyle& style, Properties& properties) {
  const auto choice = [&](std::string_view name, const auto& choices) {
    const std::optional<std::string_view> path = PathOf(name);
    // Without a path for "ApplyScale", for instance, the first row of kScaleModes gives 0, the
    // code of "No".
    return path ? ReadChoice(style, *path, choices) : choices[0].code;
  };
  EachValueAlone(properties.SetUnitDisplayMode(choice("DisplayUnit", kUnitDisplays)));
  EachValueAlone(properties.SetScaleMode(choice("ApplyScale", kScaleModes)));
  EachValueAlone(properties.SetTextBoxDisplay(choice("Display", kDisplays)));
}

// Succeeds for any style that is not null, even when single values could not be read or written.
QelResult Styler::UpdateStyle(QelIDftStyle* style) {
  if (!style) return kQelFail;
  EachValueAlone(UpdateGraphicStyle(*style, kGraphic));
  if (const QelIDrwTextProperties_var properties = this) UpdateTextStyle(*style, *properties);
  if (const QelIDrwAnnotationComponent_var component = this)
    EachValueAlone(UpdateOrientationStyle(*style, kText, *component));
  // This is the same test as in ApplyStyle, so a kind that does not take the "Leader" group from a
  // style does not write it either.
  if (const QelIDftElementWithLeader_var element = this; element && StylesLeaders()) {
    EachValueAlone(UpdateLeaderStyle(*style, kLeader, *element));
  }
  return kQelOk;
}

// Follows the order of ApplyTextStyle, but asks for no paths and therefore skips no step.
void Styler::UpdateTextStyle(QelIDftStyle& style, Properties& properties) {
  EachValueAlone(UpdateFontProperties(style, kFont, properties));
  EachValueAlone(UpdateFrameStyle(style, kText, properties));
  EachValueAlone(UpdateAnchorPointStyle(style, kText, properties));
  UpdateParagraphStyle(style, properties);
  EachValueAlone(UpdateExtraStyle(style, kText, properties));
  UpdateDisplayStyle(style, properties);
  EachValueAlone(UpdateBlankingStyle(style, kText, properties));
}
