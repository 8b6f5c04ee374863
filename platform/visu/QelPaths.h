#pragma once

// Paths lead from a root down to one element, through the model or through the reps.

#include <vector>

#include "platform/visu/Qel2DRep.h"

/// Steps from a root downwards, with a cursor that starts on the first.
template <class Step>
class QelPath {
 public:
  QelPath() = default;
  explicit QelPath(Step* root) { AddChildElement(root); }

  void AddChildElement(Step* step) {
    if (step) steps_.emplace_back(step);
  }
  /// Takes the first step off, the cursor staying on the step it was on (on the new first one
  /// when it was on the step taken off). False when there was no step.
  bool RemoveElement() {
    if (steps_.empty()) return false;
    steps_.erase(steps_.begin());
    if (cursor_ > 0) --cursor_;
    return true;
  }
  int GetSize() const { return static_cast<int>(steps_.size()); }

  // These give null where the path has no step.
  Step* PeekNext() const { return At(cursor_ + 1); }
  Step* GetLeaf() const { return At(steps_.size() - 1); }
  /// Moves the cursor one step down and gives that step.
  Step* Next() { return At(++cursor_); }

 private:
  Step* At(std::size_t index) const {
    return index < steps_.size() ? steps_[index].Get() : nullptr;
  }

  std::vector<QelRef<Step>> steps_;
  std::size_t cursor_ = 0;
};

using QelPathElement = QelPath<QelBaseUnknown>;

enum class QelInteractiveContext : int { None = 0, Transient = 1, Lasting = 2, LeaderPick = 3 };

class QelRepPath : public QelPath<Qel2DRep> {
 public:
  using QelPath::QelPath;

  QelInteractiveContext GetInteractiveContext() const { return context_; }
  void SetInteractiveContext(QelInteractiveContext context) { context_ = context; }

 private:
  QelInteractiveContext context_ = QelInteractiveContext::None;
};

/// The reps that lie under the pointer.
using QelPickPath = QelRepPath;
