// The text properties of a welding symbol: its texts edited as one, the frame of its reference
// text in the identification line, its line spacing, scale mode and blanking in its packed
// parameter, and its colours and lines in its graphic properties.

#include <cstdlib>
#include <string>

#include "GlossmarkLimits.h"
#include "QelDftRangesTextProperties.h"
#include "QelDftWeldingData.h"
#include "QelDrwPackedColor.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelIDftWelding.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelColor.h"

namespace {

// This attribute is a packed integer in which the frame code takes only some of the bits, so the
// code is read and written through kWeldingFrameTypeBits.
QelAttrKey IdentificationWord() {
  return QelKeySetDraftCatalog::GetKeyDrwWeldingIdentificationLine();
}
QelAttrKey LineSpacing() { return QelKeySetDraftCatalog::GetKeyDrwWeldingLineSpacing(); }

/// A component keeps its low byte.
int ByteOf(unsigned component) { return static_cast<int>(component & 0xFFU); }

/// The frames that the reference text may have, by their codes and names.
constexpr QelDrwFrameType kFrameTypes[] = {QelDrwFrameType::None, QelDrwFrameType::Rectangle};
// The names stand in the order of kFrameTypes, and the code is the index into both arrays.
// FrameCodeOf gives only 0 or 1, which keeps both lookups in range; a new frame needs a change in
// all three.
constexpr std::u16string_view kFrameNames[] = {u"NoFrame", u"Variable_Rectangle"};

/// Only the codes of `kFrameTypes` are stored; any other is no frame.
int FrameCodeOf(int stored) { return stored == 1 ? 1 : 0; }

// The handle starts out null and a failed request is not reported, so callers must test what they
// get.
QelIDftTextRange_var TextOf(QelIDftWelding& welding, int number) {
  QelIDftTextRange_var range;
  QelGoOn(welding.GetTextRange(number, range.Out()),
          "a text the symbol's version lacks is passed over");
  return range;
}

}  // namespace

/// Character properties are those of the first text and reach every text that the symbol's
/// version has.
class QelDrwWeldingTextProp : public QelDftRangesTextProperties {
  GLOSSMARK_CLASS(QelDrwWeldingTextProp, QelDftRangesTextProperties);

 public:
  // A build that fails still answers kQelOk; only a symbol that fails the living check makes this
  // fail. The argument has no effect.
  QelResult Refresh(int) override {
    QEL_TRY(QelLiving(this));
    if (const QelISpecObject_var feature = this)
      QelGoOn(feature->Build(), "a symbol that cannot be drawn now is drawn when next shown");
    return kQelOk;
  }

  /// An empty first text has no font: its name is then empty.
  QelResult GetFontName(QelUnicodeString& name) override {
    // The text hands back a buffer that this method must release. It is copied into the name
    // before the free, and when no text answers it stays null, which gives an empty name beside
    // the failure code.
    wchar_t* read = nullptr;
    const QelResult result =
        ReadCharacters([&read](QelIDftTextProperties& text) { return text.GetFontName(&read); });
    name = read ? QelUnicodeString(read) : QelUnicodeString();
    std::free(read);
    return result;
  }
  QelResult SetFontName(const QelUnicodeString& name) override {
    // The lambda holds this string by reference and passes on its raw pointer. That works because
    // WriteCharacters makes all its calls before it returns.
    const std::wstring wide = name.ToWide();
    return WriteCharacters(
        [&wide](QelIDftTextProperties& text) { return text.SetFontName(wide.c_str()); });
  }

