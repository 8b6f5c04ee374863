#pragma once

#include "platform/drafting/QelDrwFrameType.h"
#include "platform/object/QelObject.h"

/// The data block of a frame whose size is stored. A round or square frame uses only the width.
struct QelDrwFrameSize {
  double width = 10;
  double height = 10;

  friend bool operator==(const QelDrwFrameSize&, const QelDrwFrameSize&) = default;
};

/// The room between a text and a frame that grows with it.
struct QelDrwFrameMargins {
  double horizontal = 10;
  double vertical = 10;
};

/// The frame around the whole text of an annotation. A write that is refused gives
/// `kQelInvalidArg` and changes nothing.
class QelIDrwAnnFrame : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwAnnFrame, QelBaseUnknown);

 public:
  virtual QelDrwFrameType GetFrameType() = 0;
  virtual QelResult SetFrameType(QelDrwFrameType type) = 0;
  /// The name is just another spelling of the type.
  virtual QelUnicodeString GetFrameName() = 0;
  virtual QelResult SetFrameName(const QelUnicodeString& name) = 0;

  /// 1 when the inside is painted, else 0. It is also the flag that the layout asks for.
  virtual int GetFill() = 0;
  virtual QelResult SetFill(int fill) = 0;

  virtual QelDrwFrameSize GetSize() = 0;
  virtual QelResult SetSize(const QelDrwFrameSize& size) = 0;
  virtual QelDrwFrameMargins GetMargins() = 0;
  virtual QelResult SetMargins(const QelDrwFrameMargins& margins) = 0;
};
using QelIDrwAnnFrame_var = QelHandle<QelIDrwAnnFrame>;
