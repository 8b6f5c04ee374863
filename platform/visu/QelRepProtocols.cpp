/*
 * Lets a custom 2D rep be streamed for a mock-up viewer, through an extension bound to its class
 * name.
 */
#include "platform/visu/QelRepProtocols.h"

#include <ostream>

#include "platform/visu/Qel2DCustomRep.h"

namespace {

class QelECustomRepDmuStream : public virtual QelProtocolDmuStream {
  QEL_CLASS(QelECustomRepDmuStream, QelBaseUnknown);

 public:
  void Stream(std::ostream& geometry, std::ostream& attributes) override {
    // Each item adds one line to either stream, in the same order, so the lines of the two pair
    // up.
    for (const auto& item : QelCast<Qel2DCustomRep>(GetImpl())->GetItems()) {
      const Qel2DBoundingBox box = item.primitive->GetBox();
      geometry << static_cast<int>(item.primitive->GetKind()) << ' ' << box.XMin() << ' '
               << box.XMax() << ' ' << box.YMin() << ' ' << box.YMax() << '\n';
      attributes << item.attributes.GetStyleWord() << ' ' << item.attributes.GetColorWord() << '\n';
    }
  }
};

QEL_BIND("Qel2DCustomRep", QelProtocolDmuStream, QelECustomRepDmuStream);

}  // namespace
