#pragma once

#include <utility>

#include "platform/annotation/QelIDftStringList.h"
#include "platform/object/QelIUnknownList.h"

/// A list of strings whose count says other than what it holds: positions beyond what it holds
/// give no string.
class LyingStringList : public QelDftStringListImpl {
 public:
  LyingStringList(QelListValQelUnicodeString items, int count)
      : QelDftStringListImpl(std::move(items)), count_(count) {}

  QelResult Count(int* count) override {
    if (!count) return kQelInvalidArg;
    *count = count_;
    return kQelOk;
  }

 private:
  int count_;
};

/// A list of objects whose count says other than what it holds.
class LyingObjectList : public QelIUnknownListImpl {
 public:
  LyingObjectList(QelListValQelBaseUnknown_var items, int count)
      : QelIUnknownListImpl(std::move(items)), count_(count) {}

  int Count() const override { return count_; }

 private:
  int count_;
};
