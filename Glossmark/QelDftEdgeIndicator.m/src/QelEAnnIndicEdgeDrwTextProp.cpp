// The text properties of an edge indicator: character properties over its five texts, colours and
// lines in its graphic properties, the rest in its stored data.

#include <cmath>
#include <cstdlib>
#include <string>

#include "GlossmarkLimits.h"
#include "QelDftEdgeIndicatorKind.h"
#include "QelDftRangesTextProperties.h"
#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/fonts/QelFont.h"

namespace {

// Both colour setters pass this on in place of the alpha they receive, so a colour asked for with
// alpha 128 is written with 255.
constexpr int kOpaque = 255;
constexpr QelDrwAnchorType kAnchorTypes[] = {QelDrwAnchorType::WithFrame, QelDrwAnchorType::Symbol};

// No tolerance is applied: sizes of 3.5 and 3.5000001 count as different, and `ReadAll` then
// answers `kQelNotUniform`.
bool Same(double a, double b) { return a == b; }
bool Same(QelBoolean a, QelBoolean b) { return a == b; }
bool Same(const std::wstring& a, const std::wstring& b) { return a == b; }

/// What a read of one text gives, if anything.
template <class Value>
std::optional<Value> ReadOne(QelIDftTextProperties& text,
                             QelResult (QelIDftTextProperties::*get)(Value*), QelResult& result) {
  Value value{};
  result = (text.*get)(&value);
  return value;
}

// Not being a template, this overload wins over the one above for getters that hand out a string.
// It takes over the buffer, copies it and frees it, so that `ReadAll` compares texts by content
// and not by pointer.
std::optional<std::wstring> ReadOne(QelIDftTextProperties& text,
                                    QelResult (QelIDftTextProperties::*get)(wchar_t**),
                                    QelResult& result) {
  wchar_t* name = nullptr;
  const QelResult read = (text.*get)(&name);
  // `result` is left alone here, since `ReadAll` passes over a text without a value before it
  // looks at the result.
  if (!name) return std::nullopt;
  std::wstring copy(name);
  std::free(name);
  result = QelSucceeded(read) ? kQelOk : read;
  return copy;
}

}  // namespace

