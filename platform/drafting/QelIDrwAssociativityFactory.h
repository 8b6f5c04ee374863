#pragma once

#include "platform/drafting/QelIDrwAssociativePosition.h"

/// Makes the links of an annotation, a leader or an end of an arrow, and attaches them to it. `out`
/// receives the interface `iid` of the new link, with one reference.
class QelIDrwAssociativityFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwAssociativityFactory, QelBaseUnknown);

 public:
  virtual QelResult CreatePositionFromPoint(const double point[2], QelBaseUnknown* element,
                                            bool rigid, int behavior, int projection,
                                            const QelIID& iid, void** out) = 0;
  virtual QelResult CreatePositionFrom3DPoint(const double point[3], QelBaseUnknown* element,
                                              bool rigid, int behavior, int projection,
                                              const QelIID& iid, void** out) = 0;
  virtual QelResult CreatePositionOnElements(const double point[2], QelBaseUnknown* element,
                                             QelBaseUnknown* secondElement, const QelIID& iid,
                                             void** out) = 0;
  virtual QelResult CreateOrientation(const double point[2], QelBaseUnknown* element,
                                      const QelIID& iid, void** out, int mode) = 0;
  virtual QelResult Create3DOrientation(const double point[3], QelBaseUnknown* element,
                                        const QelIID& iid, void** out, int mode) = 0;
};
using QelIDrwAssociativityFactory_var = QelHandle<QelIDrwAssociativityFactory>;
