#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/object/QelObject.h"
#include "platform/visu/QelVisPropertiesValues.h"

/// Names the model object that a rep shows; empty for plain geometry.
using QelModelIdentificator = QelBaseUnknown_WR;

/// A node of the tree that is drawn. Hold it with `QelRef`; it may have several parents.
class QEL_API QelRep : public QelBaseUnknown {
  QEL_CLASS(QelRep, QelBaseUnknown);

 public:
  enum class Highlight { None, PreHighlighted, Highlighted };

  QelRep() = default;
  QelRep(const QelRep&) = delete;
  QelRep& operator=(const QelRep&) = delete;

  /// They decide whether the rep is hidden; primitives are drawn with their own.
  QelGraphicAttributeSet GetGraphicAttributeSet() const { return attributes_; }
  void SetGraphicAttributeSet(QelGraphicAttributeSet attributes) { attributes_ = attributes; }
  /// Whether the colour of the rep's attributes overrides all below it.
  bool ImposesColor() const { return imposesColor_; }
  void SetImposesColor(bool imposes) { imposesColor_ = imposes; }

  void SetHighlight(Highlight highlight) { highlight_ = highlight; }
  /// Also when it is pre-highlighted.
  bool IsHighlighted() const { return highlight_ != Highlight::None; }

  const QelModelIdentificator& GetModelIdentificator() const { return model_; }
  void SetModelIdentificator(QelModelIdentificator model) { model_ = std::move(model); }

  std::span<QelRep* const> GetParents() const { return parents_.View(); }

  /// Whether the rep, or one below it, no longer shows its model. Its owner then builds another.
  bool IsStale() const { return stale_; }
  void MarkStale();

 private:
  template <class Child>
  friend class QelRepChildren;

  /// Most reps have one parent, which is kept in place; more take a block of their own.
  class Parents {
   public:
    Parents() = default;
    Parents(const Parents&) = delete;
    Parents& operator=(const Parents&) = delete;
    ~Parents() {
      if (count_ > 1) delete[] many_;
    }

    std::span<QelRep* const> View() const {
      return count_ > 1 ? std::span<QelRep* const>(many_, count_)
                        : std::span<QelRep* const>(&one_, count_);
    }
    void Add(QelRep* parent) {
      if (count_ == 0) {
        one_ = parent;
      } else if (count_ == 1 || count_ == capacity_) {
        capacity_ = std::max(4u, 2 * count_);
        auto* grown = new QelRep*[capacity_];
        std::ranges::copy(View(), grown);
        if (count_ > 1) delete[] many_;
        many_ = grown;
      }
      if (count_ > 0) many_[count_] = parent;
      ++count_;
    }
    /// Removes one occurrence, which must be there.
    void Remove(QelRep* parent) {
      if (count_ == 1) {
        count_ = 0;
        return;
      }
      QelRep** end = many_ + count_;
      QelRep** found = std::find(many_, end - 1, parent);  // Else it is the last.
      std::move(found + 1, end, found);
      if (--count_ == 1) {
        QelRep* remaining = many_[0];
        delete[] many_;
        one_ = remaining;
      }
    }

   private:
    union {
      QelRep* one_ = nullptr;
      QelRep** many_;
    };
    std::uint32_t count_ = 0;
    std::uint32_t capacity_ = 0;
  };

  Parents parents_;
  QelModelIdentificator model_;
  QelGraphicAttributeSet attributes_;
  Highlight highlight_ = Highlight::None;
  bool imposesColor_ = false;
  bool stale_ = false;
};

/// The children of a rep in order, counted from 1 as in a `QelList`. It shows them as they are
/// until they change; a copy into a list stays as it was.
template <class Child>
class QelRepChildList {
 public:
  explicit QelRepChildList(std::span<const QelRef<Child>> children) : children_(children) {}

  int Size() const { return static_cast<int>(children_.size()); }
  bool IsEmpty() const { return children_.empty(); }
  bool HasPosition(int position) const { return position >= 1 && position <= Size(); }
  const QelRef<Child>& operator[](int position) const {
    return children_[static_cast<std::size_t>(position) - 1];
  }
  auto begin() const { return children_.begin(); }
  auto end() const { return children_.end(); }
  operator QelList<QelRef<Child>>() const {
    return QelList<QelRef<Child>>(std::vector(children_.begin(), children_.end()));
  }

 private:
  std::span<const QelRef<Child>> children_;
};

/// The ordered children of a rep, which know it as their parent for as long as they are held. Most
/// reps have one child, which is kept in place; more take a block of their own.
template <class Child>
class QelRepChildren {
 public:
  explicit QelRepChildren(QelRep& parent) : parent_(parent) {}
  ~QelRepChildren() { Clear(); }
  QelRepChildren(const QelRepChildren&) = delete;
  QelRepChildren& operator=(const QelRepChildren&) = delete;

  QelRepChildList<Child> List() const { return QelRepChildList<Child>(View()); }

  /// Refuses no rep, the parent itself, and a position beyond the one after the last.
  QelResult InsertAt(int position, QelRef<Child> child) {
    const int count = static_cast<int>(View().size());
    if (!child || child.Get() == &parent_ || position < 1 || position > count + 1) return kQelFail;
    child->parents_.Add(&parent_);
    if (count == 0) {
      one_ = std::move(child);
    } else {
      if (one_) many_.push_back(std::move(one_));
      many_.insert(many_.begin() + (position - 1), std::move(child));
    }
    return kQelOk;
  }

  /// Empty when there is no such position.
  QelRef<Child> RemoveAt(int position) {
    if (position < 1 || position > static_cast<int>(View().size())) return {};
    QelRef<Child> child;
    if (one_) {
      child = std::move(one_);
    } else {
      const auto place = many_.begin() + (position - 1);
      child = std::move(*place);
      many_.erase(place);
    }
    Disown(*child);
    return child;
  }

  void Clear() {
    for (const QelRef<Child>& child : View()) Disown(*child);
    one_.Reset();
    many_.clear();
  }

 private:
  // While there is a block, every child is in it.
  std::span<const QelRef<Child>> View() const {
    if (!many_.empty()) return many_;
    return {&one_, one_ ? 1u : 0u};
  }
  void Disown(QelRep& child) { child.parents_.Remove(&parent_); }

  QelRep& parent_;
  QelRef<Child> one_;
  std::vector<QelRef<Child>> many_;
};
