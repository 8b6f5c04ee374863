/*
 * Reads and writes the font, colour, anchor, frame and line properties of a text annotation, and
 * keeps no state of its own: the annotation is asked for the needed interface at every call. The
 * overloads of Read and Write are the common way in for characters and settings, and the writes
 * that have limits test the value before the annotation is touched. A frame belongs either to the
 * selected run or to the whole text, and IsSelected decides which. Changes of the whole text's
 * frame pass from ChangeFrame to ChangeGlobalFrame and end in the kind's AfterFrameChange. Line
 * properties are reached through a part object built anew for each call.
 */
#include "QelAnnTextPropertiesBaseAdapter.h"

#include "GlossmarkLimits.h"
#include "GlossmarkSwitches.h"
#include "QelDrwAnnFrameModification.h"
#include "QelDrwPackedColor.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextNotifUR.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelDrwFrameTable.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/fonts/QelFont.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using Adapter = QelAnnTextPropertiesBaseAdapter;
using Frame = QelDrwFrameType;

// Any other mode skips the update and only sends the events.
constexpr int kRefreshWithUpdate = 0;

// The answer for a kind without a list of its own; GiveAnchorTypes copies it, so the caller never
// holds this array.
constexpr QelDrwAnchorType kAnchorTypes[] = {
    QelDrwAnchorType::Text, QelDrwAnchorType::CapAndBaseline, QelDrwAnchorType::WithFrame};

// Hands out a copy of the list. The caller passes the address of a null pointer: one that is
// already filled is refused, so that its buffer is not lost. For the anchor types above the count
// becomes 3 with kQelClassValue; if the copy cannot be allocated, the count is 0 and the answer
// kQelFail.
template <class Code>
QelResult GiveCodes(std::span<const Code> codes, int& count, Code** array) {
  if (!array || *array) return kQelFail;
  *array = QelCopyToBuffer(codes);
  count = *array ? static_cast<int>(codes.size()) : 0;
  return *array ? kQelClassValue : kQelFail;
}

/// A caret counts too.
bool IsSelected(QelIDrwSubString& subString) {
  // The positions 0 and 0 stand for the whole text, and so does a failed query. A caret at 3 gives
  // 3 and 3 and counts as a selection, while a caret at the very start cannot be told from none.
  int start = 0, end = 0;
  return QelSucceeded(subString.GetSubString(start, end, QelDrwSubStringMode::Positions)) &&
         (start != 0 || end != 0);
}

template <class Value>
QelResult ReadCharacters(const QelIDrwSubString_var& subString, QelDrwTextProperty property,
                         Value& value) {
  // The flag is received but not passed on: the caller learns only what the returned code tells.
  int uniform = 1;
  QEL_TRY(QelLiving(subString));
  return subString->GetParameter(property, value, uniform);
}

template <class Value>
QelResult WriteCharacters(const QelIDrwSubString_var& subString, QelDrwTextProperty property,
                          const Value& value) {
  QEL_TRY(QelLiving(subString));
  return subString->SetParameter(property, value);
}

// The type is assigned whatever the answer is, from code 0 when the read stored nothing.
QelResult ReadSelectionFrame(const QelIDrwSubString_var& subString, Frame& type) {
  int code = 0;
  const QelResult result = ReadCharacters(subString, QelDrwTextProperty::Frame, code);
  type = Frame{code};
  return result;
}

}  // namespace

// The update runs before the two events, so that whoever reacts to them finds the annotation up to
// date. An annotation that is no feature skips the update and still sends both.
QelResult Adapter::Refresh(int mode) {
  QEL_TRY(QelLiving(this));
  const QelISpecObject_var feature = this;
  if (feature && mode == kRefreshWithUpdate) {
    QelGoOn(feature->Update(), "the display is told of the change in every case");
  }
  QelDfsVisuEventsToolbox::DispatchModify(this);
  QelDfsVisuEventsToolbox::DispatchNotification(this, QelDrwTextNotifUR());
  return kQelOk;
}

// Without the private text interface the call ends before the version is written, which
// IsOldAnnotation relies on.
QelResult Adapter::GetAnnotationVersion(int& version) {
  const QelIDrwPrivateText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  return text->GetVersion(version);
}

