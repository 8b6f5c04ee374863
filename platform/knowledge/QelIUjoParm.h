#pragma once

// Knowledge parameters: features that hold one named value. One without a document is volatile.

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/knowledge/QelUjoFormat.h"

/// A value, as any of the basic types. Lengths are in millimetres and angles in degrees; an
/// enumerated value counts from 1, and a string is the number 0.
class QelIValue : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIValue, QelBaseUnknown);

 public:
  virtual QelUnicodeString AsString() const = 0;
  virtual double AsReal() const = 0;
  bool AsBoolean() const { return AsReal() != 0.0; }
};
using QelIValue_var = QelHandle<QelIValue>;

class QelIUjoParm : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIUjoParm, QelBaseUnknown);

 public:
  /// The late type of parameters.
  static constexpr const char* ClassName() { return "QelUjoParm"; }

  virtual QelUnicodeString Name() const = 0;
  /// The value with its unit, as in "12.5mm".
  virtual QelUnicodeString Show() const = 0;
  /// The value without its unit.
  virtual QelUnicodeString Content() const = 0;
  /// Whether the value is a real, a length or an angle.
  virtual bool IsNumeric() const = 0;

  /// A format writes both texts of a numeric value. It is not stored with the document.
  virtual QelRef<QelUjoFormat> GetFormat() const = 0;
  virtual void SetFormat(QelRef<QelUjoFormat> format) = 0;

  /// Each sends the change event when the value differs, and refuses one of another type. A
  /// Boolean takes 0 and 1, an enumeration the position of a name.
  virtual QelResult Valuate(double value) = 0;
  virtual QelResult Valuate(const QelUnicodeString& value) = 0;
};
using QelIUjoParm_var = QelHandle<QelIUjoParm>;

/// Announces that the publisher, a parameter, has a new value.
class QEL_API QelUjoValueNotification : public QelNotification {
  QEL_NOTIFICATION(QelUjoValueNotification, QelNotification);
};

/// The events of a parameter, which is itself their publisher.
class QelIParmEvents : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIParmEvents, QelBaseUnknown);

 public:
  static QelCallbackEvent GetChangeEvent() { return QelUjoValueNotification::ClassName(); }
  static QelCallbackEvent GetDeleteEvent() { return QelISpecEvents::GetDeleteEvent(); }
};
using QelIParmEvents_var = QelHandle<QelIParmEvents>;

/// Whether `object` is a parameter that belongs to no document.
QEL_API bool QelUjo_IsVolatile(const QelBaseUnknown_var& object);

/// An attribute as a value: the parameter that it holds, or a volatile one with its present
/// content. Empty for a missing attribute, a list and any other feature.
QEL_API QelIValue_var QelUjo_GetAttributeValue(const QelISpecAttrAccess_var& owner, QelAttrKey key);
