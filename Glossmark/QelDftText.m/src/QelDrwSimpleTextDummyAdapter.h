#pragma once

#include "QelDrwInertSimpleText.h"
#include "QelDrwTextAdapter.h"

/// The base of the kinds that carry the operations of `QelIDrwSimpleText` without answering that
/// interface. A kind gives its sub-texts; every other operation logs a failed check and does
/// nothing. Such a kind writes its text by rules of its own: unless it says otherwise, the text
/// takes no links and does not wrap.
class GLOSSMARK_API QelDrwSimpleTextDummyAdapter : public QelDrwTextAdapter,
                                                   public QelDrwInertSimpleText {
  GLOSSMARK_CLASS(QelDrwSimpleTextDummyAdapter, QelDrwTextAdapter);

 public:
  QelIDrwSubText_var GetSubText(int index) override = 0;

 protected:
  QelResult CheckLinkTarget(const QelBaseUnknown_var& object,
                            const QelUnicodeString& attribute) override;
  QelResult CanChangeWrapping() override { return kQelNotImplemented; }
  bool SupportsLinks() override { return false; }

 private:
  void OnIgnoredCall() override;
};
