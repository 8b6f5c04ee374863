/*
 * Answers a request for an alternate rep with a flattened copy of the laid-out text that this
 * extension is bound to. When the implementation is of another class, the answer is an empty
 * reference.
 */
#include "QelDrwComplexTextRep.h"

#include "platform/visu/QelRepProtocols.h"

namespace {

/// Stands in for a laid-out text with its flat copy.
class QelEAltRepProviderComplexTextRep : public virtual QelProtocolAlternateRepProvider {
  GLOSSMARK_CLASS(QelEAltRepProviderComplexTextRep, QelBaseUnknown);

 public:
  QelRef<Qel2DRep> BuildAternateRep() override {
    const auto* text = QelCast<QelDrwComplexTextRep>(GetImpl());
    if (!QEL_CHECK_POINTER(text)) return {};
    return text->CreateFlattenedCopy();
  }
};

}  // namespace

QEL_BIND("QelDrwComplexTextRep", QelProtocolAlternateRepProvider, QelEAltRepProviderComplexTextRep);
