#pragma once

#include "Glossmark.h"

#include "platform/object/QelNotification.h"

/// News of a text that the host sends and receives, with a value whose meaning is the host's.
class GLOSSMARK_API QelDrwTextNotifUpdate : public QelNotification {
  GLOSSMARK_NOTIFICATION(QelDrwTextNotifUpdate, QelNotification);

 public:
  explicit QelDrwTextNotifUpdate(int value) : value_(value) {}

  int GetValue() const { return value_; }

 private:
  int value_;
};
