// The small settings of a text. Most integers are packed into two attributes.

#include "QelDrwTextAdapter.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextServices.h"
#include "QelDrwTextSpan.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelBitField.h"

namespace {

using Keys = QelKeySetDraftCatalog;
using Parameter = QelDrwTextParameter;
using KeyGetter = QelAttrKey (*)();

/// Some bits of an integer attribute. A write keeps the others.
struct PackedField {
  KeyGetter key;
  BitField bits;

  int Read(const QelISpecAttrAccess& text) const { return bits.Read(text.GetInteger(key())); }
  // Refuses a value too wide for the field, as its extra bits would spill into the neighbours: 300
  // does not fit the 8 bits of `kFontPitch` and gives `kQelInvalidArg`. Otherwise the whole word
  // is read, changed and stored back.
  QelResult Write(QelISpecAttrAccess& text, int value) const {
    if (!bits.Fits(value)) return kQelInvalidArg;
    return text.SetInteger(key(), bits.With(text.GetInteger(key()), value));
  }
};

constexpr KeyGetter kFirstWord = Keys::GetKeyDrwTextTextGlobalParameter;
constexpr KeyGetter kSecondWord = Keys::GetKeyDrwTextTextGlobalParameter2;

// The fields of the first word fill bits 0 to 30 without gap or overlap, those of the second bits
// 0 to 8. Stored texts depend on these shifts and widths, so a field that moved would misread
// them; a new one has to go into free bits.
constexpr PackedField kLineSpacingMode{kFirstWord, {.shift = 0, .width = 8}};
constexpr PackedField kMirroring{kFirstWord, {.shift = 8, .width = 8}};
constexpr PackedField kFontPitch{kFirstWord, {.shift = 16, .width = 8}};
constexpr PackedField kUnitHidden{kFirstWord, {.shift = 24, .width = 1}};
constexpr PackedField kFixedScale{kFirstWord, {.shift = 25, .width = 2}};
constexpr PackedField kBackField{kFirstWord, {.shift = 27, .width = 1}};
constexpr PackedField kBlankingOff{kFirstWord, {.shift = 28, .width = 1}};
constexpr PackedField kTextBoxDisplay{kFirstWord, {.shift = 29, .width = 2}};
constexpr PackedField kVersion{kSecondWord, {.shift = 0, .width = 8}};
constexpr PackedField kBlankingOverGeometry{kSecondWord, {.shift = 8, .width = 1}};

// Within `kMirroring`. Older documents lack the mark, and have the two single flips exchanged.
constexpr int kMirrorCodeBits = 3;
constexpr int kMirrorCodeIsCurrent = 4;

// Within `kFixedScale`.
constexpr int kScaleIsFixed = 1;
constexpr int kFixedScaleWasSet = 2;

// The line-spacing mode between boxes is retired, and reads as that from base to cap.
constexpr int kBoxToBox = 2;
constexpr int kBaseToCap = 1;

constexpr int kDefaultAnchorPoint = 1;

// A stored 5 has the mark and gives 1. A stored 1 lacks it and goes through `kExchanged`, giving
// 2; codes 0 and 3 are the same either way. The masked code is at most 3, so the index stays
// inside the table.
int ReadMirroring(const QelISpecAttrAccess& text) {
  constexpr int kExchanged[] = {0, 2, 1, 3};
  const int stored = kMirroring.Read(text);
  const int code = stored & kMirrorCodeBits;
  return stored & kMirrorCodeIsCurrent ? code : kExchanged[code];
}

// Fills in `value` even when it answers `kQelNotUniform`: a stored 0, never set, gives 0 with that
// code, while a stored 2, set to not fixed, gives 0 with `kQelOk`.
QelResult ReadFixedScale(const QelISpecAttrAccess& text, int& value) {
  const int stored = kFixedScale.Read(text);
  value = stored & kScaleIsFixed;
  return stored & kFixedScaleWasSet ? kQelOk : kQelNotUniform;
}

// Combines two flags from different attributes. Neither set means `Background`, so zero words read
// as that; one alone gives `None` or `OverGeometry`. Both together contradict each other: they too
// give `Background`, but with a report and `kQelUnexpected`.
QelResult ReadBlanking(const QelISpecAttrAccess& text, int& value) {
  const bool off = kBlankingOff.Read(text);
  const bool overGeometry = kBlankingOverGeometry.Read(text);
  using enum QelDrwBlankingCode;
  value = static_cast<int>(off == overGeometry ? Background : off ? None : OverGeometry);
  if (!off || !overGeometry) return kQelOk;
  QEL_REPORT("Invalid blanking value");
  return kQelUnexpected;
}

QelResult WriteBlanking(QelISpecAttrAccess& text, QelDrwBlankingCode code) {
  using enum QelDrwBlankingCode;
  if (!QEL_CHECK(code >= None && code <= OverGeometry)) return kQelInvalidArg;
  // Both flags are written whatever the code, or one left from the earlier code could join the new
  // one and make the pair that `ReadBlanking` reports.
  QEL_TRY(kBlankingOff.Write(text, code == None));
  return kBlankingOverGeometry.Write(text, code == OverGeometry);
}

QelResult WriteVersion(QelISpecAttrAccess& text, int version) {
  // A text can be stamped with the current version alone. Any other number, older or newer, is
  // reported and the stored one stays.
  if (version == QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()) {
    return kVersion.Write(text, version);
  }
  QEL_REPORT("Invalid version number");
  return kQelInvalidArg;
}

/// The parameter holds the display less 1.
constexpr QelDftTextBoxDisplay DisplayOfCode(int code) {
  // Unsigned, because `code` can be any integer a caller passes: adding 1 to the largest `int`
  // would overflow, while here it wraps. Code 0 gives display 1.
  return static_cast<QelDftTextBoxDisplay>(static_cast<unsigned>(code) + 1);
}
// A display of 0 wraps round to code -1, which the parameter table turns back into 0 and tests
// with `IsValid`. `SetTextBoxDisplay` can therefore leave the check to the table.
constexpr int CodeOfDisplay(QelDftTextBoxDisplay display) {
  return static_cast<int>(static_cast<unsigned>(display) - 1);
}

constexpr bool IsValid(QelDftTextBoxDisplay display) {
  using enum QelDftTextBoxDisplay;
  return display == Value || display == Box || display == Hidden;
}

/// The offset or the size of scripts, as a ratio of the size of their run.
struct ScriptRatio {
  Parameter parameter;
  KeyGetter key;
  /// Older documents hold the ratios of superscripts and subscripts as two floats in this double.
  KeyGetter pairKey;
  // Used when neither attribute has a value, or when the pair cannot be split or holds a ratio
  // that `Admits` refuses.
  double fallback;

