// The public interface of a roughness symbol, over its model.

#include "QelDftTextRange.h"
#include "QelDrwTextGroup.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/fonts/QelSymbolList.h"
#include "platform/system/QelBuffer.h"

namespace {

constexpr int kFirstText = 1;
constexpr int kLastText = 8;
// The model keeps the lay under index 0, next to the numbered texts. GetText refuses that index,
// so the lay is reached through GetLayRange.
constexpr int kLayText = 0;
constexpr int kPerpendicularLay = 2;
constexpr int kLastType = 2;

/// The text of each lay mode; the perpendicular lay is a symbol.
constexpr const char16_t* kLayTexts[] = {u"n", u"=", nullptr, u"X", u"M", u"C", u"R", u"P"};
/// The letters, in the order in which a read tries them.
constexpr int kLaysByLetter[] = {4, 5, 6, 7, 3, 1};

// Only the lowest bit counts: a stored 1 or 3 reads as on, 0 or 2 as off. When the model cannot
// answer, `*on` keeps the caller's value, which lets callers preset a default.
QelResult ReadFlag(QelIDftRoughModel& model, QelDftRoughParameter kind, bool* on) {
  if (!on) return kQelFail;
  int value = 0;
  const QelResult result = model.GetGlobalParameter(kind, value);
  if (QelSucceeded(result)) *on = (value & 1) != 0;
  return result;
}

/// Whether a run of the text is the perpendicularity symbol.
QelResult HoldsPerpendicular(QelIDftTextRange& range, bool& holds) {
  const QelIDrwPrivateText_var text = &range;
  QEL_REQUIRE_POINTER(text);
  QelListPtrQelDrwTextGroup* runs = nullptr;
  holds = false;
  if (QelFailed(text->GetListOfGroup(runs)) || !runs) return kQelOk;
  const QelUnicodeString wanted(PerpendicularitySymbolStruct.name);
  for (const QelDrwTextGroup& run : *runs) {
    const QelUnicodeString& symbol = run.Symbol();
    // The name is searched for inside the run's symbol, so a longer symbol name that contains it
    // also matches.
    if (!symbol.IsEmpty() && symbol.SearchSubString(wanted) >= 0) holds = true;
  }
  return kQelOk;
}

}  // namespace

/// Each operation goes through the symbol's model.
class QelEDftRough : public virtual QelIDftRough {
  GLOSSMARK_CLASS(QelEDftRough, QelIDftRough);

 public:
  QelResult GetText(int index, QelIDftTextRange** range) override {
    const QelIDftRoughModel_var model = this;
    if (!model || index < kFirstText || index > kLastText) return kQelFail;
    return model->GetTextRange(index, range);
  }

  QelResult SetType(int type) override {
    const QelIDftRoughModel_var model = this;
    if (!model) return kQelFail;
    if (type < 0 || type > kLastType) return kQelInvalidArg;
    return model->SetGlobalParameter(QelDftRoughParameter::Type, type);
  }

  QelResult GetType(int* type) override {
    const QelIDftRoughModel_var model = this;
    if (!model || !type) return kQelFail;
    // Read into a local so that a failure leaves the caller's `*type` as it was.
    int value = 0;
    const QelResult result = model->GetGlobalParameter(QelDftRoughParameter::Type, value);
    if (QelSucceeded(result)) *type = value;
    return result;
  }

  // The mode is stored as the lay text itself, replacing whatever the text held. The range check
  // must come first, because the mode indexes kLayTexts.
  QelResult SetLayMode(int mode) override {
    if (mode < 0 || mode >= static_cast<int>(std::size(kLayTexts))) return kQelFail;
    QelIDftTextRange_var range;
    QEL_TRY(GetLayRange(range.Out()));
    if (!range) return kQelFail;
    // This mode has to branch off before the table is used, since its entry is null. The text is
    // emptied first so that the inserted symbol stands alone.
    if (mode == kPerpendicularLay) {
      QEL_TRY(range->SetString(L""));
      return range->InsertSymbol(QelUnicodeString(PerpendicularitySymbolStruct.name), 1);
    }
    return range->SetString(QelUnicodeString(kLayTexts[mode]).ToWide().c_str());
  }

  // Derives the mode from the lay text: an exact match with a letter is tried first, then a search
  // for the perpendicularity symbol. "C" gives 5, while "Cx" without the symbol gives 0. Mode 0
  // thus stands for "n" and equally for a text that is no known lay, so setting a mode read this
  // way can replace a user's own text.
  QelResult GetLayMode(int* mode) override {
    if (!mode) return kQelFail;
    QelIDftTextRange_var range;
    QEL_TRY(GetLayRange(range.Out()));
    if (!range) return kQelFail;
    *mode = 0;
    QelBuffer<wchar_t> string;
    QEL_TRY(range->GetString(string.Out()));
    // No string at all counts as mode 0, and the runs are not searched for the symbol.
    if (!string) return kQelOk;
    const QelUnicodeString text(string.Get());
    for (const int lay : kLaysByLetter) {
      if (text == QelUnicodeString(kLayTexts[lay])) {
        *mode = lay;
        return kQelOk;
      }
    }
    bool perpendicular = false;
    QEL_TRY(HoldsPerpendicular(*range, perpendicular));
    if (perpendicular) *mode = kPerpendicularLay;
    return kQelOk;
  }

  QelResult SetAllAround(bool on) override { return Write(QelDftRoughParameter::AllAround, on); }
  QelResult GetAllAround(bool* on) override { return Read(QelDftRoughParameter::AllAround, on); }
  QelResult SetSpecificationLine(bool on) override {
    return Write(QelDftRoughParameter::SpecificationLine, on);
  }
  QelResult GetSpecificationLine(bool* on) override {
    return Read(QelDftRoughParameter::SpecificationLine, on);
  }
  // What the interface calls inverted is the model's Reversed parameter.
  QelResult SetInverted(bool on) override { return Write(QelDftRoughParameter::Reversed, on); }
  QelResult GetInverted(bool* on) override { return Read(QelDftRoughParameter::Reversed, on); }

  QelResult GetLayRange(QelIDftTextRange** range) override {
    const QelIDftRoughModel_var model = this;
    if (!model) return kQelFail;
    return model->GetTextRange(kLayText, range);
  }

 private:
  // Stores exactly 1 or 0, which agrees with the lowest bit that ReadFlag tests.
  QelResult Write(QelDftRoughParameter kind, bool on) {
    const QelIDftRoughModel_var model = this;
    if (!model) return kQelFail;
    return model->SetGlobalParameter(kind, on ? 1 : 0);
  }

  QelResult Read(QelDftRoughParameter kind, bool* on) {
    const QelIDftRoughModel_var model = this;
    if (!model) return kQelFail;
    return ReadFlag(*model, kind, on);
  }
};

QEL_BIND_BOA(DfDftRough, QelIDftRough, QelEDftRough);