// A request takes one of three roads. Character properties fan out over the texts through
// `ReadAll` and `WriteAll`, colours go to the inherited `ReadColor` and `WriteColor`, and anchor
// point, line spacing, scale and blanking go to the model interface of the same object.
class QelEAnnIndicEdgeDrwTextProp : public QelDftRangesTextProperties {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeDrwTextProp, QelDftRangesTextProperties);

 public:
  // The argument plays no part. A failed `Build` isn't passed on: once the object has proved to be
  // living, the caller gets `kQelOk`, even if there is no feature interface to build.
  QelResult Refresh(int) override {
    QEL_TRY(QelLiving(this));
    if (const QelISpecObject_var feature = this)
      QelGoOn(feature->Build(), "an indicator that cannot be drawn now is drawn when next shown");
    return kQelOk;
  }

  QelResult GetFontName(QelUnicodeString& name) override {
    std::wstring read;
    const QelResult result = ReadAll(&QelIDftTextProperties::GetFontName, read);
    // Assigned on success alone, so after a failure the caller's string still holds what it held
    // before.
    if (QelSucceeded(result)) name = QelUnicodeString(read.c_str());
    return result;
  }
  QelResult SetFontName(const QelUnicodeString& name) override {
    // Kept in a named variable because `WriteAll` hands the same pointer to one text after
    // another; the characters must outlive the whole loop.
    const std::wstring wide = name.ToWide();
    return WriteAll(&QelIDftTextProperties::SetFontName, wide.c_str());
  }
  QelResult GetFontSize(double& size) override {
    return ReadAll(&QelIDftTextProperties::GetFontSize, size);
  }
  QelResult SetFontSize(double size) override {
    // Checked before any text is touched, so a refused size can't leave some texts changed and
    // others not.
    if (!IsAdmissibleTextSize(size) || size < DftMinFontSize) return kQelInvalidArg;
    return WriteAll(&QelIDftTextProperties::SetFontSize, size);
  }
  QelResult GetBold(QelBoolean& on) override {
    return ReadAll(&QelIDftTextProperties::GetBold, on);
  }
  QelResult SetBold(QelBoolean on) override {
    return WriteAll(&QelIDftTextProperties::SetBold, on);
  }
  QelResult GetItalic(QelBoolean& on) override {
    return ReadAll(&QelIDftTextProperties::GetItalic, on);
  }
  QelResult SetItalic(QelBoolean on) override {
    return WriteAll(&QelIDftTextProperties::SetItalic, on);
  }
  QelResult GetFontRatio(double& ratio) override {
    return ReadAll(&QelIDftTextProperties::GetFontRatio, ratio);
  }
  /// Fails when no text takes it.
  QelResult SetFontRatio(double ratio) override {
    if (!IsAdmissibleTextSize(ratio)) return kQelInvalidArg;
    bool taken = false;
    const QelResult result = WriteAll(&QelIDftTextProperties::SetFontRatio, ratio, &taken);
    // `WriteAll` answers `kQelOk` when there was no text to write to, so `taken` is needed to turn
    // that case into `kQelFail`. A refusal by a text keeps its own code.
    return QelFailed(result) || taken ? result : kQelFail;
  }
  QelResult GetCharacterSpacing(double& spacing) override {
    return ReadAll(&QelIDftTextProperties::GetCharacterSpacing, spacing);
  }
  QelResult SetCharacterSpacing(double spacing) override {
    if (!IsAdmissibleTextSpacing(spacing)) return kQelInvalidArg;
    return WriteAll(&QelIDftTextProperties::SetCharacterSpacing, spacing);
  }

  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return ReadColor(Sub::Whole, red, green, blue, alpha);
  }
  QelResult SetColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    return WriteColor(Sub::Whole, red, green, blue, kOpaque);
  }
  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return ReadColor(Sub::Texts, red, green, blue, alpha);
  }
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    return WriteColor(Sub::Texts, red, green, blue, kOpaque);
  }
  QelResult GetAnchorPoint(int& code) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->GetAnchorPosition(&code) : kQelUnexpected;
  }
  QelResult SetAnchorPoint(int code) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->SetAnchorPosition(code) : kQelUnexpected;
  }
  QelResult GetLineSpacing(double& spacing) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->GetLineSpacing(spacing) : kQelUnexpected;
  }
  QelResult SetLineSpacing(double spacing) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->SetLineSpacing(spacing) : kQelUnexpected;
  }
  /// The linked scale: 0 or 1, and 0 for anything else stored.
  QelResult GetScaleMode(int& mode) override {
    // Set before the model is fetched, so the caller reads 0 on failure too. A stored 5 also gives
    // 0, with the result of the read still a success.
    mode = 0;
    const QelIAnnIndicEdgeModel_var model = Model();
    if (!model) return kQelUnexpected;
    int stored = 0;
    const QelResult result = model->GetScale(stored);
    if (QelSucceeded(result) && (stored == 0 || stored == 1)) mode = stored;
    return result;
  }
  QelResult SetScaleMode(int mode) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->SetScale(mode) : kQelUnexpected;
  }
  /// A stored value outside 0 to 2 leaves the output as it was.
  QelResult GetBlanking(int& blanking) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    if (!model) return kQelUnexpected;
    int stored = 0;
    const QelResult result = model->GetBlanking(stored);
    // With 3 stored, the call succeeds and `blanking` isn't written, so a caller must give it a
    // value beforehand.
    if (QelSucceeded(result) && stored >= 0 && stored <= 2) blanking = stored;
    return result;
  }
  QelResult SetBlanking(int blanking) override {
    const QelIAnnIndicEdgeModel_var model = Model();
    return model ? model->SetBlanking(blanking) : kQelUnexpected;
  }
  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    return GiveKindCodes(kAnchorTypes, count, types);
  }

 protected:
  bool QuietShapeLines() const override { return true; }

 private:
  // The handle can be null, and the callers turn that into `kQelUnexpected` themselves.
  QelIAnnIndicEdgeModel_var Model() {
    const QelIAnnIndicEdgeModel_var model = this;
    QEL_CHECK_HANDLE(model);
    return model;
  }

  /// The texts of the five slots; `kQelUnexpected` without the indicator's interface.
  QelResult Texts(std::vector<QelIDftTextRange_var>& texts) {
    QEL_TRY(QelLiving(this));
    const QelIAnnIndicatorEdge_var indicator = this;
    QEL_REQUIRE_HANDLE(indicator);
    // Slots count from 1. One that gives no range is left out without an error, so a position in
    // `texts` isn't a slot number: if slot 2 is missing, slot 3 stands second.
    for (int slot = 1; slot <= kEdgeIndicatorSlots; ++slot) {
      QelIDftTextRange_var range;
      if (QelSucceeded(indicator->GetTextRange(slot, range)) && range) texts.push_back(range);
    }
    return kQelOk;
  }

  /// The value of the first text that gives one, when every later one agrees; else a neutral
  /// value and `kQelNotUniform`. Texts that give nothing take no part.
  template <class Value, class Output>
  QelResult ReadAll(QelResult (QelIDftTextProperties::*get)(Value), Output& output) {
    std::vector<QelIDftTextRange_var> texts;
    QEL_TRY(Texts(texts));
    // Remains the answer when no text gives a value, unlike `WriteAll`, which answers `kQelOk`
    // when it finds nothing to write.
    QelResult result = kQelFail;
    std::optional<Output> reference;
    for (const QelIDftTextRange_var& text : texts) {
      const QelIDftTextProperties_var properties = PropertiesOf(text);
      QelResult read = kQelFail;
      const std::optional<Output> value =
          properties ? ReadOne(*properties, get, read) : std::nullopt;
      if (!value) continue;
      result = read;
      if (!reference) {
        reference = *value;
        output = *value;
      } else if (!Same(*reference, *value)) {
        // Undoes the value already copied from the first text. Sizes 3.5, 3.5 and 5 set the output
        // to 3.5, then to 0 at the third text, and the remaining texts aren't read.
        output = Output{};
        return kQelNotUniform;
      }
    }
    return result;
  }

  // A refusal doesn't stop the loop or undo earlier writes: if the second of three texts refuses,
  // the first and third hold the new value and the caller gets the second's code. `taken` tells
  // whether a text with properties was found, not whether it accepted the value.
  template <class Value>
  QelResult WriteAll(QelResult (QelIDftTextProperties::*set)(Value), Value value,
                     bool* taken = nullptr) {
    std::vector<QelIDftTextRange_var> texts;
    QEL_TRY(Texts(texts));
    // Every text is written; the first refusal is the answer.
    bool any = false;
    QelResult result = kQelOk;
    for (const QelIDftTextRange_var& text : texts) {
      if (const QelIDftTextProperties_var properties = PropertiesOf(text)) {
        const QelResult written = ((*properties).*set)(value);
        if (QelFailed(written) && QelSucceeded(result)) result = written;
        any = true;
      }
    }
    if (taken) *taken = any;
    return result;
  }
};

QEL_BIND_BOA(DfAnnIndicatorEdge, QelIDrwTextProperties, QelEAnnIndicEdgeDrwTextProp);