  // An offset may be 0, but a size has to be positive. A NaN fails both comparisons and is
  // refused.
  bool Admits(double ratio) const {
    const bool isOffset =
        parameter == Parameter::SuperscriptOffset || parameter == Parameter::SubscriptOffset;
    return isOffset ? ratio >= 0 : ratio > 0;
  }

  double Read(const QelISpecAttrAccess& text) const {
    if (text.HasValue(key())) return text.GetDouble(key());
    if (!text.HasValue(pairKey())) return fallback;
    float superscript, subscript;
    if (QelFailed(Get2FloatsFromDouble(text.GetDouble(pairKey()), superscript, subscript))) {
      return fallback;
    }
    // Rests on the order of the enumeration: both superscript parameters have to come before
    // `SubscriptOffset`, and `SubscriptSize` after it. With a size pair of 0.5 and 0, the
    // superscript reads 0.5 and the subscript falls back to 0.604.
    const double ratio = parameter < Parameter::SubscriptOffset ? superscript : subscript;
    return Admits(ratio) ? ratio : fallback;
  }
};

constexpr ScriptRatio kScriptRatios[] = {
    {Parameter::SuperscriptOffset, Keys::GetKeyDrwTextSupOffset, Keys::GetKeyDrwTextOffsetScript,
     0.725},
    {Parameter::SuperscriptSize, Keys::GetKeyDrwTextSupSize, Keys::GetKeyDrwTextSizeScript, 0.604},
    {Parameter::SubscriptOffset, Keys::GetKeyDrwTextSubOffset, Keys::GetKeyDrwTextOffsetScript,
     0.2772},
    {Parameter::SubscriptSize, Keys::GetKeyDrwTextSubSize, Keys::GetKeyDrwTextSizeScript, 0.604},
};

const ScriptRatio* FindScriptRatio(Parameter parameter) {
  const auto found = std::ranges::find(kScriptRatios, parameter, &ScriptRatio::parameter);
  return found != std::end(kScriptRatios) ? found : nullptr;
}

// `type_identity_t` keeps `value` out of deduction, so `out` alone fixes the type and a `bool` can
// be given to an `int`, as `UnitDisplay` does.
template <class Value>
QelResult Give(Value& out, std::type_identity_t<Value> value) {
  out = value;
  return kQelOk;
}

}  // namespace