  /// The colour of the runs, which each text keeps packed as 0xRRGGBBAA; it always reads opaque.
  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    // When no text can be read this stays 0 and is still decoded, so the outputs are written even
    // on failure and callers must look at the result. The cast to unsigned matters because a red
    // above 127 sets the top bit and makes the packed int negative.
    int packed = 0;
    const QelResult result = ReadCharacters(
        [&packed](QelIDftTextProperties& text) { return text.GetTextColor(&packed); });
    QelGoOn(DecodeRGB(static_cast<unsigned>(packed), red, green, blue), "decoding cannot fail");
    alpha = QelColor::kMaxComponent;
    return result;
  }
  QelResult SetColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    int bits = 0;
    // Components wrap instead of saturating: 300 becomes 44 and 256 becomes 0. The alpha byte is
    // written as 0 whatever the caller passes.
    EncodeRGB(ByteOf(red), ByteOf(green), ByteOf(blue), 0, bits);
    return WriteCharacters([bits](QelIDftTextProperties& text) { return text.SetTextColor(bits); });
  }

  /// Of the texts and glyphs in the graphic properties.
  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return ReadColor(Sub::Texts, red, green, blue, alpha);
  }
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    return WriteColor(Sub::Texts, red, green, blue, static_cast<int>(alpha));
  }

  QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) override {
    if (!types) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    // The count is cleared before the allocation, so a failed one leaves no entries announced. On
    // success the array comes from malloc, the caller has to release it with free, and the answer
    // is kQelClassValue, not kQelOk.
    count = 0;
    *types = static_cast<QelDrwFrameType*>(std::malloc(sizeof(kFrameTypes)));
    if (!*types) return kQelFail;
    std::copy(std::begin(kFrameTypes), std::end(kFrameTypes), *types);
    count = static_cast<int>(std::size(kFrameTypes));
    return kQelClassValue;
  }
  QelResult GetFrameType(QelDrwFrameType& type) override {
    int code = 0;
    // On failure the type is left untouched, unlike GetFrameName, which then still gives the name
    // of code 0.
    QEL_TRY(ReadFrameCode(code));
    type = kFrameTypes[code];
    return kQelOk;
  }
  QelResult SetFrameType(QelDrwFrameType type) override {
    return WriteFrameCode(FrameCodeOf(static_cast<int>(type)));
  }
  QelResult GetFrameName(QelUnicodeString& name) override {
    QEL_TRY(QelLiving(this));
    int code = 0;
    const QelResult result = ReadFrameCode(code);
    name = QelUnicodeString(kFrameNames[code]);
    return result;
  }
  QelResult SetFrameName(const QelUnicodeString& name) override {
    // The match is exact, so an empty, unknown or differently spelled name removes the frame and
    // raises no error.
    return WriteFrameCode(name == QelUnicodeString(kFrameNames[1]) ? 1 : 0);
  }

  QelResult GetLineSpacingMode(QelDrwLineSpacingDefinition& mode) override {
    const QelIDrwWeldingModel_var model = this;
    if (!model) return kQelFail;
    int value = 0;
    const QelResult result =
        model->GetGlobalParameter(QelDrwWeldingParameter::LineSpacingMode, value);
    // A failed read still sets a usable mode, BottomToTop, and the failure is passed on as the
    // result.
    mode = QelSucceeded(result) ? QelDrwLineSpacingDefinition{value}
                                : QelDrwLineSpacingDefinition::BottomToTop;
    return result;
  }
  QelResult SetLineSpacingMode(QelDrwLineSpacingDefinition mode) override {
    const QelIDrwWeldingModel_var model = this;
    if (!model) return kQelFail;
    return model->SetGlobalParameter(QelDrwWeldingParameter::LineSpacingMode,
                                     static_cast<int>(mode));
  }
  /// 0 while the symbol holds none.
  QelResult GetLineSpacing(double& spacing) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    const QelAttrKey key = LineSpacing();
    // A symbol without the attribute fails, while one that has it with no value yet succeeds with
    // 0.
    if (!attributes->HasAttribute(key)) return kQelFail;
    spacing = attributes->HasValue(key) ? attributes->GetDouble(key) : 0.0;
    return kQelOk;
  }
  QelResult SetLineSpacing(double spacing) override {
    // The range is checked before anything is touched, so an inadmissible spacing leaves the
    // stored one in place.
    if (!IsAdmissibleLineSpacing(spacing)) return kQelInvalidArg;
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    if (!attributes->HasAttribute(LineSpacing())) return kQelFail;
    return attributes->SetDouble(LineSpacing(), spacing);
  }

  /// 1 when the texts keep their size whatever the view's scale, else 0.
  QelResult GetScaleMode(int& mode) override {
    const QelIDrwWeldingModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    int stored = 0;
    QEL_REQUIRE(QelSucceeded(model->GetGlobalParameter(QelDrwWeldingParameter::ScaleMode, stored)));
    // Any stored value other than 1 reads as 0, so callers see just the two modes.
    mode = stored == 1 ? 1 : 0;
    return kQelOk;
  }
  QelResult SetScaleMode(int mode) override {
    const QelIDrwWeldingModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    // A mode above 1 is refused, and anything below 1 is stored as 0.
    QEL_REQUIRE(mode <= 1);
    return model->SetGlobalParameter(QelDrwWeldingParameter::ScaleMode, mode == 1 ? 1 : 0);
  }

  QelResult GetBlanking(int& blanking) override {
    const QelIDrwWeldingModel_var model = this;
    if (!model) return kQelNoInterface;
    int stored = 1;
    const QelResult result = model->GetGlobalParameter(QelDrwWeldingParameter::Blanking, stored);
    // The output is written only after a successful read, so the starting value of 1 never reaches
    // the caller on failure.
    if (QelSucceeded(result)) blanking = stored;
    return result;
  }
  QelResult SetBlanking(int blanking) override {
    const QelIDrwWeldingModel_var model = this;
    if (!model) return kQelNoInterface;
    return model->SetGlobalParameter(QelDrwWeldingParameter::Blanking, blanking);
  }

 protected:
  bool QuietShapeLines() const override { return true; }

  /// From text 1 alone.
  QelResult ReadCharacters(const CharacterCall& read) override {
    // Each step, from the living symbol to text 1 and its properties, can end the read before the
    // callback runs. The variables captured by GetFontName and GetColor then keep their starting
    // values, which those methods count on.
    QEL_TRY(QelLiving(this));
    const QelIDftWelding_var welding = this;
    if (!welding) return kQelFail;
    const QelIDftTextRange_var range = TextOf(*welding, 1);
    if (!range) return kQelFail;
    QelIDftTextProperties_var properties;
    QEL_TRY(range->GetTextProperties(properties.Out()));
    return properties ? read(*properties) : kQelFail;
  }

  /// Into each text of the symbol's version that has text properties; answers the first refusal,
  /// else the read of the version.
  QelResult WriteCharacters(const CharacterCall& write) override {
    QEL_TRY(QelLiving(this));
    const QelIDftWelding_var welding = this;
    if (!welding) return kQelFail;
    const QelIDrwWeldingModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    int version = 0;
    QelResult result = model->GetGlobalParameter(QelDrwWeldingParameter::Version, version);
    // The layout version sets how many texts are visited, so texts that the symbol's version lacks
    // are not asked for.
    const int count = QelDftWeldingData::GetTextCount(QelDftWeldingData::GetLayoutVersion(this));
    bool refused = false;
    for (int number = 1; number <= count; ++number) {
      const QelIDftTextProperties_var properties = PropertiesOf(TextOf(*welding, number));
      if (!properties) continue;
      // A refusal does not stop the loop. If texts 2 and 3 of four refuse, 1 and 4 are still
      // written and the answer is that of text 2; nothing already written is rolled back. The flag
      // is needed because the result may already hold a failed read of the version, which the
      // first refusal must replace.
      if (const QelResult written = write(*properties); QelFailed(written) && !refused) {
        result = written;
        refused = true;
      }
    }
    return result;
  }

 private:
  QelResult ReadFrameCode(int& code) {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    // Stray values in the bits fold to 0, so callers may index the frame arrays with the code.
    // When the method fails before this, the code keeps the caller's value, which is why callers
    // start it at 0.
    code = FrameCodeOf(kWeldingFrameTypeBits.Read(attributes->GetInteger(IdentificationWord())));
    return kQelOk;
  }

  QelResult WriteFrameCode(int code) {
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    // The current word is read and only the frame bits are replaced, so whatever else is packed in
    // the attribute survives. Writing the bare code would wipe it.
    return attributes->SetInteger(
        IdentificationWord(),
        kWeldingFrameTypeBits.With(attributes->GetInteger(IdentificationWord()), code));
  }
};

QEL_BIND_BOA(DfDrwWelding, QelIDrwTextProperties, QelDrwWeldingTextProp);
