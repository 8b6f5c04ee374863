#pragma once

#include "QelDrwInertSimpleText.h"
#include "QelDrwTextAdapter.h"

/// The base of the kinds that carry the operations of `QelIDrwSimpleText` without answering that
/// interface. A kind gives its sub-texts; every other operation logs a failed check and does
/// nothing.
class GLOSSMARK_API QelDrwSimpleTextDummyAdapter : public QelDrwTextAdapter,
                                                   public QelDrwInertSimpleText {
  GLOSSMARK_CLASS(QelDrwSimpleTextDummyAdapter, QelDrwTextAdapter);

 public:
  QelIDrwSubText_var GetSubText(int index) override = 0;

 private:
  void OnIgnoredCall() override;
};
