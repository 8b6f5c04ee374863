#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDftTextRange.h"

/// The stored data of an edge indicator: its five texts, its anchor code, blanking, scale mode,
/// line spacing and version. No operation tells the display; the next build does.
class QelIAnnIndicEdgeModel : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnIndicEdgeModel, QelBaseUnknown);

 public:
  /// A new range over the whole text of a slot from 1 to 5; `kQelFail` for another slot.
  virtual QelResult GetTextRange(int slot, QelIDftTextRange_var& range) = 0;
  /// Keeps only the first text.
  virtual QelResult RemoveExtraTexts() = 0;
  /// 1 to 9 count as 31 to 39, and 11 to 19 too; 21 to 29 and 31 to 39 are kept, others refused
  /// with `kQelFail`. 36 is what an unset code reads, and is not written as long as none is.
  virtual QelResult SetAnchorPosition(int code) = 0;
  virtual QelResult GetAnchorPosition(int* code) = 0;
  /// Another version than the current one is reported, and stored all the same.
  virtual QelResult SetVersion(const int& version) = 0;
  virtual QelResult GetVersion(int& version) = 0;
  /// 0 none, 1 over what lies behind, 2 over geometry too; others `kQelUnexpected`.
  virtual QelResult SetBlanking(const int& blanking) = 0;
  virtual QelResult GetBlanking(int& blanking) = 0;
  /// 1 keeps the leaders' deltas from the view's scale; others than 0 and 1 `kQelUnexpected`.
  virtual QelResult SetScale(const int& scale) = 0;
  virtual QelResult GetScale(int& scale) = 0;
  virtual QelResult SetLineSpacing(const double& spacing) = 0;
  virtual QelResult GetLineSpacing(double& spacing) = 0;
};
using QelIAnnIndicEdgeModel_var = QelHandle<QelIAnnIndicEdgeModel>;
