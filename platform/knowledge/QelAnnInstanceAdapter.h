#pragma once

#include "platform/knowledge/QelUjoInstanceAdapter.h"

/// The base of the extensions that make an annotation a knowledge instance. Bind a subclass to
/// `QelIInstanceAttributes`, `QelIInstance` and `QelIParmPublisher`.
class QEL_API QelAnnInstanceAdapter : public QelUjoInstanceAdapter {
  QEL_CLASS(QelAnnInstanceAdapter, QelUjoInstanceAdapter);

 public:
  /// The kind's own attribute of that name, or else a parameter that was appended.
  QelIValue_var GetValue(const QelUnicodeString& name) override;

  QelUnicodeString GetKnowledgeTypeName() override = 0;
  /// Empty for a name that is no attribute of the kind.
  virtual QelIValue_var GetVolatileValue(const QelUnicodeString& name) = 0;
};
