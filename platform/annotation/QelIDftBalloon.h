#pragma once

#include "platform/annotation/QelIDftText.h"

class QelIUjoParm;

inline constexpr char DfDftBalloon[] = "DftBalloon";

/// The public interface of a balloon: a short text, usually in a circle, on a leader.
class QelIDftBalloon : public virtual QelIDftText {
  QEL_INTERFACE(QelIDftBalloon, QelIDftText);

 public:
  /// The caller frees the buffer, which stays null for an empty text.
  virtual QelResult GetBalloonString(wchar_t** text) = 0;
  virtual QelResult SetBalloonString(const wchar_t* text) = 0;
  /// The output stays null for a balloon that is not linked.
  virtual QelResult GetLinkedParameter(QelIUjoParm** parameter) = 0;
  /// Makes the balloon show a knowledge parameter in place of its text.
  virtual QelResult SetLinkedParameter(QelBaseUnknown* parameter) = 0;
};
using QelIDftBalloon_var = QelHandle<QelIDftBalloon>;
