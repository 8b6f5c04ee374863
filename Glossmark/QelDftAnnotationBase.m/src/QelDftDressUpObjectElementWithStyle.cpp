/*
 * Carries style values to an annotation and back. The Apply methods read a style by prefix and
 * name and set the annotation; the Update methods read the annotation and write the same keys. The
 * word tables at the top serve both directions, so a word and its code must stay paired. The
 * methods that group several steps hand each answer to EachValueAlone and go on, so one value that
 * cannot be set does not keep the others back. Where a style is silent, some defaults come from
 * the description of the kind.
 */
#include "QelDftDressUpObjectElementWithStyle.h"

#include <array>

#include "QelDftKindDescription.h"
#include "QelDftStyleChoice.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextServices.h"

#include "platform/annotation/QelAnnStyleToolbox.h"
#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelSymbolType.h"

namespace {

using Styler = QelDftDressUpObjectElementWithStyle;
using Properties = QelIDrwTextProperties;
using Blanking = QelDrwBlankingCode;

// The points run down each column, left, centre, right, from 1 to 9. They are offsets: the stored
// anchor code is the code of an anchor line plus one of these.
constexpr WordCode<int> kAnchorPoints[] = {
    {"Top left", 1},   {"Middle left", 2},   {"Bottom left", 3},
    {"Top center", 4}, {"Middle center", 5}, {"Bottom center", 6},
    {"Top right", 7},  {"Middle right", 8},  {"Bottom right", 9}};

// The rows must stand in ascending order of their codes, because AnchorLineOf keeps the last one
// that lies below.
constexpr WordCode<QelDrwAnchorType> kAnchorLines[] = {
    {"Top or bottom", QelDrwAnchorType::Text},
    {"Cap or base", QelDrwAnchorType::CapAndBaseline},
    {"Global", QelDrwAnchorType::WithFrame},
    {"Symbol", QelDrwAnchorType::Symbol}};

// Used in both directions: for a style without a usable word and for an annotation whose blanking
// cannot be read.
constexpr Blanking kDefaultBlanking = Blanking::Background;
constexpr WordCode<Blanking> kBlankings[] = {{"No", Blanking::None},
                                             {"AreaFill", Blanking::Background},
                                             {"AreaFillandGeometry", Blanking::OverGeometry}};
// The words for standards of a lower level, which have none for OverGeometry. "Yes" has no row in
// the table above, but applying a style then falls back to Background, the code that it stands for
// here.
constexpr WordCode<Blanking> kEarlyBlankings[] = {{"No", Blanking::None},
                                                  {"Yes", Blanking::Background}};
// A standard of level 99 still gets the early words, one of level 100 the three modes.
constexpr int kFirstLevelWithBlankingModes = 100;

constexpr WordCode<DftOrientationReference> kOrientationReferences[] = {
    {"Sheet", DftOrientationReference::Sheet},
    {"View or 2D component", DftOrientationReference::View}};

constexpr WordCode<bool> kStandardBehaviors[] = {{"Yes", true}, {"No", false}};

/// The highest line that lies below the code.
QelDrwAnchorType AnchorLineOf(int code) {
  QelDrwAnchorType line = QelDrwAnchorType::Text;
  for (const auto& row : kAnchorLines) {
    // The comparison is strict because points start at 1: a code equal to that of a line is not
    // yet on it. A code below every row stays with Text.
    if (code > static_cast<int>(row.code)) line = row.code;
  }
  return line;
}

// A template because the leaders of the two interfaces are of different types with the same two
// setters. A number without a leader is passed over.
template <class Leader>
void StyleLeader(const Leader& leader, int anchor, QelSymbolType symbol) {
  if (!leader) return;
  leader->SetAnchorPoint(anchor);
  leader->SetSymbolType(symbol);
}

// Leaders are numbered from 1. Both interfaces are tried, since an element may answer either of
// them, and the same count serves for both.
void StyleLeaders(QelIDftElementWithLeader& element, int count, int anchor, QelSymbolType symbol) {
  if (const QelIDrwEltWithLeader_var carrier = &element) {
    for (int i = 1; i <= count; ++i) StyleLeader(carrier->GetLeader(i), anchor, symbol);
  }
  if (const QelIAnnEltWith3DLeader_var carrier = &element) {
    for (int i = 1; i <= count; ++i) StyleLeader(carrier->Get3DLeader(i), anchor, symbol);
  }
}

}  // namespace

