#pragma once

#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/object/QelObject.h"

/// Unties a table from its bill without telling the bill: the link goes, and with it the ids of
/// the rows and columns and the range of items. A table that shows no bill keeps none of them.
/// A `subscriber` given drops its connections while the link goes, and makes them again before
/// the ids go.
QelResult QelDropBOMTie(const QelBaseUnknown_var& table, QelIDrwSubscriber* subscriber = nullptr);
