#pragma once

#include "Glossmark.h"

#include "platform/visu/QelModelNotifications.h"

/// Sent by the host to have the rep of a text edited in place.
class GLOSSMARK_API QelDrwTextSwitchToEditMode : public QelModify {
  GLOSSMARK_NOTIFICATION(QelDrwTextSwitchToEditMode, QelModify);

 public:
  explicit QelDrwTextSwitchToEditMode(QelBaseUnknown* object) : QelModify(object) {}
};