// The list has one entry, the type that GetStyleType gives. Both outputs are cleared first, so
// that after a later failure the caller finds null and 0 instead of old values.
QelResult Styler::GetStyleTypes(wchar_t*** types, int* count) {
  if (!types || !count) return kQelFail;
  *types = nullptr;
  *count = 0;
  QelUnicodeString type;
  const QelResult result = GetStyleType(type);
  QEL_TRY(result);
  *types = QelCopyToBuffer(std::array<wchar_t*, 1>{});
  if (!*types) return kQelFail;
  **types = type.ToWideBuffer();
  *count = 1;
  // Returns the answer of GetStyleType, so that a success code other than kQelOk is not lost.
  return result;
}

void Styler::ApplyFontAndAnchorStyle(const QelIDftStyle& style, Properties& properties,
                                     DftApplyMode mode, DftApplyContext context) {
  // A font that cannot be set does not keep the anchor from being set.
  EachValueAlone(SetFontProperties(style, "Font", properties));
  EachValueAlone(ApplyAnchorPointStyle(style, "Text", properties, mode, context));
}

// Each part is applied only if the annotation answers its interface, so a kind without leaders
// simply skips the leader keys.
void Styler::ApplySharedStyle(const QelIDftStyle& style, DftApplyMode mode,
                              DftApplyContext context) {
  if (const QelIVisProperties_var graphic = this)
    EachValueAlone(SetGraphicProperties(style, "Graphic", *graphic));
  if (const QelIDftElementWithLeader_var element = this) {
    EachValueAlone(ApplyLeaderStyle(style, "Leader", *element, mode, context));
  }
}

// The spacing mode comes from the caller, the spacing itself from the style, with 0.0 when the key
// is missing. Text, orientation and shared values depend on separate interfaces, and the lack of
// one does not stop the rest.
void Styler::ApplyTextRangeStyle(const QelIDftStyle& style, QelDrwLineSpacingDefinition spacingMode,
                                 DftApplyMode mode, DftApplyContext context) {
  if (const QelIDrwTextProperties_var properties = this) {
    EachValueAlone(properties->SetLineSpacingMode(spacingMode));
    EachValueAlone(
        properties->SetLineSpacing(style.GetReal({"Text", "LineSpacing"}).value_or(0.0)));
    EachValueAlone(ApplyBlankingStyle(style, "Text", *properties, mode, context));
  }
  if (const QelIDrwAnnotationComponent_var component = this) {
    EachValueAlone(ApplyOrientationStyle(style, "Text", *component, mode, context));
  }
  ApplySharedStyle(style, mode, context);
}

void Styler::UpdateSharedStyle(QelIDftStyle& style) {
  if (const QelIDrwTextProperties_var properties = this) {
    EachValueAlone(UpdateFontProperties(style, "Font", *properties));
  }
  // Stands outside the conditions because UpdateGraphicStyle asks for its interface itself.
  EachValueAlone(UpdateGraphicStyle(style, "Graphic"));
  if (const QelIDftElementWithLeader_var element = this)
    EachValueAlone(UpdateLeaderStyle(style, "Leader", *element));
}

QelResult Styler::UpdateGraphicStyle(QelIDftStyle& style, std::string_view prefix) {
  const QelIVisProperties_var properties = this;
  if (!properties) return kQelFail;
  QelVisPropertiesValues values;
  // Only the properties of the lines are read. When that fails the style keeps its values.
  QEL_TRY(properties->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines));
  return UpdateGraphicProperties(style, prefix, values);
}

// The mode and the context have no effect here, nor in the other Apply steps of this class that
// leave them unnamed.
QelResult Styler::ApplyFrameStyle(const QelIDftStyle& style, std::string_view prefix,
                                  Properties& properties, DftApplyMode, DftApplyContext) {
  return QelAnnStyleToolbox::ApplyFrameStyle(style, prefix, properties);
}

QelResult Styler::UpdateFrameStyle(QelIDftStyle& style, std::string_view prefix,
                                   Properties& properties) {
  return QelAnnStyleToolbox::ApplyFrameProperties(style, prefix, properties);
}

QelResult Styler::ApplyAnchorPointStyle(const QelIDftStyle& style, std::string_view prefix,
                                        Properties& properties, DftApplyMode, DftApplyContext) {
  const int point = ReadChoice(style, {prefix, "AnchorPoint"}, kAnchorPoints);
  const QelDrwAnchorType line = ReadChoice(style, {prefix, "AnchorLine"}, kAnchorLines);
  // "Global" with "Middle center" gives the code of WithFrame plus 5.
  return properties.SetAnchorPoint(static_cast<int>(line) + point);
}

