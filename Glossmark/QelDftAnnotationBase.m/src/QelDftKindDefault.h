#pragma once

#include "QelDrwAnnotationDefaultAdapter.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

/// The default object of a kind that takes over the defaults of an earlier release's kind, which
/// the drafting catalog names.
class GLOSSMARK_API QelDftKindDefault : public QelDrwAnnotationDefaultAdapter {
  GLOSSMARK_CLASS(QelDftKindDefault, QelDrwAnnotationDefaultAdapter);

 public:
  /// `kQelFail` for a late type without an earlier one.
  QelResult GetPreviousLateType(QelUnicodeString& lateType) override {
    const std::string_view earlier = QelEarlierLateType(GetImpl()->IsA());
    if (earlier.empty()) return kQelFail;
    lateType = earlier;
    return kQelOk;
  }
};
