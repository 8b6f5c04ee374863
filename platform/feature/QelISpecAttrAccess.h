#pragma once

#include "platform/feature/QelISpecObject.h"
#include "platform/system/QelShared.h"

/// Reads and writes the attributes of a feature.
///
/// Lists count from 1. Position 0 addresses a scalar (as does 1); in a write to a list it appends,
/// as does size + 1. Misuse is harmless: with a null or foreign key, a value of another kind or a
/// position outside the list, a read gives 0 or nothing and a write answers `kQelFail`, as does any
/// write to a deleted feature. A reference lasts until the attribute is next written.
class QelISpecAttrAccess : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISpecAttrAccess, QelBaseUnknown);

 public:
  /// Null when the feature has no such attribute. This searches; the key sets do not.
  virtual QelAttrKey GetAttrKey(std::string_view name) const = 0;
  virtual bool HasAttribute(QelAttrKey key) const = 0;
  /// A list has a value when it has an element.
  virtual bool HasValue(QelAttrKey key) const = 0;
  /// 1 or 0 for a scalar.
  virtual int GetListSize(QelAttrKey key) const = 0;

  virtual int GetInteger(QelAttrKey key, int position = 0) const = 0;
  bool GetBoolean(QelAttrKey key) const { return GetInteger(key) != 0; }
  virtual double GetDouble(QelAttrKey key, int position = 0) const = 0;
  virtual const QelUnicodeString& GetString(QelAttrKey key, int position = 0) const = 0;
  virtual QelISpecObject_var GetSpecObject(QelAttrKey key, int position = 0) const = 0;

  virtual QelResult SetInteger(QelAttrKey key, int value, int position = 0) = 0;
  QelResult SetBoolean(QelAttrKey key, bool value) { return SetInteger(key, value ? 1 : 0); }
  virtual QelResult SetDouble(QelAttrKey key, double value, int position = 0) = 0;
  virtual QelResult SetString(QelAttrKey key, QelUnicodeString value, int position = 0) = 0;
  /// The string of a single-valued attribute as a value that the caller may keep; null when the
  /// attribute holds none. While anyone keeps it, a write gives the attribute another string, so
  /// the address tells whether the attribute still holds that very value.
  virtual QelShared<const QelUnicodeString> ShareString(QelAttrKey key) const = 0;
  /// `SetString` of a single-valued attribute, with a value that the caller may keep sharing.
  virtual QelResult SetSharedString(QelAttrKey key, QelShared<const QelUnicodeString> value) = 0;
  /// Takes any part of a feature. None unsets a scalar and is a null entry in a list. An
  /// aggregating attribute takes the feature from its former father, refuses the holder's own
  /// ancestors, and deletes the feature that it replaces.
  virtual QelResult SetSpecObject(QelAttrKey key, const QelBaseUnknown_var& feature,
                                  int position = 0) = 0;

  virtual const QelRawCollint& GetIntegers(QelAttrKey key) const = 0;
  virtual const QelRawColldouble& GetDoubles(QelAttrKey key) const = 0;
  virtual const QelListValQelUnicodeString& GetStrings(QelAttrKey key) const = 0;
  virtual QelListValQelISpecObject_var GetSpecObjects(QelAttrKey key) const = 0;

  virtual QelResult SetIntegers(QelAttrKey key, QelRawCollint values) = 0;
  virtual QelResult SetDoubles(QelAttrKey key, QelRawColldouble values) = 0;
  virtual QelResult SetStrings(QelAttrKey key, QelListValQelUnicodeString values) = 0;

  /// The first position of a feature in the attribute, or 0.
  virtual int Locate(QelAttrKey key, const QelBaseUnknown_var& feature) const = 0;
  /// Takes an element of a list out and puts it back so that it stands at `to`.
  virtual QelResult MoveElement(QelAttrKey key, int from, int to) = 0;
  /// Puts every element of a list in its new place at once: `order`(i) is the position, before, of
  /// the element that goes to position i. `kQelFail` unless it names each position once.
  virtual QelResult ReorderElements(QelAttrKey key, const QelRawCollint& order) = 0;
  /// Removing or unsetting deletes aggregated features.
  virtual QelResult RemoveElement(QelAttrKey key, int position) = 0;
  virtual QelResult Unset(QelAttrKey key) = 0;
};
using QelISpecAttrAccess_var = QelHandle<QelISpecAttrAccess>;