// The start value 0 is what gets judged after a failure, so an override of GetAnnotationVersion
// must not write a version and then fail.
bool Adapter::IsOldAnnotation() {
  int version = 0;
  QelGoOn(GetAnnotationVersion(version),
          "an annotation without a version reads as one of the first");
  return !HasSeparateColors(version);
}

// Characters.

QelResult Adapter::Read(Property property, QelUnicodeString& value) {
  // Passing this builds the handle, and that is where the annotation is asked for its sub-string
  // interface.
  return ReadCharacters(this, property, value);
}

QelResult Adapter::Read(Property property, double& value) {
  return ReadCharacters(this, property, value);
}

QelResult Adapter::Read(Property property, int& value) {
  return ReadCharacters(this, property, value);
}

// Any value but 0 becomes 1. The flag is assigned even when the read fails, and is then 0 if
// nothing was stored.
QelResult Adapter::ReadFlag(Property property, QelBoolean& on) {
  int value = 0;
  const QelResult result = Read(property, value);
  on = ToBoolean(value);
  return result;
}

QelResult Adapter::Write(Property property, const QelUnicodeString& value) {
  // A refused value gives kQelInvalidArg even when the annotation has no sub-string, because the
  // test comes first.
  if (!IsAdmissibleCharacterValue(property, value)) return kQelInvalidArg;
  return WriteCharacters(this, property, value);
}

QelResult Adapter::Write(Property property, double value) {
  if (!IsAdmissibleCharacterValue(property, value)) return kQelInvalidArg;
  return WriteCharacters(this, property, value);
}

QelResult Adapter::Write(Property property, int value) {
  if (!IsAdmissibleCharacterValue(property, value)) return kQelInvalidArg;
  return WriteCharacters(this, property, value);
}

// A size must pass the general test and also reach DftMinFontSize, which is itself accepted.
QelResult Adapter::SetFontSize(double size) {
  if (!IsAdmissibleTextSize(size) || size < DftMinFontSize) return kQelInvalidArg;
  return Write(Property::Size, size);
}

// The first answer is returned at the end in place of kQelOk, so that a success code with more to
// say outlives the decoding. Alpha is not read from the packed value but always reported as full.
QelResult Adapter::GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
  int packed = 0;
  const QelResult result = Read(Property::Color, packed);
  QEL_TRY(result);
  QEL_TRY(DecodeRGB(static_cast<unsigned>(packed), red, green, blue));
  alpha = QelColor::kMaxComponent;
  return result;
}

// Goes through the virtual GetTextColor, so a kind that overrides that one changes this one as
// well; SetColor and SetTextColor are tied in the same way.
QelResult Adapter::GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
  return GetTextColor(red, green, blue, alpha);
}

QelResult Adapter::SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned /*alpha*/) {
  if (!IsOldAnnotation()) return WriteRunColor(red, green, blue);
  // For an old annotation the colour goes to its lines as a whole. AfterColorChange is not called
  // on this path, and the alpha of the caller gives way to full opacity.
  const QelAnnPartProperties whole(this, QelVisGeometry::Lines, QelVisSubElement::Whole, kQelFail);
  if (!IsAdmissibleColor(red, green, blue)) return kQelInvalidArg;
  return whole.Set(QelVisPropertyType::Color,
                   {.color = QelAnnPartProperties::ColorOf(red, green, blue),
                    .opacity = QelColor::kMaxComponent});
}

QelResult Adapter::SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
  return SetTextColor(red, green, blue, alpha);
}

QelResult Adapter::WriteRunColor(unsigned red, unsigned green, unsigned blue) {
  if (!IsAdmissibleColor(red, green, blue)) return kQelInvalidArg;
  if (!QelAnswers<QelIDrwSubString>(this)) return kQelFail;
  const int packed = PackedColorOf(QelAnnPartProperties::ColorOf(red, green, blue));
  const QelResult result = Write(Property::Color, packed);
  // The components are taken back from the packed value, so the hook sees what was packed and not
  // the arguments.
  QEL_TRY(DecodeRGB(static_cast<unsigned>(packed), red, green, blue));
  QelGoOn(AfterColorChange(red, green, blue, QelColor::kMaxComponent),
          "what a kind does after a colour change is its own: the runs hold the colour");
  return result;
}

