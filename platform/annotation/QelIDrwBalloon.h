#pragma once

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwSimpleText.h"

/// The late type of earlier releases.
inline constexpr char DfDrwBalloon[] = "DrwBalloon";

/// A balloon, of the earlier or of the current type. It carries the simple-text operations, but
/// binding it does not make an object answer `QelIDrwSimpleText`.
class QelIDrwBalloon : public virtual QelIDrwAnnotationComponent, public virtual QelIDrwSimpleText {
  QEL_INTERFACE(QelIDrwBalloon, QelIDrwAnnotationComponent);

 public:
  virtual QelResult SetString(const QelUnicodeString& text) = 0;
  /// Null unlinks the balloon and empties it.
  virtual QelResult SetLinkedParameter(QelBaseUnknown* parameter) = 0;
  virtual QelResult GetLinkedParameter(QelIUjoParm** parameter) = 0;
};
using QelIDrwBalloon_var = QelHandle<QelIDrwBalloon>;
