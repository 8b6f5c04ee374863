#pragma once

#include "platform/object/QelObject.h"

class QelMathTransformation2D;

/// Moves an element as an interactive command does: one `BeforeMove`, any number of `Move`s, one
/// `AfterMove`.
class QelIMove2D : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIMove2D, QelBaseUnknown);

 public:
  virtual QelResult BeforeMove() = 0;
  virtual void Move(const QelMathTransformation2D& transformation) = 0;
  virtual QelResult AfterMove() = 0;
  /// The objects that a move of this one moves.
  virtual QelListValQelBaseUnknown_var GetMovable() = 0;
};
using QelIMove2D_var = QelHandle<QelIMove2D>;

/// Gives an element taken out of a ditto the place, angle and size that the ditto showed it with.
class QelIDftEquivMatrixForExplode : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftEquivMatrixForExplode, QelBaseUnknown);

 public:
  virtual QelResult BeforeEquivMove() = 0;
  virtual QelResult EquivMove(const QelMathTransformation2D& transformation) = 0;
  virtual QelResult AfterEquivMove() = 0;
};
using QelIDftEquivMatrixForExplode_var = QelHandle<QelIDftEquivMatrixForExplode>;