// Settings.

QelResult Adapter::Read(Parameter parameter, double& value) {
  const QelIDrwText_var text = this;
  QEL_TRY(QelLiving(text));
  return text->GetTextDoubleParameter(parameter, value);
}

QelResult Adapter::Read(Parameter parameter, int& value) {
  const QelIDrwText_var text = this;
  QEL_TRY(QelLiving(text));
  return text->GetTextParameter(parameter, value);
}

// Only the overload for real numbers tests its value here.
QelResult Adapter::Write(Parameter parameter, double value) {
  if (!IsAdmissibleTextParameter(parameter, value)) return kQelInvalidArg;
  const QelIDrwText_var text = this;
  QEL_TRY(QelLiving(text));
  return text->SetTextDoubleParameter(parameter, value);
}

// Whole numbers pass on unchecked, so a caller whose codes are limited tests them first, as
// SetBlanking does.
QelResult Adapter::Write(Parameter parameter, int value) {
  const QelIDrwText_var text = this;
  QEL_TRY(QelLiving(text));
  return text->SetTextParameter(parameter, value);
}

QelResult Adapter::GetAnchorPoint(int& code) {
  const QelIDrwText_var text = this;
  return text ? text->GetAnchorPoint(code) : kQelFail;
}

QelResult Adapter::SetAnchorPoint(int code) {
  const QelIDrwText_var text = this;
  return text ? text->SetAnchorPoint(code) : kQelFail;
}

QelResult Adapter::GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) {
  return GiveAnchorTypes(kAnchorTypes, count, types);
}

QelResult Adapter::GetScaleMode(int& mode) {
  // A failed read that stores nothing leaves the mode at 0.
  mode = 0;
  return Read(Parameter::FixedScale, mode);
}

// Writes only when something would change. With 0 stored and 1 asked for it writes; with 1 stored
// and 1 asked for it answers kQelOk and leaves the annotation alone. Values that are not uniform
// have no single mode to compare with, so they are always written. Any other answer of the read is
// returned as it is.
QelResult Adapter::SetScaleMode(int mode) {
  int current = 0;
  const QelResult read = Read(Parameter::FixedScale, current);
  const bool changes = read == kQelNotUniform || (read == kQelOk && current != mode);
  return changes ? Write(Parameter::FixedScale, mode) : read;
}

QelResult Adapter::GetTextBoxDisplay(QelDftTextBoxDisplay& display) {
  display = QelDftTextBoxDisplay::Value;
  const QelIDrwText_var text = this;
  return text ? text->GetTextBoxDisplay(display) : kQelFail;
}

QelResult Adapter::SetTextBoxDisplay(QelDftTextBoxDisplay display) {
  const QelIDrwText_var text = this;
  return text ? text->SetTextBoxDisplay(display) : kQelFail;
}

// The output is touched only on success, so a default set by the caller survives a failure.
QelResult Adapter::GetBlanking(int& blanking) {
  int stored = 0;
  const QelResult result = Read(Parameter::Blanking, stored);
  if (QelSucceeded(result)) blanking = stored;
  return result;
}

QelResult Adapter::SetBlanking(int blanking) {
  const QelDrwBlankingCode code{blanking};
  // The test relies on None being the lowest code and OverGeometry the highest; a new code outside
  // them needs new bounds. The refusal is kQelFail, not the kQelInvalidArg of the tested writes.
  if (code < QelDrwBlankingCode::None || code > QelDrwBlankingCode::OverGeometry) return kQelFail;
  return Write(Parameter::Blanking, blanking);
}

// Frames.

QelResult Adapter::GiveFrameTypes(std::span<const Frame> supported, int& count, Frame** types) {
  QEL_TRY(QelLiving(this));
  return GiveCodes(supported, count, types);
}

QelResult Adapter::GiveAnchorTypes(std::span<const QelDrwAnchorType> supported, int& count,
                                   QelDrwAnchorType** types) {
  QEL_TRY(QelLiving(this));
  return GiveCodes(supported, count, types);
}

