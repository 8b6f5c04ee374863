/*
 * Offers the text properties of a whole frame as if it had a single text. Character properties
 * pass through `ReadCharacters` and `WriteCharacters`, which pick the texts to ask or change,
 * while mirroring, pitch, scale and blanking go through `ReadParameter` and `WriteParameter` to
 * the frame's model as integers. Anchor and box display are handed on to the frame's other
 * interfaces. The stored version of the frame decides which colour counts as that of its text.
 */
#include <cstdlib>

#include "QelDftGDTTexts.h"
#include "QelDftRangesTextProperties.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Parameter = QelDftGDTParameter;
/// From this version on, the texts of a frame have a colour of their own.
constexpr int kFirstVersionWithTextColor = 27;

}  // namespace

/// The text properties of a tolerance frame, one set for all its texts. A read answers the first
/// text that has the property; a write reaches every text of the frame, then the captions of its
/// indicators. Frame-level values live in the frame's packed parameters, colours and lines in its
/// graphic properties.
class QelDftGDTTextProp : public QelDftRangesTextProperties {
  GLOSSMARK_CLASS(QelDftGDTTextProp, QelDftRangesTextProperties);

 public:
  // The argument is ignored. After the check that the object is still alive the frame is rebuilt,
  // and an object that is no feature has nothing to build and succeeds.
  QelResult Refresh(int) override {
    QEL_TRY(QelLiving(this));
    if (const QelISpecObject_var frame = this) return frame->Build();
    return kQelOk;
  }

