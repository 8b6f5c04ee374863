#pragma once

#include "platform/object/QelObject.h"

class QelIDftTextRange;

/// The late type of a roughness symbol.
inline constexpr char DfDftRough[] = "DftRough";

/// The public interface of a roughness symbol (surface texture symbol): a V with a closing bar or
/// an inner circle, a specification line, an all-around circle, eight texts and a lay symbol.
/// Texts count from 1: 1 and 2 the requirements, 3 another requirement, 4 the production method, 5
/// the machining allowance, 6 the cut-off, 7 the maximum and 8 the minimum. A text range handed out
/// leaves with one reference; the output must arrive empty.
class QelIDftRough : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftRough, QelBaseUnknown);

 public:
  virtual QelResult GetText(int index, QelIDftTextRange** range) = 0;
  /// 0 basic, 1 machining required, 2 machining prohibited; `kQelInvalidArg` for any other.
  virtual QelResult SetType(int type) = 0;
  virtual QelResult GetType(int* type) = 0;
  /// The lay: 0 none, then "=", perpendicular, "X", "M", "C", "R" and "P" for 1 to 7.
  virtual QelResult SetLayMode(int mode) = 0;
  virtual QelResult GetLayMode(int* mode) = 0;
  virtual QelResult SetAllAround(bool on) = 0;
  virtual QelResult GetAllAround(bool* on) = 0;
  virtual QelResult SetSpecificationLine(bool on) = 0;
  virtual QelResult GetSpecificationLine(bool* on) = 0;
  /// Turns the whole symbol by a half turn.
  virtual QelResult SetInverted(bool on) = 0;
  virtual QelResult GetInverted(bool* on) = 0;
  /// The text of the lay symbol.
  virtual QelResult GetLayRange(QelIDftTextRange** range) = 0;
};
using QelIDftRough_var = QelHandle<QelIDftRough>;
