#pragma once

#include "Glossmark.h"

#include "platform/object/QelNotification.h"

/// Tells the host that the properties or the frame of a text have changed.
class GLOSSMARK_API QelDrwTextNotifUR : public QelNotification {
  GLOSSMARK_NOTIFICATION(QelDrwTextNotifUR, QelNotification);
};
