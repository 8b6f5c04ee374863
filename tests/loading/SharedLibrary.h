#pragma once

/// A shared library that is loaded for as long as this object lives.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* path);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool IsLoaded() const { return handle_ != nullptr; }

  /// Null when the library exports no such name.
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(FindAddress(name));
  }

 private:
  void* FindAddress(const char* name) const;

  void* handle_;
};
