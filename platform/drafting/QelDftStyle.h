/*
 * Keeps the values of one style in a single table by dotted name, whatever their type. A name
 * holds one value, so setting it as another type replaces the first.
 */
#pragma once

// Private to the drafting base.

#include "platform/drafting/QelDottedValues.h"
#include "platform/drafting/QelIDftStyle.h"

class QelDftStyle : public virtual QelIDftStyle {
  QEL_CLASS(QelDftStyle, QelBaseUnknown);

 public:
  explicit QelDftStyle(int version) : version_(version) {}

  int GetVersion() const override { return version_; }
  bool HasNode(QelDottedKey key) const override { return values_.HasNode(key); }

  // The pointer leads into the table: setting the same name again changes or ends what it points
  // to.
  const QelUnicodeString* GetString(QelDottedKey key) const override {
    return values_.Find<QelUnicodeString>(key);
  }
  // An integer also serves as a real: 3 set by `SetInteger` reads as 3.0. The reverse does not
  // hold, so `GetInteger` finds nothing where 2.5 was set.
  std::optional<double> GetReal(QelDottedKey key) const override {
    const double* value = values_.Find<double>(key);
    return value ? *value : std::optional<double>(GetInteger(key));
  }
  std::optional<int> GetInteger(QelDottedKey key) const override {
    const int* value = values_.Find<int>(key);
    return value ? std::optional(*value) : std::nullopt;
  }
  const QelRawCollint* GetIntegers(QelDottedKey key) const override {
    return values_.Find<QelRawCollint>(key);
  }

  void SetString(QelDottedKey key, QelUnicodeString value) override {
    values_.Set(key, std::move(value));
  }
  void SetReal(QelDottedKey key, double value) override { values_.Set(key, value); }
  void SetInteger(QelDottedKey key, int value) override { values_.Set(key, value); }
  void SetIntegers(QelDottedKey key, QelRawCollint values) override {
    values_.Set(key, std::move(values));
  }

 private:
  int version_;
  QelDottedValues<QelUnicodeString, double, int, QelRawCollint> values_;
};
