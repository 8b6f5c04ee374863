#pragma once

#include "Glossmark.h"

#include "platform/visu/QelModelNotifications.h"

/// Asks the display of a callout to colour it anew by its status, without building it again.
class GLOSSMARK_API QelAnnColorStatusNotif : public QelModify {
  GLOSSMARK_NOTIFICATION(QelAnnColorStatusNotif, QelModify);

 public:
  explicit QelAnnColorStatusNotif(QelBaseUnknown* callout) : QelModify(callout, 1) {}
};
