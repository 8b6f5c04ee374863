#pragma once

#include "platform/object/QelObject.h"

/// Cuts, copies and pastes the elements of views, for a host. What it holds lies, outside any view,
/// in the document that it was taken from, and is gone when that is closed.
class QEL_API QelClipboard {
 public:
  QelClipboard() = default;
  ~QelClipboard() { Clear(); }
  QelClipboard(const QelClipboard&) = delete;
  QelClipboard& operator=(const QelClipboard&) = delete;

  /// When one of the objects refuses, these two fail and change nothing.
  QelResult Copy(const QelListValQelBaseUnknown_var& selected);
  QelResult Cut(const QelListValQelBaseUnknown_var& selected);
  /// Why the last copy or cut was refused, when the object gave a reason.
  const QelUnicodeString& GetRefusal() const { return refusal_; }

  /// Puts new copies into the view of `target` and gives them; none when it has no view.
  QelListValQelBaseUnknown_var Paste(QelBaseUnknown* target) const;
  void Clear();

 private:
  bool Accepts(QelBaseUnknown* object);

  QelListValQelBaseUnknown_var contents_;
  QelUnicodeString refusal_;
};
