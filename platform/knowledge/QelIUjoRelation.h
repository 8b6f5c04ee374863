#pragma once

// Formulas. They are kept and checked, not evaluated.

#include "platform/knowledge/QelIUjoParm.h"

class QelIUjoRelation : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIUjoRelation, QelBaseUnknown);

 public:
  virtual QelUnicodeString Name() const = 0;
  virtual QelIUjoParm_var Output() const = 0;
};
using QelIUjoRelation_var = QelHandle<QelIUjoRelation>;

class QelIUjoRelationExp : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIUjoRelationExp, QelBaseUnknown);

 public:
  virtual QelUnicodeString Body() const = 0;
  /// Whether the body is not blank, and closes its brackets and its quotes.
  virtual bool IsWellFormed() const = 0;
};
using QelIUjoRelationExp_var = QelHandle<QelIUjoRelationExp>;

class QelIUjoRelationFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIUjoRelationFactory, QelBaseUnknown);

 public:
  /// A body that is not well formed is reported to the error manager, and still makes a formula.
  virtual QelIUjoRelation_var CreateFormula(const QelUnicodeString& name,
                                            const QelIUjoParm_var& output,
                                            const QelUnicodeString& body) = 0;
};
using QelIUjoRelationFactory_var = QelHandle<QelIUjoRelationFactory>;

/// Logs the errors of formulas, except between `Mute` and `Unmute`, which nest.
class QEL_API QelLifErrorManager {
 public:
  static QelLifErrorManager& Instance();

  void Mute() { ++muted_; }
  void Unmute() { --muted_; }
  void Report(std::string_view message) const;

 private:
  int muted_ = 0;
};
