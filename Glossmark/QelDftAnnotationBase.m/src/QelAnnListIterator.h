#pragma once

#include "Glossmark.h"

/// Walks its own copy of a list of objects, in both directions. Positions count from 1 and may lie
/// outside the list; a misuse is a failed check, after which the operation goes on.
class GLOSSMARK_API QelAnnListIterator {
 public:
  QelAnnListIterator(const QelAnnListIterator&) = default;
  const QelAnnListIterator& operator=(const QelAnnListIterator& other);
  virtual ~QelAnnListIterator();

  virtual void First();
  virtual void Last();
  /// 1 when the position lies outside the list.
  virtual unsigned char IsDone() const;
  virtual QelBaseUnknown_var CurrentItem() const;
  virtual void operator--();
  virtual void operator++();
  /// The step may be negative, and may lead out of the list.
  virtual void operator+=(int step);
  virtual int Size() const;
  virtual int CurrPos() const;
  /// Searches from the position, or from the start when that lies outside the list. An item that is
  /// not found ends the iteration.
  virtual void MoveForwardTo(QelBaseUnknown* item);

 private:
  friend GLOSSMARK_API QelAnnListIterator QelIterateOver(const QelListValQelBaseUnknown_var& list);

  explicit QelAnnListIterator(const QelListValQelBaseUnknown_var& list) : list_(list) {}

  QelListValQelBaseUnknown_var list_;
  int position_ = 1;
};

/// An iterator that stands on the first item.
GLOSSMARK_API QelAnnListIterator QelIterateOver(const QelListValQelBaseUnknown_var& list);
