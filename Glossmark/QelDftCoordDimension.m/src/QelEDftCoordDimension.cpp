/*
 * Reads a dimension's coordinates straight from its annotation value list, whose size alone tells
 * a plane point from a point in space.
 */
#include "Glossmark.h"

#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

/// The public interface of the coordinate dimension.
class QelEDftCoordDimension : public virtual QelIDftCoordDimension {
  GLOSSMARK_CLASS(QelEDftCoordDimension, QelBaseUnknown);

 public:
  QelResult GetCoordinates(int& kind, double& x, double& y, double& z) override {
    constexpr int kPointInSpace = 1;
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
    QEL_REQUIRE_POINTER(key);
    QEL_REQUIRE(attributes->HasAttribute(key));
    // Written before the check, as callers of earlier releases read it so.
    kind = attributes->GetListSize(key) - 2;
    // The cast turns a negative kind into a large number, so one comparison refuses both ends: one
    // value gives -1, four give 2, and only 0 and 1 pass.
    if (static_cast<unsigned>(kind) > kPointInSpace) {
      QEL_REPORT("Bad number of value in the coorddim");
      return kQelFail;
    }
    x = attributes->GetDouble(key, 1);
    y = attributes->GetDouble(key, 2);
    // List positions count from 1, and a plane point has no third value to read.
    z = kind == kPointInSpace ? attributes->GetDouble(key, 3) : 0.0;
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftCoordDimension, QelIDftCoordDimension, QelEDftCoordDimension);
