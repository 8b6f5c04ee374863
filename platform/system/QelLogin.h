#pragma once

#include <optional>

#include "platform/system/QelExport.h"
#include "platform/system/QelUnicodeString.h"

/// The user's login name, of at most 255 characters; none when it cannot be found.
QEL_API std::optional<QelUnicodeString> QelGetLoginName();

/// Puts `name` in place of the system's answer until it is reset; an empty name cannot be found.
/// For hosts and tests.
QEL_API void QelSetLoginName(std::optional<QelUnicodeString> name);
