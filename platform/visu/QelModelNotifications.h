#pragma once

#include "platform/object/QelNotification.h"
#include "platform/visu/QelVisPropertiesValues.h"

/// News of one model object, which it does not keep alive.
class QEL_API QelModelNotification : public QelNotification {
  QEL_CLASS(QelModelNotification, QelNotification);

 public:
  /// The whole of the object that was given; null once that is gone.
  QelBaseUnknown* GetObjectW() const { return object_.Get(); }

 protected:
  explicit QelModelNotification(QelBaseUnknown* object)
      : object_(object ? object->GetImpl() : nullptr) {}

 private:
  QelBaseUnknown_WR object_;
};

class QEL_API QelModify : public QelModelNotification {
  QEL_NOTIFICATION(QelModify, QelModelNotification);

 public:
  explicit QelModify(QelBaseUnknown* object, int kind = 0)
      : QelModelNotification(object), kind_(kind) {}

  /// Its meaning is the sender's.
  int GetKind() const { return kind_; }

 private:
  int kind_;
};

/// The object moved, and kept its shape.
class QEL_API QelModifyGeometry : public QelModify {
  QEL_NOTIFICATION(QelModifyGeometry, QelModify);

 public:
  explicit QelModifyGeometry(QelBaseUnknown* object) : QelModify(object) {}
};

class QEL_API QelModifyVisProperties : public QelModify {
  QEL_NOTIFICATION(QelModifyVisProperties, QelModify);

 public:
  QelModifyVisProperties(QelBaseUnknown* object, QelVisGeometry geometry, QelVisPropertyType type,
                         const QelVisPropertiesValues& values)
      : QelModify(object), geometry_(geometry), type_(type), values_(values) {}

  QelVisGeometry GetGeometry() const { return geometry_; }
  QelVisPropertyType GetPropertyType() const { return type_; }
  const QelVisPropertiesValues& GetValues() const { return values_; }

 private:
  QelVisGeometry geometry_;
  QelVisPropertyType type_;
  QelVisPropertiesValues values_;
};

/// The object was made. Its father dispatches it.
class QEL_API QelCreate : public QelModelNotification {
  QEL_NOTIFICATION(QelCreate, QelModelNotification);

 public:
  explicit QelCreate(QelBaseUnknown* object) : QelModelNotification(object) {}
};

/// The object is about to leave the display.
class QEL_API QelDelete : public QelModelNotification {
  QEL_NOTIFICATION(QelDelete, QelModelNotification);

 public:
  explicit QelDelete(QelBaseUnknown* object) : QelModelNotification(object) {}
};
