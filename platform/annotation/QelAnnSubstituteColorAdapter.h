#pragma once

#include "platform/object/QelObject.h"

/// Replaces one colour by another wherever an element uses it.
class QelI2DSubstituteColor : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelI2DSubstituteColor, QelBaseUnknown);

 public:
  virtual QelResult SubstituteColor(unsigned oldRed, unsigned oldGreen, unsigned oldBlue,
                                    unsigned oldAlpha, unsigned newRed, unsigned newGreen,
                                    unsigned newBlue, unsigned newAlpha) = 0;
};
using QelI2DSubstituteColor_var = QelHandle<QelI2DSubstituteColor>;

/// Substitutes the line colour of the element's graphic properties; alpha plays no part.
class QEL_API QelAnnSubstituteColorAdapter : public virtual QelI2DSubstituteColor {
  QEL_CLASS(QelAnnSubstituteColorAdapter, QelBaseUnknown);

 public:
  QelResult SubstituteColor(unsigned oldRed, unsigned oldGreen, unsigned oldBlue, unsigned oldAlpha,
                            unsigned newRed, unsigned newGreen, unsigned newBlue,
                            unsigned newAlpha) override;
};
