#pragma once

#include <cstdlib>

/// Whether an environment switch is set. Present means set, whatever the value.
inline bool QelIsSwitchSet(const char* name) { return std::getenv(name) != nullptr; }
