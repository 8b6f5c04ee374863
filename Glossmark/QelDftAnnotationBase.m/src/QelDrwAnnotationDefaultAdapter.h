#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelIDrwDefault.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"

/// Keeps a copy of an annotation as the default of its kind, under its own late type. A default of
/// the kind's earlier late type is migrated when it is first looked up.
class GLOSSMARK_API QelDrwAnnotationDefaultAdapter : public virtual QelIDrwDefault {
  GLOSSMARK_CLASS(QelDrwAnnotationDefaultAdapter, QelBaseUnknown);

 public:
  /// Replaces every default of the kind; when no copy can be made they stay.
  void StoreAsDefault(const char* context) override;
  /// The name plays no part.
  QelISpecObject_var CreateFromDefault(const QelUnicodeString& name,
                                       const QelIContainer_var& container) override;
  /// `found` must arrive null and leaves with one reference. `kQelFalse` when there is no default.
  virtual QelResult GetDefault(QelIDrwDefaultContainer* defaults, QelBaseUnknown** found);
  /// Answers `kQelNotImplemented` for a kind that had no earlier late type.
  virtual QelResult GetPreviousLateType(QelUnicodeString& lateType);

 protected:
  /// Strips what a copy must not keep: its links, its alias, and all leaders but the first.
  virtual void ResetLeaderAssociativity(QelISpecObject* copy);

 private:
  QelResult DeleteDefaults(QelIDrwDefaultContainer& defaults);
};
