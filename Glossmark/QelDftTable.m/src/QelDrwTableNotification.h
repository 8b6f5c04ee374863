#pragma once

#include "Glossmark.h"

#include "platform/object/QelNotification.h"

/// What a table feature tells the listeners of its model events.
class GLOSSMARK_API QelDrwTableNotification : public QelNotification {
  GLOSSMARK_NOTIFICATION(QelDrwTableNotification, QelNotification);

 public:
  /// The table is being removed.
  static constexpr int kRemoved = 1;

  explicit QelDrwTableNotification(int code) : code_(code) {}

  int GetNotifOrigin() const { return code_; }

 private:
  int code_;
};
