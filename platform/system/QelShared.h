#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// A value shared by counting, for the many small values that features and their caches hold.
/// It is one pointer wide, half a `std::shared_ptr`, and keeps its count beside the value in one
/// block. Like the rest of the platform it is for one thread. `QelShared<const T>` takes a
/// `QelShared<T>` and shares its block.
template <class Value>
struct QelSharedBlock {
  template <class... Args>
  explicit QelSharedBlock(Args&&... args) : value(std::forward<Args>(args)...) {}
  int holders = 1;
  Value value;
};

template <class T>
class QelShared {
  using Value = std::remove_const_t<T>;
  using Block = QelSharedBlock<Value>;

 public:
  QelShared() = default;
  QelShared(std::nullptr_t) {}
  QelShared(const QelShared& other) : block_(other.block_) { Hold(); }
  QelShared(QelShared&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  template <class U>
  requires(std::is_const_v<T>&& std::is_same_v<U, Value>) QelShared(QelShared<U> other)
      : block_(std::exchange(other.block_, nullptr)) {}
  QelShared& operator=(QelShared other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~QelShared() { Drop(); }

  template <class... Args>
  static QelShared Make(Args&&... args) {
    QelShared made;
    made.block_ = new Block(std::forward<Args>(args)...);  // Deleted by the last holder.
    return made;
  }

  /// `shared` without its constness; the caller keeps the rule that a shared value is not written.
  static QelShared FromConst(QelShared<const Value> shared) requires(!std::is_const_v<T>) {
    QelShared mutable_;
    mutable_.block_ = std::exchange(shared.block_, nullptr);
    return mutable_;
  }

  /// The value, this holder's alone: made when unset, and copied first while others hold it too.
  Value& Own() requires(!std::is_const_v<T>) {
    if (!block_) {
      *this = Make();
    } else if (block_->holders > 1) {
      *this = Make(block_->value);
    }
    return block_->value;
  }

  T* get() const { return block_ ? &block_->value : nullptr; }
  T& operator*() const { return block_->value; }
  T* operator->() const { return &block_->value; }
  explicit operator bool() const { return block_ != nullptr; }
  int UseCount() const { return block_ ? block_->holders : 0; }
  friend bool operator==(const QelShared& a, const QelShared& b) { return a.block_ == b.block_; }

 private:
  template <class>
  friend class QelShared;

  void Hold() const {
    if (block_) ++block_->holders;
  }
  void Drop() {
    if (block_ && --block_->holders == 0) delete block_;
  }

  Block* block_ = nullptr;
};
