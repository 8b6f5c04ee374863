// The text properties of a roughness symbol: its nine texts edited as one.

#include <cstdlib>

#include "GlossmarkLimits.h"
#include "QelDftRangesTextProperties.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftRough.h"
#include "platform/feature/QelISpecObject.h"

namespace {

// The last text number, itself included. Loops start at 1, since the lay symbol is reached through
// GetLayRange.
constexpr int kTexts = 8;
constexpr QelDrwAnchorType kAnchorTypes[] = {QelDrwAnchorType::WithFrame, QelDrwAnchorType::Symbol};
constexpr auto kMirroringOfKind = QelDrwMirroringDefinition{5};

/// Texts 1 to 8, and with the lay symbol last, which writes reach.
std::vector<QelIDftTextRange_var> TextsOf(QelIDftRough& rough, bool withLay) {
  // Texts that the symbol lacks leave no empty entry, so the list can be shorter than nine and a
  // position in it is not a text number: with text 1 missing, the first entry is text 2.
  std::vector<QelIDftTextRange_var> ranges;
  for (int number = 1; number <= kTexts; ++number) {
    QelIDftTextRange_var range;
    QelGoOn(rough.GetText(number, range.Out()), "a text that the symbol lacks is passed over");
    if (range) ranges.push_back(range);
  }
  QelIDftTextRange_var lay;
  if (withLay && QelSucceeded(rough.GetLayRange(lay.Out())) && lay) ranges.push_back(lay);
  return ranges;
}

}  // namespace

/// Character properties are those of the first text and reach all nine; anchor, blanking and
/// scale mode are the model's; colours and lines are graphic properties.
class QelEDftRoughDrwTextProperties : public QelDftRangesTextProperties {
  GLOSSMARK_CLASS(QelEDftRoughDrwTextProperties, QelDftRangesTextProperties);

 protected:
  bool QuietShapeLines() const override { return true; }

 public:
  QelResult Refresh(int) override {
    QEL_TRY(QelLiving(this));
    // A failed update does not reach the caller: a living symbol answers OK even when it cannot be
    // redrawn.
    if (const QelISpecObject_var feature = this)
      QelGoOn(feature->Update(), "a symbol that cannot be redrawn now is redrawn when next shown");
    return kQelOk;
  }

  QelResult GetFontName(QelUnicodeString& name) override {
    // Starts as null so that a read which succeeds without giving a string can be told apart and
    // answered as a failure.
    wchar_t* read = nullptr;
    QEL_TRY(
        ReadCharacters([&read](QelIDftTextProperties& text) { return text.GetFontName(&read); }));
    if (!read) return kQelFail;
    name = QelUnicodeString(read);
    // The string handed out by the getter belongs to this method, and is released only once the
    // name has been built from it.
    std::free(read);
    return kQelOk;
  }
  QelResult SetFontName(const QelUnicodeString& name) override {
    // Kept in a local variable because the call below passes its character pointer to one text
    // after another; it must live until the last write is done.
    const std::wstring wide = name.ToWide();
    return WriteCharacters(
        [&wide](QelIDftTextProperties& text) { return text.SetFontName(wide.c_str()); });
  }
  /// Fails when no text takes it.
  QelResult SetFontRatio(double ratio) override {
    QEL_TRY(QelLiving(this));
    // Tested before any text is touched, so a refused ratio leaves the whole symbol unchanged.
    if (!IsAdmissibleTextSize(ratio)) return kQelInvalidArg;
    const QelIDftRough_var rough = this;
    if (!rough) return kQelFail;
    // Differs from WriteCharacters, where one refusal is enough to make the answer a failure.
    return QelOkIf(WriteAll(TextsOf(*rough, true), &QelIDftTextProperties::SetFontRatio, ratio));
  }