  QelResult GetFontName(QelUnicodeString& name) override {
    wchar_t* read = nullptr;
    const QelResult result =
        ReadCharacters([&read](QelIDftTextProperties& text) { return text.GetFontName(&read); });
    if (QelFailed(result)) return result;
    // A read can succeed and still give no string; that counts as a failure, and `name` keeps its
    // old value.
    if (!read) return kQelFail;
    name = QelUnicodeString(read);
    // The text hands over a C buffer that is released here, after its content has been copied into
    // `name`.
    std::free(read);
    return result;
  }
  QelResult SetFontName(const QelUnicodeString& name) override {
    if (name.IsEmpty()) return kQelFail;
    // Kept in a local because each text receives a bare pointer into it, which must stay valid
    // until the last one has been written.
    const std::wstring wide = name.ToWide();
    return WriteCharacters(
        [&wide](QelIDftTextProperties& text) { return text.SetFontName(wide.c_str()); });
  }

  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    int version = 0;
    const QelIDftGDTModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    QEL_TRY(model->GetParameter(Parameter::Version, version));
    // A frame of version 26 answers with the colour of the whole frame, one of version 27 with
    // that of its texts.
    const Sub sub = version >= kFirstVersionWithTextColor ? Sub::Texts : Sub::Whole;
    return ReadColor(sub, red, green, blue, alpha);
  }
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    // Unlike the read, a write goes on without a model: the version stays 0 and the whole frame is
    // coloured. A model that fails to give its version stops the write.
    int version = 0;
    if (const QelIDftGDTModel_var model = this)
      QEL_TRY(model->GetParameter(Parameter::Version, version));
    const Sub sub = version >= kFirstVersionWithTextColor ? Sub::Texts : Sub::Whole;
    return WriteColor(sub, red, green, blue);
  }
  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return ReadColor(Sub::Whole, red, green, blue, alpha);
  }
  // The last argument, the alpha, is ignored here as in `SetTextColor`.
  QelResult SetColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    return WriteColor(Sub::Whole, red, green, blue);
  }
  QelResult GetAnchorPoint(int& code) override {
    const QelIDftGDT_var frame = this;
    return frame ? frame->GetAnchorPosition(&code) : kQelFail;
  }
  QelResult SetAnchorPoint(int code) override {
    const QelIDftGDT_var frame = this;
    return frame ? frame->SetAnchorPosition(code) : kQelFail;
  }
  /// Only anchors on the frame's box.
  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    constexpr QelDrwAnchorType kOnBox[] = {QelDrwAnchorType::Text};
    return GiveKindCodes(kOnBox, count, types);
  }

  QelResult GetMirroring(QelDrwMirroringDefinition& mirroring) override {
    return ReadParameter(Parameter::Mirroring, mirroring);
  }
  QelResult SetMirroring(QelDrwMirroringDefinition mirroring) override {
    return WriteParameter(Parameter::Mirroring, static_cast<int>(mirroring));
  }
  QelResult GetFontPitch(QelDrwPitchDefinition& pitch) override {
    return ReadParameter(Parameter::FontPitch, pitch);
  }
  QelResult SetFontPitch(QelDrwPitchDefinition pitch) override {
    return WriteParameter(Parameter::FontPitch, static_cast<int>(pitch));
  }
  /// The linked scale.
  QelResult GetScaleMode(int& mode) override { return ReadParameter(Parameter::LinkedScale, mode); }
  QelResult SetScaleMode(int mode) override { return WriteParameter(Parameter::LinkedScale, mode); }
  // The output is 1 whenever the read fails, but the failure is still returned, so a caller may
  // use the value without checking the result.
  QelResult GetBlanking(int& blanking) override {
    blanking = 1;
    const QelResult result = ReadParameter(Parameter::Blanking, blanking);
    if (QelFailed(result)) blanking = 1;
    return result;
  }
  QelResult SetBlanking(int blanking) override {
    return WriteParameter(Parameter::Blanking, blanking);
  }

  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) override {
    // Set before the lookup, so the output has a value even when the frame has no such component.
    display = QelDftTextBoxDisplay::Value;
    const QelIDrwAnnotationComponent_var component = this;
    return component ? component->GetTextBoxDisplay(display) : kQelFail;
  }
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) override {
    const QelIDrwAnnotationComponent_var component = this;
    return component ? component->SetTextBoxDisplay(display) : kQelFail;
  }

 protected:
  // The first text with properties settles the answer: if its read fails, that failure is returned
  // and no later text is tried. A frame where no text has properties fails as well.
  QelResult ReadCharacters(const CharacterCall& read) override {
    const QelIDftGDT_var frame = this;
    if (!frame) return kQelFail;
    for (const QelIDftTextRange_var& text : QelDftGDTTextsOf(*frame)) {
      if (const QelIDftTextProperties_var properties = PropertiesOf(text)) return read(*properties);
    }
    return kQelFail;
  }

  /// Every text of the frame, then every caption of its indicators, which do not count.
  QelResult WriteCharacters(const CharacterCall& write) override {
    const QelIDftGDT_var frame = this;
    if (!frame) return kQelFail;
    // One text that accepts the value is enough for success, so a success does not mean that every
    // text changed. If all of them refuse, the call fails even when a caption has taken the value.
    bool taken = false;
    for (const QelIDftTextRange_var& text : QelDftGDTTextsOf(*frame)) {
      const QelIDftTextProperties_var properties = PropertiesOf(text);
      if (properties && QelSucceeded(write(*properties))) taken = true;
    }
    QelList<QelIDftTextRange_var> captions;
    // The captions are written whether or not a text took the value, and failing to retrieve them
    // does not change the result.
    if (QelSucceeded(QelAnnIndicatorServices::RetrieveTextRanges(frame, captions))) {
      for (const QelIDftTextRange_var& caption : captions) {
        if (const QelIDftTextProperties_var properties = PropertiesOf(caption)) {
          QelGoOn(write(*properties), "the captions of the indicators do not count");
        }
      }
    }
    return QelOkIf(taken);
  }

 private:
  template <class Value>
  QelResult ReadParameter(Parameter parameter, Value& value) {
    const QelIDftGDTModel_var model = this;
    if (!model) return kQelFail;
    int stored = 0;
    const QelResult result = model->GetParameter(parameter, stored);
    // The output is written only on success, which lets a caller such as `GetBlanking` set a
    // default first. The stored integer is cast without a range check.
    if (QelSucceeded(result)) value = static_cast<Value>(stored);
    return result;
  }

  // Enumerations arrive here already cast to their integer, the form in which `ReadParameter` gets
  // them back.
  QelResult WriteParameter(Parameter parameter, int value) {
    const QelIDftGDTModel_var model = this;
    return model ? model->SetParameter(parameter, value) : kQelFail;
  }
};

// Ties the class to the feature type that `QelDftGDTFactory` creates, under the interface through
// which the factory sets the character spacing of a new frame.
QEL_BIND_BOA(DfDftGDT, QelIDrwTextProperties, QelDftGDTTextProp);
