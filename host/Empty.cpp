// The host has no sources of its own yet.