namespace {

using Text = QelISpecAttrAccess;

/// Where an integer parameter is stored: both directions in one row.
struct IntegerParameter {
  Parameter parameter;
  QelResult (*read)(QelDrwTextAdapter& adapter, const Text& text, int& value);
  QelResult (*write)(Text& text, int value);
};

// The field is a template argument, so the lambdas capture nothing and can convert to the plain
// function pointers of the row.
template <const PackedField& field>
constexpr IntegerParameter Packed(Parameter parameter) {
  return {parameter,
          [](QelDrwTextAdapter&, const Text& text, int& value) {
            return Give(value, field.Read(text));
          },
          [](Text& text, int value) { return field.Write(text, value); }};
}

// The version comes first, as every drawing of a text asks for it.
constexpr IntegerParameter kIntegerParameters[] = {
    {Parameter::Version,
     [](QelDrwTextAdapter&, const Text& text, int& value) {
       return Give(value, kVersion.Read(text));
     },
     WriteVersion},
    {Parameter::SubTextFrame,
     [](QelDrwTextAdapter&, const Text& text, int& value) {
       return Give(value, text.GetInteger(Keys::GetKeyDrwTextSubTextFrame()));
     },
     [](Text& text, int value) {
       return text.SetInteger(Keys::GetKeyDrwTextSubTextFrame(), value);
     }},
    {Parameter::AutoFlip,
     [](QelDrwTextAdapter&, const Text& text, int& value) {
       const QelAttrKey key = Keys::GetKeyDrwTextAutoFlip();
       // A text without a value counts as auto-flipped, and its `Mirroring` then reads 0.
       return Give(value, text.HasValue(key) ? text.GetInteger(key) : 1);
     },
     [](Text& text, int value) { return text.SetInteger(Keys::GetKeyDrwTextAutoFlip(), value); }},
    {Parameter::LineSpacingMode,
     [](QelDrwTextAdapter&, const Text& text, int& value) {
       const int mode = kLineSpacingMode.Read(text);
       return Give(value, mode == kBoxToBox ? kBaseToCap : mode);
     },
     [](Text& text, int value) { return kLineSpacingMode.Write(text, value); }},
    {Parameter::Mirroring,
     [](QelDrwTextAdapter& adapter, const Text& text, int& value) {
       // Auto-flip overrides the stored mirroring, which stays in the attribute and shows again
       // once auto-flip is off. Asking through the adapter lets a class value of `AutoFlip` count
       // too.
       int autoFlip = 0;
       QEL_TRY(adapter.GetTextParameter(Parameter::AutoFlip, autoFlip));
       return Give(value, autoFlip ? 0 : ReadMirroring(text));
     },
     [](Text& text, int value) {
       // Higher bits of the caller's value are dropped, not refused: 9 keeps its low bits, 1, and
       // is stored as 5.
       return kMirroring.Write(text, (value & kMirrorCodeBits) | kMirrorCodeIsCurrent);
     }},
    Packed<kFontPitch>(Parameter::FontPitch),
    {Parameter::UnitDisplay,
     [](QelDrwTextAdapter&, const Text& text, int& value) {
       // Stored inverted, so that a zero word means the unit is displayed. In a write, 1 displays
       // it and any other value hides it.
       return Give(value, !kUnitHidden.Read(text));
     },
     [](Text& text, int value) { return kUnitHidden.Write(text, value != 1); }},
    {Parameter::FixedScale,
     [](QelDrwTextAdapter&, const Text& text, int& value) { return ReadFixedScale(text, value); },
     [](Text& text, int value) {
       // Any nonzero value counts as fixed and is stored as 3; a 0 is stored as 2.
       return kFixedScale.Write(text, (value ? kScaleIsFixed : 0) | kFixedScaleWasSet);
     }},
    Packed<kBackField>(Parameter::BackField),
    {Parameter::Blanking,
     [](QelDrwTextAdapter&, const Text& text, int& value) { return ReadBlanking(text, value); },
     [](Text& text, int value) { return WriteBlanking(text, QelDrwBlankingCode{value}); }},
    {Parameter::TextBoxDisplay,
     [](QelDrwTextAdapter&, const Text& text, int& value) {
       return Give(value, kTextBoxDisplay.Read(text));
     },
     [](Text& text, int value) {
       // Two bits have room for four codes but `IsValid` knows three displays, so the width of the
       // field alone would let a wrong code through.
       return IsValid(DisplayOfCode(value)) ? kTextBoxDisplay.Write(text, value) : kQelInvalidArg;
     }},
};

const IntegerParameter* FindIntegerParameter(Parameter parameter) {
  const auto found = std::ranges::find(kIntegerParameters, parameter, &IntegerParameter::parameter);
  return found != std::end(kIntegerParameters) ? found : nullptr;
}

}  // namespace

