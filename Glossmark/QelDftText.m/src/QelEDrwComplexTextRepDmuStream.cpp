/*
 * Sends a laid-out text to the two streams by flattening it and letting the copy's own stream
 * protocol write. Nothing is written when the implementation is of another class or the copy lacks
 * that protocol.
 */
#include "QelDrwComplexTextRep.h"

#include "platform/visu/QelRepProtocols.h"

namespace {

/// Streams a laid-out text as its flat copy.
class QelEDrwComplexTextRepDmuStream : public virtual QelProtocolDmuStream {
  GLOSSMARK_CLASS(QelEDrwComplexTextRepDmuStream, QelBaseUnknown);

 public:
  void Stream(std::ostream& geometry, std::ostream& attributes) override {
    const auto* text = QelCast<QelDrwComplexTextRep>(GetImpl());
    if (!text) return;
    const QelProtocolDmuStream_var copy = text->CreateFlattenedCopy();
    if (copy) copy->Stream(geometry, attributes);
  }
};

}  // namespace

QEL_BIND("QelDrwComplexTextRep", QelProtocolDmuStream, QelEDrwComplexTextRepDmuStream);