// Takes the code apart again: WithFrame plus 5 is found to lie on WithFrame, and the remaining 5
// is written as "Middle center". This holds only while the codes of two lines are at least 9
// apart.
QelResult Styler::UpdateAnchorPointStyle(QelIDftStyle& style, std::string_view prefix,
                                         Properties& properties) {
  const int code = PropertyOr(properties, &Properties::GetAnchorPoint, kAnchorPoints[0].code);
  const QelDrwAnchorType line = AnchorLineOf(code);
  WriteChoice(style, {prefix, "AnchorPoint"}, kAnchorPoints, code - static_cast<int>(line));
  WriteChoice(style, {prefix, "AnchorLine"}, kAnchorLines, line);
  return kQelOk;
}

// A kind whose description names no type has no style; GetStyleTypes then hands out nothing.
QelResult Styler::GetStyleType(QelUnicodeString& type) {
  const std::string_view own = QelDftKindDescription::Of(*this).style.type;
  if (own.empty()) return kQelFail;
  type = QelUnicodeString(own);
  return kQelOk;
}

QelResult Styler::GetDefaultAnchorCode(int& code) {
  // A kind without a default gets 0 and still kQelOk, so the answer does not tell the two apart.
  code = QelDftKindDescription::Of(*this).style.defaultAnchorCode.value_or(0);
  return kQelOk;
}

QelResult Styler::ApplyBlankingStyle(const QelIDftStyle& style, std::string_view prefix,
                                     Properties& properties, DftApplyMode, DftApplyContext) {
  const auto blanking = style.GetCode({prefix, "Blanking"}, kBlankings).value_or(kDefaultBlanking);
  return properties.SetBlanking(static_cast<int>(blanking));
}

QelResult Styler::UpdateBlankingStyle(QelIDftStyle& style, std::string_view prefix,
                                      Properties& properties) {
  const Blanking blanking{
      PropertyOr(properties, &Properties::GetBlanking, static_cast<int>(kDefaultBlanking))};
  const QelIDftElementWithStandard_var element = this;
  // The standard decides which words may be written, so without one the style is left as it is.
  QEL_REQUIRE_HANDLE(element);
  const QelIDftAnnDataFromStd_var standard = element->GetStandard();
  QEL_REQUIRE_POINTER(standard);
  if (standard->GetLevel() < kFirstLevelWithBlankingModes) {
    WriteChoice(style, {prefix, "Blanking"}, kEarlyBlankings, blanking);
  } else {
    WriteChoice(style, {prefix, "Blanking"}, kBlankings, blanking);
  }
  return kQelOk;
}

QelResult Styler::ApplyOrientationStyle(const QelIDftStyle& style, std::string_view prefix,
                                        QelIDrwAnnotationComponent& component, DftApplyMode,
                                        DftApplyContext) {
  component.SetOrientationReference(
      ReadChoice(style, {prefix, "OrientationReference"}, kOrientationReferences));
  // A style without an angle turns the annotation back to 0.0 and does not keep the present one.
  component.SetOrientation(style.GetReal({prefix, "Angle"}).value_or(0.0));
  return kQelOk;
}

QelResult Styler::UpdateOrientationStyle(QelIDftStyle& style, std::string_view prefix,
                                         QelIDrwAnnotationComponent& component) {
  WriteChoice(style, {prefix, "OrientationReference"}, kOrientationReferences,
              component.GetOrientationReference());
  style.SetReal({prefix, "Angle"}, component.GetOrientation());
  return kQelOk;
}

// The order matters: the behaviour is needed to count the anchors, and the count limits both the
// deltas and the anchor given to the leaders.
QelResult Styler::ApplyLeaderStyle(const QelIDftStyle& style, std::string_view prefix,
                                   QelIDftElementWithLeader& element, DftApplyMode,
                                   DftApplyContext) {
  const QelDottedKey behaviorKey{prefix, "StandardBehavior"};
  const bool standardBehavior = ReadChoice(style, behaviorKey, kStandardBehaviors);
  // The behaviour is set only if the style names one, while the value read above is used for the
  // count in either case.
  if (style.GetString(behaviorKey)) EachValueAlone(element.SetStandardBehavior(standardBehavior));

  // -1.0 marks a missing value. A negative delta in the style is treated alike and replaced by the
  // kind's default, whereas 0 is a real value and stays.
  double delta = style.GetReal({prefix, "Delta"}).value_or(-1.0);
  if (delta < 0) EachValueAlone(GetDefaultAnchorDelta(delta));
  int anchorCount = 0;
  QelGoOn(GetAnchorCount(standardBehavior, element, anchorCount),
          "the count is kept whatever the answer: the base's own reports a failure");
  ApplyAnchorDeltas(element, anchorCount, delta);

  int leaderCount = 0;
  EachValueAlone(element.GetNbLeader(&leaderCount));
  // Comes after the deltas, which belong to the element and are set even when it has no leader
  // yet.
  if (leaderCount == 0) return kQelOk;
  const QelUnicodeString* name = style.GetString({prefix, "Symbol"});
  // A missing symbol and the word "Automatic" mean the same, and neither is looked up.
  const bool automatic = !name || name->View() == u"Automatic";
  const QelSymbolType symbol = automatic ? QelSymbolType::Automatic : GetSymbolType(*name);
  int anchor = 0;
  // A negative number becomes 0 before the conversion. With 4 anchors, 3 stays 3, while -2 and 6
  // both end as 0.
  EachValueAlone(ConvertAnchorPoint(
      std::max(style.GetInteger({prefix, "AnchorPoint"}).value_or(0), 0), anchorCount, anchor));
  StyleLeaders(element, leaderCount, anchor, symbol);
  return kQelOk;
}

