#pragma once

#include <cstdlib>

/// Whether an environment switch is set. Present means set, whatever the value.
inline bool QelIsSwitchSet(const char* name) { return std::getenv(name) != nullptr; }

/// Whether the recorder replays a recorded session, which a replay harness sets up. Never in
/// interactive use.
inline bool QelIsReplayingRecord() { return false; }

/// The value of an environment variable, or null when it is not set.
inline const char* QelGetEnvironmentValue(const char* name) { return std::getenv(name); }
