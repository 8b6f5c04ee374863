#include "QelAnnTextPropertiesAdapter.h"

#include "platform/drafting/QelIDrwAnnFrame.h"

/// The text properties of a free text: it adds scripts, the back field and the frame's margins.
class QelEDrwTextProperties : public QelAnnTextPropertiesAdapter {
  GLOSSMARK_CLASS(QelEDrwTextProperties, QelAnnTextPropertiesAdapter);

 public:
  QelResult GetSuperscript(QelBoolean& on) override { return ReadFlag(Property::Superscript, on); }
  QelResult SetSuperscript(QelBoolean on) override {
    return WriteScript(Property::Superscript, on);
  }
  QelResult GetSubscript(QelBoolean& on) override { return ReadFlag(Property::Subscript, on); }
  QelResult SetSubscript(QelBoolean on) override { return WriteScript(Property::Subscript, on); }

#define QEL_TEXT_PARAMETER(Name, Type, Key)                                         \
  QelResult Get##Name(Type& value) override { return Read(Parameter::Key, value); } \
  QelResult Set##Name(Type value) override { return Write(Parameter::Key, value); }
  QEL_TEXT_PARAMETER(SuperscriptOffsetFactor, double, SuperscriptOffset)
  QEL_TEXT_PARAMETER(SuperscriptSizeFactor, double, SuperscriptSize)
  QEL_TEXT_PARAMETER(SubscriptOffsetFactor, double, SubscriptOffset)
  QEL_TEXT_PARAMETER(SubscriptSizeFactor, double, SubscriptSize)
  QEL_TEXT_PARAMETER(TextBackField, int, BackField)
#undef QEL_TEXT_PARAMETER

  QelResult GetFrameMargin(double& horizontal, double& vertical) override {
    QelIDrwAnnFrame_var frame;
    QEL_TRY(GetGlobalFrame(frame));
    const QelDrwFrameMargins margins = frame->GetMargins();
    horizontal = margins.horizontal;
    vertical = margins.vertical;
    return kQelOk;
  }

  QelResult SetFrameMargin(double horizontal, double vertical) override {
    QelIDrwAnnFrame_var frame;
    QEL_TRY(GetGlobalFrame(frame));
    return RecordFrameChange([&] { return frame->SetMargins({horizontal, vertical}); });
  }

 private:
  /// Writes the variant form, which the stored string does not tell from the plain one.
  QelResult WriteScript(Property script, QelBoolean on) {
    constexpr int kVariantScript = 2;
    return Write(script, on ? kVariantScript : 0);
  }
};

QEL_BIND_BOA("DrwText", QelIDrwTextProperties, QelEDrwTextProperties);
