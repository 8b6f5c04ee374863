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

  QelResult GetSuperscriptOffsetFactor(double& factor) override {
    return Read(Parameter::SuperscriptOffset, factor);
  }
  QelResult SetSuperscriptOffsetFactor(double factor) override {
    return Write(Parameter::SuperscriptOffset, factor);
  }
  QelResult GetSuperscriptSizeFactor(double& factor) override {
    return Read(Parameter::SuperscriptSize, factor);
  }
  QelResult SetSuperscriptSizeFactor(double factor) override {
    return Write(Parameter::SuperscriptSize, factor);
  }
  QelResult GetSubscriptOffsetFactor(double& factor) override {
    return Read(Parameter::SubscriptOffset, factor);
  }
  QelResult SetSubscriptOffsetFactor(double factor) override {
    return Write(Parameter::SubscriptOffset, factor);
  }
  QelResult GetSubscriptSizeFactor(double& factor) override {
    return Read(Parameter::SubscriptSize, factor);
  }
  QelResult SetSubscriptSizeFactor(double factor) override {
    return Write(Parameter::SubscriptSize, factor);
  }

  QelResult GetTextBackField(int& backField) override {
    return Read(Parameter::BackField, backField);
  }
  QelResult SetTextBackField(int backField) override {
    return Write(Parameter::BackField, backField);
  }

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