QelResult QelDrwTextAdapter::GetTextParameter(Parameter parameter, int& value) {
  QEL_TRY(QelLiving(this));
  // The answer serves twice: a failure ends the call, and `kQelClassValue` sends it to the value
  // held by the class instead of the text's attributes.
  const QelResult source = CheckTextParameter(parameter);
  QEL_TRY(source);
  if (source == kQelClassValue) return GetClassTextParameter(parameter, value);

  const Text& text = Attributes();
  value = 0;
  const IntegerParameter* stored = FindIntegerParameter(parameter);
  return stored ? stored->read(*this, text, value) : kQelInvalidArg;
}

QelResult QelDrwTextAdapter::CheckParameterWrite(Parameter parameter) {
  const QelResult source = CheckTextParameter(parameter);
  // A value that comes from the class can be read through the text but not written through it.
  return source == kQelClassValue ? kQelNotImplemented : source;
}

QelResult QelDrwTextAdapter::SetTextParameter(Parameter parameter, int value) {
  QEL_TRY(CheckParameterWrite(parameter));
  Text& text = Attributes();
  const IntegerParameter* stored = FindIntegerParameter(parameter);
  return stored ? stored->write(text, value) : kQelInvalidArg;
}

QelResult QelDrwTextAdapter::GetTextDoubleParameter(Parameter parameter, double& value) {
  QEL_TRY(QelLiving(this));
  const QelResult source = CheckTextParameter(parameter);
  QEL_TRY(source);
  if (source == kQelClassValue) return GetClassTextParameter(parameter, value);

  value = 0;
  int uniform = 0;
  switch (parameter) {
    case Parameter::LineSpacing:
      return Give(value, Attributes().GetDouble(Keys::GetKeyDrwTextLineSpacing()));
    case Parameter::CharacterSlant:
      return Give(value, Attributes().GetDouble(Keys::GetKeyDrwTextCharSlant()));
    // Expansion is read as a property over the whole span of the text, not from an attribute here.
    // `uniform` is there for that call and is not handed on.
    case Parameter::CharacterExpansion:
      return GetTextProperty(QelDrwTextProperty::Expansion, kWholeText.start, kWholeText.end, value,
                             uniform);
    default:
      const ScriptRatio* ratio = FindScriptRatio(parameter);
      return ratio ? Give(value, ratio->Read(Attributes())) : kQelInvalidArg;
  }
}

