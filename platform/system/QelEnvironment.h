#pragma once

#include <cstdlib>

/// Whether an environment switch is set. Present means set, whatever the value.
inline bool QelIsSwitchSet(const char* name) { return std::getenv(name) != nullptr; }

/// Whether the recorder replays a recorded session, which a replay harness sets up. Never in
/// interactive use.
inline bool QelIsReplayingRecord() { return false; }
