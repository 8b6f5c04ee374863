#pragma once

// Symbols are hidden unless marked. Interfaces have no code of their own and need no mark.
#if defined(_WIN32)
#define QEL_EXPORT __declspec(dllexport)
// MinGW imports by itself; dllimport would also demand the vtables of header-only classes.
#if defined(__MINGW32__)
#define QEL_IMPORT
#else
#define QEL_IMPORT __declspec(dllimport)
#endif
#else
#define QEL_EXPORT __attribute__((visibility("default")))
#define QEL_IMPORT QEL_EXPORT
#endif

#if defined(QEL_BUILDING_PLATFORM)
#define QEL_API QEL_EXPORT
#else
#define QEL_API QEL_IMPORT
#endif
