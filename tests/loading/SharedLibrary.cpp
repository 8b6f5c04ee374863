/*
 * Wraps the system's loader, LoadLibraryA on Windows and dlopen elsewhere, so that the library is
 * unloaded with its object if it was loaded at all.
 */
#include "tests/loading/SharedLibrary.h"

#if defined(_WIN32)

#include <windows.h>

SharedLibrary::SharedLibrary(const char* path) : handle_(LoadLibraryA(path)) {}

SharedLibrary::~SharedLibrary() {
  if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
}

void* SharedLibrary::FindAddress(const char* name) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

#else

#include <dlfcn.h>

// RTLD_NOW resolves undefined symbols at once, so a missing one fails the loading and not a later
// call.
SharedLibrary::SharedLibrary(const char* path) : handle_(dlopen(path, RTLD_NOW)) {}

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

void* SharedLibrary::FindAddress(const char* name) const { return dlsym(handle_, name); }

#endif
