// The public interface of a datum feature: its label, read and written through its text.

#include "Glossmark.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDrwText.h"

namespace {

/// The range by which a label is written: the whole of it.
constexpr int kLabelStart = 0;
constexpr int kLabelEnd = 1;

}  // namespace

class QelEDftDatumFeature : public QelIDftDatumFeature {
  GLOSSMARK_CLASS(QelEDftDatumFeature, QelBaseUnknown);

 public:
  /// The buffer stays null for an empty label.
  QelResult GetLabel(wchar_t** label) override {
    if (!label || *label) return kQelFail;
    QelUnicodeString string;
    QEL_TRY_OR_FAIL(GetLabel(string));
    if (string.IsEmpty()) return kQelOk;
    *label = string.ToWideBuffer();
    return QelOkIf(*label);
  }

  QelResult GetLabel(QelUnicodeString& label) override {
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    return text->GetString(label, kWholeText.start, kWholeText.end);
  }

  QelResult SetLabel(const wchar_t* label) override {
    if (!label) return kQelFail;
    return SetLabel(QelUnicodeString(label));
  }

  QelResult SetLabel(const QelUnicodeString& label) override {
    const QelIDrwText_var text = this;
    QEL_REQUIRE_HANDLE(text);
    return text->SetString(label, kLabelStart, kLabelEnd);
  }
};

QEL_BIND_BOA(DfDftDatumFeature, QelIDftDatumFeature, QelEDftDatumFeature);
