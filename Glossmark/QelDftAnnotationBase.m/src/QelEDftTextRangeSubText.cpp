/*
 * Adapts a text range to the sub-text interface by passing the plain string through in both
 * directions. Style, frame, parameter, relation, length and refresh have no counterpart here:
 * those calls report the fact and give an empty result.
 */
#include "Glossmark.h"

#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwSimpleText.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/knowledge/QelIUjoParm.h"
#include "platform/knowledge/QelIUjoRelation.h"
#include "platform/system/QelBuffer.h"

/// Lets a text range stand in for a sub-text, as far as its plain string goes.
class QelEDftTextRangeSubText : public virtual QelIDrwSubText {
  GLOSSMARK_CLASS(QelEDftTextRangeSubText, QelBaseUnknown);

 public:
  QelUnicodeString GetString() override {
    const QelIDftTextRange_var range = this;
    // Stays empty when the check or the read fails, and the string made from it is then empty too.
    QelBuffer<wchar_t> text;
    if (QEL_CHECK_POINTER(range)) {
      QelGoOn(range->GetString(text.Out()), "a sub-text answers no result: it reads empty");
    }
    return QelUnicodeString(text.Get());
  }

  void SetString(const QelUnicodeString& text) override {
    const QelIDftTextRange_var range = this;
    if (QEL_CHECK_POINTER(range)) {
      // The wide string is a temporary that lives until the end of this statement, so its pointer
      // is good for the duration of the call only.
      QelGoOn(range->SetString(text.ToWide().c_str()), "a sub-text answers no result");
    }
  }

  QelIUjoParm_var GetParameter() override { return NotProvided<QelIUjoParm_var>(); }
  void SetParameter(const QelIUjoParm_var&) override { NotProvided(); }
  QelIUjoRelation_var GetRelation() override { return NotProvided<QelIUjoRelation_var>(); }
  void SetRelation(const QelIUjoRelation_var&) override { NotProvided(); }
  QelIDrwTextStyle_var GetStyle() override { return NotProvided<QelIDrwTextStyle_var>(); }
  void SetStyle(const QelIDrwTextStyle_var&) override { NotProvided(); }
  QelIDrwAnnFrame_var GetFrame() override { return NotProvided<QelIDrwAnnFrame_var>(); }
  void SetFrame(const QelIDrwAnnFrame_var&) override { NotProvided(); }
  int GetLength() override { return NotProvided<int>(); }
  void Refresh() override { NotProvided(); }

 private:
  // The default of void lets setters call this without a template argument.
  template <class Result = void>
  static Result NotProvided() {
    QEL_REPORT("QelIDrwSubText implementation not provided");
    // Gives a null handle, 0 for a length and nothing for void, so callers must not take the 0 for
    // the length of an empty text.
    return Result();
  }
};

QEL_BIND_BOA("QelDftTextRange", QelIDrwSubText, QelEDftTextRangeSubText);
