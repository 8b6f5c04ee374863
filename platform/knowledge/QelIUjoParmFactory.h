#pragma once

#include "platform/knowledge/QelIUjoParm.h"

/// An enumeration type of knowledge: the names of its values, which count from 1.
class QelIEnumere : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIEnumere, QelBaseUnknown);

 public:
  virtual void SetValueNames(const QelListValQelUnicodeString& names) = 0;
  virtual const QelListValQelUnicodeString& GetValueNames() const = 0;
};
using QelIEnumere_var = QelHandle<QelIEnumere>;

/// Makes parameters without father. Containers answer it; a closed one makes none.
class QelIUjoParmFactory : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIUjoParmFactory, QelBaseUnknown);

 public:
  virtual QelIUjoParm_var CreateString(const QelUnicodeString& name,
                                       const QelUnicodeString& value) = 0;
  virtual QelIUjoParm_var CreateReal(const QelUnicodeString& name, double value) = 0;
  virtual QelIUjoParm_var CreateLength(const QelUnicodeString& name, double millimetres) = 0;
  virtual QelIUjoParm_var CreateAngle(const QelUnicodeString& name, double degrees) = 0;
  virtual QelIUjoParm_var CreateBoolean(const QelUnicodeString& name, bool value) = 0;
  /// `value` is a position in `valueNames`; any other makes no parameter.
  virtual QelIUjoParm_var CreateEnumere(const QelUnicodeString& name,
                                        const QelListValQelUnicodeString& valueNames,
                                        int value) = 0;
  /// The same with the names that the type has now; the parameter keeps its own copy.
  virtual QelIUjoParm_var CreateEnumere(const QelUnicodeString& name, const QelIEnumere_var& type,
                                        int value) = 0;
};
using QelIUjoParmFactory_var = QelHandle<QelIUjoParmFactory>;

struct QEL_API QelParmDictionary {
  /// Makes volatile parameters, and answers `QelIUjoRelationFactory` too.
  static QelIUjoParmFactory_var GetVolatileFactory();
  /// The one enumeration type of the process, as `QelIEnumere`: give it the names of the values
  /// before each creation.
  static QelBaseUnknown_var EnumType();
};
