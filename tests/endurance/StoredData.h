#pragma once

#include <string>

#include "platform/object/QelObject.h"

/// The attributes and properties of a feature and of those below it, as a text to compare.
std::string DescribeStoredData(const QelBaseUnknown_var& feature);