  /// The colour of the runs, which the graphic properties keep in the texts themselves.
  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return ReadColor(Sub::Texts, red, green, blue, alpha);
  }
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override {
    return WriteColor(Sub::Texts, red, green, blue, static_cast<int>(alpha));
  }

  QelResult GetAnchorPoint(int& code) override {
    const QelIDftRoughModel_var model = this;
    return model ? model->GetAnchorPosition(code) : kQelFail;
  }
  // The model brings short codes into its own range, so what is read back can differ from what was
  // set: 5 is stored as 35.
  QelResult SetAnchorPoint(int code) override {
    const QelIDftRoughModel_var model = this;
    return model ? model->SetAnchorPosition(code) : kQelFail;
  }
  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    return GiveKindCodes(kAnchorTypes, count, types);
  }
  // The same constant for each living symbol, with no attribute read; kQelClassValue in place of
  // kQelOk lets the caller tell it from a stored value.
  QelResult GetMirroring(QelDrwMirroringDefinition& mirroring) override {
    QEL_TRY(QelLiving(this));
    mirroring = kMirroringOfKind;
    return kQelClassValue;
  }

  QelResult GetBlanking(int& blanking) override {
    const QelIDftRoughModel_var model = this;
    if (!model) return kQelFail;
    int read = 0;
    const QelResult result = model->GetGlobalParameter(QelDftRoughParameter::Blanking, read);
    // Only 0, 1 and 2 are passed on. After a failure, or with another value, the caller's variable
    // keeps what it held, and the model's result is returned either way.
    if (QelSucceeded(result) && read >= 0 && read <= 2) blanking = read;
    return result;
  }
  QelResult SetBlanking(int blanking) override {
    const QelIDftRoughModel_var model = this;
    return model ? model->SetGlobalParameter(QelDftRoughParameter::Blanking, blanking) : kQelFail;
  }
  QelResult GetScaleMode(int& mode) override {
    const QelIDftRoughModel_var model = this;
    if (!model) return kQelFail;
    // Set before the read, so a symbol whose scale mode is not available gives 0 together with the
    // model's failure.
    mode = 0;
    int read = 0;
    const QelResult result = model->GetGlobalParameter(QelDftRoughParameter::ScaleMode, read);
    // The stored field is two bits wide and can read as 2 or 3; anything but 0 counts as 1. The
    // read goes into a local because the model can leave other data in its output when it fails.
    if (QelSucceeded(result)) mode = read != 0 ? 1 : 0;
    return result;
  }
  QelResult SetScaleMode(int mode) override {
    const QelIDftRoughModel_var model = this;
    if (!model) return kQelFail;
    return model->SetGlobalParameter(QelDftRoughParameter::ScaleMode, mode != 0 ? 1 : 0);
  }

 protected:
  /// From the first of texts 1 to 8 that has text properties; never from the lay symbol. The
  /// texts after it are not fetched.
  QelResult ReadCharacters(const CharacterCall& read) override {
    // The first text with properties settles the answer: if its read fails, that failure is
    // returned and no later text is tried.
    QEL_TRY(QelLiving(this));
    const QelIDftRough_var rough = this;
    if (!rough) return kQelFail;
    for (int number = 1; number <= kTexts; ++number) {
      QelIDftTextRange_var range;
      QelGoOn(rough->GetText(number, range.Out()), "a text that the symbol lacks is passed over");
      if (const QelIDftTextProperties_var properties = PropertiesOf(range)) {
        return read(*properties);
      }
    }
    return kQelFail;
  }

  /// Every text is written; the first refusal is the answer.
  QelResult WriteCharacters(const CharacterCall& write) override {
    QEL_TRY(QelLiving(this));
    const QelIDftRough_var rough = this;
    if (!rough) return kQelFail;
    // Starts as OK and takes only the first failure, while the loop goes on. If texts 2 and 5
    // refuse, both are tried, the others are written, and the answer is that of text 2. Texts
    // without properties are skipped, so a symbol with none of them answers OK.
    QelResult result = kQelOk;
    for (const QelIDftTextRange_var& range : TextsOf(*rough, true)) {
      const QelIDftTextProperties_var properties = PropertiesOf(range);
      if (!properties) continue;
      if (const QelResult written = write(*properties);
          QelFailed(written) && QelSucceeded(result)) {
        result = written;
      }
    }
    return result;
  }
};

QEL_BIND_BOA(DfDftRough, QelIDrwTextProperties, QelEDftRoughDrwTextProperties);