// A selection gets the list for runs. Without one the count is -1 and the pointer stays null,
// although the answer is kQelClassValue, so a caller must look at the count before it reads the
// list.
QelResult Adapter::GetSupportedFrameTypes(int& count, Frame** types) {
  const QelIDrwSubString_var subString = this;
  if (!types || *types || !subString) return kQelFail;
  if (IsSelected(*subString)) return GiveFrameTypes(kQelRunFrameOffer, count, types);
  count = -1;
  return kQelClassValue;
}

// When the list has exactly one entry, that entry is the answer and the annotation is not read.
// The list comes from a virtual call, so a kind can fix its frame by offering a single type.
// Otherwise the selection decides between the run's frame and that of the whole text.
QelResult Adapter::GetFrameType(Frame& type) {
  int count = 0;
  QelBuffer<Frame> supported;
  QelGoOn(GetSupportedFrameTypes(count, supported.Out()),
          "a kind that offers no list of its own leaves the count unset");
  if (count == 1 && supported) {
    type = supported[0];
    return kQelClassValue;
  }

  const QelIDrwSubString_var subString = this;
  if (!subString) return kQelFail;
  if (IsSelected(*subString)) return ReadSelectionFrame(subString, type);
  // A text without a frame object is a valid case: it reads as None with kQelOk.
  type = Frame::None;
  const QelIDrwText_var text = this;
  if (!text) return kQelFail;
  if (const QelIDrwAnnFrame_var frame = text->GetGlobalFrame()) type = frame->GetFrameType();
  return kQelOk;
}

QelResult Adapter::GetFrameName(QelUnicodeString& name) {
  const QelIDrwSubString_var subString = this;
  if (!subString) return kQelFail;
  if (IsSelected(*subString)) {
    Frame type = Frame::None;
    const QelResult result = ReadSelectionFrame(subString, type);
    // The name found for the type is dereferenced on the next line, so a type outside the known
    // shapes has to stop here.
    QEL_REQUIRE(type >= Frame::None && type <= kQelLastFrameShape);
    name = *QelFrameNameOf(type);
    return result;
  }
  const QelIDrwText_var text = this;
  const QelIDrwAnnFrame_var frame = text ? text->GetGlobalFrame() : nullptr;
  name = frame ? frame->GetFrameName() : *QelFrameNameOf(Frame::None);
  // The name is filled in either case; the answer tells whether there was a text at all.
  return QelOkIf(text);
}

// The standard turns the name into a type, and an unknown name ends the call before the frame is
// touched. Both are passed on: the type decides what is allowed, the name is what a whole text's
// frame receives.
QelResult Adapter::SetFrameName(const QelUnicodeString& name) {
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(this);
  QEL_REQUIRE_HANDLE(standard);
  const std::optional<Frame> type = standard->GetFrameType(name);
  QEL_REQUIRE(type);
  return ChangeFrame(*type, &name);
}

QelResult Adapter::ChangeFrame(Frame type, const QelUnicodeString* name) {
  QEL_REQUIRE_HANDLE(QelAnswers<QelIDrwText>(this));
  bool forSubString = false;
  // A kind that does not accept frames on runs never looks at the selection, so its change always
  // goes to the whole text.
  if (AcceptsSubStringFrame()) {
    const QelIDrwSubString_var subString = this;
    QEL_REQUIRE_HANDLE(subString);
    forSubString = IsSelected(*subString);
  }
  if (!IsFrameTypeAllowed(type, forSubString)) return kQelInvalidArg;
  // A run stores only the code of the type. The name is not used, and AfterFrameChange is not
  // called.
  if (forSubString) return Write(Property::Frame, static_cast<int>(type));

  QEL_TRY(ChangeGlobalFrame(type, name));
  QEL_REQUIRE(QelSucceeded(AfterFrameChange()));
  return kQelOk;
}