QelResult QelDrwTextAdapter::SetTextDoubleParameter(Parameter parameter, double value) {
  if (!IsAdmissibleTextParameter(parameter, value)) return kQelInvalidArg;
  QEL_TRY(CheckParameterWrite(parameter));
  switch (parameter) {
    case Parameter::LineSpacing:
      return Attributes().SetDouble(Keys::GetKeyDrwTextLineSpacing(), value);
    case Parameter::CharacterSlant:
      return Attributes().SetDouble(Keys::GetKeyDrwTextCharSlant(), value);
    case Parameter::CharacterExpansion:
      return SetTextProperty(QelDrwTextProperty::Expansion, kWholeText.start, kWholeText.end,
                             value);
    default:
      const ScriptRatio* ratio = FindScriptRatio(parameter);
      if (!ratio || !ratio->Admits(value)) return kQelInvalidArg;
      // The older pair stays, as the other script may still read its ratio there; from now on
      // `key` wins for this one.
      return Attributes().SetDouble(ratio->key(), value);
  }
}

QelResult QelDrwTextAdapter::GetVersion(int& version) {
  return GetTextParameter(Parameter::Version, version);
}

QelResult QelDrwTextAdapter::SetVersion(int version) {
  return SetTextParameter(Parameter::Version, version);
}

QelResult QelDrwTextAdapter::SetAnchorPoint(int code) {
  QEL_TRY_OR_FAIL(CheckAnchorPointToSet(code));
  return Attributes().SetInteger(Keys::GetKeyDrwTextAnchorPos(), code);
}

QelResult QelDrwTextAdapter::GetAnchorPoint(int& code) {
  QEL_TRY(QelLiving(this));
  code = Attributes().GetInteger(Keys::GetKeyDrwTextAnchorPos());
  // A stored code that fails the check is answered as 1 with `kQelOk`, and the attribute is not
  // corrected.
  if (QelFailed(CheckStoredAnchorPoint(code))) code = kDefaultAnchorPoint;
  return kQelOk;
}

QelResult QelDrwTextAdapter::GetTextBoxDisplay(QelDftTextBoxDisplay& display) {
  QEL_TRY(QelLiving(this));
  // The attribute of older documents wins for as long as it exists.
  if (const QelAttrKey older = Keys::GetKeyDrwTextDisplayModeTextBox();
      Attributes().HasValue(older)) {
    // This attribute holds the display itself, not the display less 1. A number that matches no
    // enumerator gives `Value` together with a failure.
    const QelDftTextBoxDisplay stored{Attributes().GetInteger(older)};
    display = IsValid(stored) ? stored : QelDftTextBoxDisplay::Value;
    return QelOkIf(IsValid(stored));
  }
  int code = 1;
  const QelResult result = GetTextParameter(Parameter::TextBoxDisplay, code);
  display = DisplayOfCode(code);
  return result;
}

QelResult QelDrwTextAdapter::SetTextBoxDisplay(QelDftTextBoxDisplay display) {
  QEL_TRY(SetTextParameter(Parameter::TextBoxDisplay, CodeOfDisplay(display)));
  const QelAttrKey older = Keys::GetKeyDrwTextDisplayModeTextBox();
  // Removed after the new value is in, so a refused write loses nothing. If it stayed,
  // `GetTextBoxDisplay` would go on answering with the old display.
  if (Attributes().HasAttribute(older)) RemoveAttribute(older);
  return kQelOk;
}