void Styler::ApplyAnchorDeltas(QelIDftElementWithLeader& element, int count, double delta) {
  // Anchors count from 1, so a count of 0 sets nothing.
  for (int anchor = 1; anchor <= count; ++anchor) {
    EachValueAlone(element.SetAnchorDelta(anchor, delta));
  }
}

QelResult Styler::ConvertAnchorPoint(int styleValue, int anchorCount, int& leaderAnchor) {
  // A number beyond the anchors of the element falls back to 0.
  leaderAnchor = styleValue <= anchorCount ? styleValue : 0;
  return kQelOk;
}

// Writes 0.0 over the negative mark when the kind has no delta, so no negative default arises from
// a missing one.
QelResult Styler::GetDefaultAnchorDelta(double& delta) {
  delta = QelDftKindDescription::Of(*this).style.leaderDelta.value_or(0.0);
  return kQelOk;
}

QelResult Styler::GetAnchorCount(bool, QelIDftElementWithLeader& element, int& count) {
  // The buffers take over the arrays that come with the count and release them on return; their
  // contents are not used.
  QelBuffer<double> x, y;
  QelBuffer<int> codes;
  QelGoOn(element.GetAnchorPoints(&count, x.Out(), y.Out(), codes.Out()),
          "only the count is kept, and the base answers a failure in any case");
  return kQelFail;
}

// The style has room for one value of each, so anchor 1 and the first leader speak for all. An
// element without such a leader is written as anchor 0 with the automatic symbol.
QelResult Styler::UpdateLeaderStyle(QelIDftStyle& style, std::string_view prefix,
                                    QelIDftElementWithLeader& element) {
  bool standardBehavior = true;
  EachValueAlone(element.GetStandardBehavior(&standardBehavior));
  WriteChoice(style, {prefix, "StandardBehavior"}, kStandardBehaviors, standardBehavior);
  double delta = 0.0;
  // A delta that cannot be read is written as 0.0, which a later ApplyLeaderStyle takes as a real
  // value and not as a missing one.
  style.SetReal({prefix, "Delta"}, QelSucceeded(element.GetAnchorDelta(1, &delta)) ? delta : 0.0);

  const QelIDrwEltWithLeader_var carrier = &element;
  const QelIDrwLeader_var leader = carrier ? carrier->GetLeader(1) : nullptr;
  const int anchor = leader ? leader->GetAnchorPoint() : 0;
  int unused = 0;
  QelGoOn(GetStyleAnchorPoint(anchor, unused), "only a kind's own style value is read");
  QelUnicodeString symbol;
  // Fetched before the last two keys are written: if there is no name, both keep their values,
  // while the behaviour and the delta are already stored.
  QEL_TRY(GetSymbolName(leader ? leader->GetSymbolType() : QelSymbolType::Automatic, symbol));
  style.SetString({prefix, "Symbol"}, symbol);
  style.SetInteger({prefix, "AnchorPoint"}, anchor);
  return kQelOk;
}

QelResult Styler::GetStyleAnchorPoint(int, int& styleValue) {
  styleValue = 0;
  return kQelOk;
}

QelSymbolType Styler::GetSymbolType(const QelUnicodeString& name) {
  QelSymbolType type = QelSymbolType::Automatic;
  // The type counts only on success; a name that the standard does not know gives the automatic
  // symbol.
  return QelSucceeded(GetSymbolTypeFromStandardEnum(name, type)) ? type : QelSymbolType::Automatic;
}

QelResult Styler::GetSymbolName(QelSymbolType type, QelUnicodeString& name) {
  name = GetStandardEnumOfSymbolType(type);
  return kQelOk;
}
