#pragma once

#include "Glossmark.h"

#include "platform/knowledge/QelAnnInstanceAdapter.h"

/// Declares `Class`, which shows a kind to rules and formulas as the knowledge type `typeName`
/// with no attribute of its own, and binds it to `lateType` for the three interfaces of an
/// instance.
#define GLOSSMARK_BIND_PLAIN_INSTANCE(lateType, Class, typeName)                            \
  class Class : public QelAnnInstanceAdapter {                                              \
    GLOSSMARK_CLASS(Class, QelAnnInstanceAdapter);                                          \
                                                                                            \
   public:                                                                                  \
    QelUnicodeString GetKnowledgeTypeName() override { return QelUnicodeString(typeName); } \
    QelIValue_var GetVolatileValue(const QelUnicodeString&) override { return nullptr; }    \
  };                                                                                        \
  QEL_BIND_TIE(lateType, QelIInstanceAttributes, Class);                                    \
  QEL_BIND_TIE(lateType, QelIInstance, Class);                                              \
  QEL_BIND_TIE(lateType, QelIParmPublisher, Class)