// ChangeFrame has already required the text interface, so the handle is used without a test. An
// existing frame is reshaped, also to None, and stays attached; a missing one is created only when
// there is a shape to show.
QelResult Adapter::ChangeGlobalFrame(Frame type, const QelUnicodeString* name) {
  const QelIDrwText_var text = this;
  QelIDrwAnnFrame_var frame = text->GetGlobalFrame();
  // Holds the frame by reference, so the same step serves the existing frame and the one assigned
  // further down.
  const auto reshape = [&] {
    return name ? frame->SetFrameName(*name) : frame->SetFrameType(type);
  };
  if (frame) {
    // The comparison uses what the caller asked by, name or type. Asking for what is already there
    // registers nothing with the transaction.
    const bool same = name ? frame->GetFrameName() == *name : frame->GetFrameType() == type;
    return same ? kQelOk : RecordFrameChange(reshape);
  }
  if (type == Frame::None) return kQelOk;

  const QelISpecObject_var feature = this;
  QEL_REQUIRE_HANDLE(feature);
  frame = QelTextFactory::CreateFrame(feature->GetFeatContainer());
  if (!frame) return kQelFail;
  // The new frame gets its shape before the text receives it. If it refuses the shape it is
  // deleted, and the text stays without a frame.
  const QelResult result = reshape();
  if (QelFailed(result)) {
    QelDeleteFeature(frame);
  } else {
    text->SetGlobalFrame(frame);
  }
  return result;
}

// Each call registers a new record, so RecordFrameChange leaves two with the transaction, one on
// either side of the change.
void Adapter::RegisterFrameModification() {
  if (QelSpecTransaction* transaction = QelSpecObjServices::GetCurrentTransaction(this)) {
    transaction->Register(QelMake<QelDrwAnnFrameModification>(this));
  }
}

// Lines.

QelAnnPartProperties Adapter::Lines(QelVisSubElement part) {
  return QelAnnPartProperties(this, QelVisGeometry::Lines, part, kQelNotImplemented)
      .OnlyIf(!IsOldAnnotation());
}

QelAnnPartProperties Adapter::FrameLines() { return Lines(QelVisSubElement::FrameLines); }

// False in two cases: the annotation has no sub-string interface, or something is selected, a
// caret included.
bool Adapter::ActsOnWholeText() {
  const QelIDrwSubString_var subString = this;
  return subString && !IsSelected(*subString);
}

QelResult Adapter::GetFrameColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
  // FrameLines is virtual, so a kind can send these calls to another part; the condition on the
  // selection is added to whatever it returns.
  return FrameLines().OnlyIf(ActsOnWholeText()).GetColor(red, green, blue, alpha);
}

QelResult Adapter::SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned /*alpha*/) {
  return FrameLines().OnlyIf(ActsOnWholeText()).SetColor(red, green, blue);
}

QelResult Adapter::GetFrameThickness(unsigned& thickness) {
  // Unlike the colour, thickness and line type carry no condition on the selection and concern the
  // whole frame even while a run is selected.
  return FrameLines().GetThickness(thickness);
}

QelResult Adapter::SetFrameThickness(unsigned thickness) {
  return FrameLines().SetThickness(thickness);
}

QelResult Adapter::GetFrameLineType(unsigned& lineType) {
  return FrameLines().GetLineType(lineType);
}

QelResult Adapter::SetFrameLineType(unsigned lineType) {
  return FrameLines().SetLineType(lineType);
}

QelResult Adapter::GetShapesColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) {
  // ShapeLines is not virtual: a kind that redirects its frame lines leaves the shapes where they
  // are.
  return ShapeLines().OnlyIf(ActsOnWholeText()).GetColor(red, green, blue, alpha);
}

QelResult Adapter::SetShapesColor(unsigned red, unsigned green, unsigned blue, unsigned /*alpha*/) {
  return ShapeLines().OnlyIf(ActsOnWholeText()).SetColor(red, green, blue);
}

QelResult Adapter::GetShapesThickness(unsigned& thickness) {
  return ShapeLines().GetThickness(thickness);
}

QelResult Adapter::SetShapesThickness(unsigned thickness) {
  return ShapeLines().SetThickness(thickness);
}

QelResult Adapter::GetShapesLineType(unsigned& lineType) {
  return ShapeLines().GetLineType(lineType);
}

QelResult Adapter::SetShapesLineType(unsigned lineType) {
  return ShapeLines().SetLineType(lineType);
}
