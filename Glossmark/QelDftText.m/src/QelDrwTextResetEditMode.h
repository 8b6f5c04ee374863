#pragma once

#include "Glossmark.h"

#include "platform/visu/QelModelNotifications.h"

/// Sent by the host when a text is no longer edited in place.
class GLOSSMARK_API QelDrwTextResetEditMode : public QelModify {
  GLOSSMARK_NOTIFICATION(QelDrwTextResetEditMode, QelModify);

 public:
  explicit QelDrwTextResetEditMode(QelBaseUnknown* object) : QelModify(object) {}
};
