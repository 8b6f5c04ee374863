#pragma once

#include "platform/object/QelObject.h"

class QelIType;
using QelIType_var = QelHandle<QelIType>;

/// A type of knowledge instances.
class QelIType : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIType, QelBaseUnknown);

 public:
  virtual QelUnicodeString Name() const = 0;
  /// The name that users see.
  virtual QelUnicodeString UserName() const = 0;
  /// True also for the type itself.
  virtual bool IsASortOf(const QelIType_var& other) const = 0;
};

/// The knowledge types of the process. Those of annotations are known from the start.
class QelITypeDictionary : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelITypeDictionary, QelBaseUnknown);

 public:
  virtual QelIType_var FindType(const QelUnicodeString& name) const = 0;
  /// A type that is known already stays as it is.
  virtual QelIType_var DefineType(const QelUnicodeString& name, const QelUnicodeString& userName,
                                  const QelIType_var& superType) = 0;
};
using QelITypeDictionary_var = QelHandle<QelITypeDictionary>;

struct QEL_API QelGlobalFunctions {
  static QelITypeDictionary_var GetTypeDictionary();
};
