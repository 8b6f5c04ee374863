#pragma once

#include "platform/object/QelObject.h"

/// Unties a table from its bill without telling the bill: the link goes, and with it the ids of
/// the rows and columns and the range of items. A table that shows no bill keeps none of them.
QelResult QelDropBOMTie(const QelBaseUnknown_var& table);
