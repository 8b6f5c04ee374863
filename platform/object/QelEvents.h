#pragma once

// Callbacks from one object (the publisher) to another (the subscriber). Neither keeps the other
// alive, and a callback ends with either of them. Any part of a whole stands for the whole.

#include <functional>

#include "platform/object/QelNotification.h"

/// The name of an event: the `ClassName()` of its notification, compared by address.
using QelCallbackEvent = const char*;
/// Identifies a callback; 0 is none.
using QelCallback = long long;
using QelCallbackFunction =
    std::function<void(QelBaseUnknown& publisher, const QelNotification& notification)>;

/// Gives 0 when an argument is missing or either object is deleted.
QEL_API QelCallback AddCallback(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                                QelCallbackEvent event, QelCallbackFunction function);
QEL_API void RemoveCallback(QelBaseUnknown* subscriber, QelCallback id);
/// Removes the subscriber's callbacks on one event of a publisher and tells how many there were.
QEL_API int RemoveCallbacksOn(QelBaseUnknown* subscriber, QelBaseUnknown* publisher,
                              QelCallbackEvent event);

/// Calls the publisher's callbacks on the notification's event, oldest first. A callback may remove
/// any callback and delete either object; one that it adds is first called by the next dispatch.
QEL_API void DispatchCallbacks(QelBaseUnknown& publisher, const QelNotification& notification);
/// The same for an event that carries notifications of any class.
QEL_API void DispatchCallbacks(QelBaseUnknown& publisher, QelCallbackEvent event,
                               const QelNotification& notification);
