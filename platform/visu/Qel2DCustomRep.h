#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/system/QelPlacedRoom.h"
#include "platform/visu/Qel2DPrimitives.h"
#include "platform/visu/Qel2DRep.h"

/// Owns primitives, counted from 0, each with its own attributes.
class QEL_API Qel2DCustomRep : public Qel2DRep {
  QEL_CLASS(Qel2DCustomRep, Qel2DRep);

 public:
  /// Owns a primitive, made on its own or placed in the room of the rep.
  class QEL_API Owned {
   public:
    /// Owns nothing.
    Owned() = default;
    // Implicit, so that callers still hand over what they made.
    Owned(std::unique_ptr<Qel2DGraphicPrimitive> made)
        : bits_(reinterpret_cast<std::uintptr_t>(made.release())) {}
    static Owned Placed(Qel2DGraphicPrimitive& primitive) {
      return Owned(reinterpret_cast<std::uintptr_t>(&primitive) | kPlaced);
    }
    Owned(Owned&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
    Owned& operator=(Owned&& other) noexcept {
      std::swap(bits_, other.bits_);
      return *this;
    }
    ~Owned();

    Qel2DGraphicPrimitive* get() const {
      return reinterpret_cast<Qel2DGraphicPrimitive*>(bits_ & ~kPlaced);
    }
    Qel2DGraphicPrimitive* operator->() const { return get(); }
    Qel2DGraphicPrimitive& operator*() const { return *get(); }

   private:
    static constexpr std::uintptr_t kPlaced = 1;
    explicit Owned(std::uintptr_t bits) : bits_(bits) {}
    std::uintptr_t bits_ = 0;
  };
  struct Item {
    Owned primitive;
    QelGraphicAttributeSet attributes;
  };

  /// Makes a primitive and appends it. Like `AddGP`, it leaves the bounding element alone.
  template <class Primitive, class... Arguments>
  Primitive& Add(QelGraphicAttributeSet attributes, Arguments&&... arguments) {
    void* room = Place(sizeof(Primitive), alignof(Primitive));
    if (!room) {
      AddGP(std::make_unique<Primitive>(std::forward<Arguments>(arguments)...), attributes);
    } else {
      Append(Owned::Placed(*new (room) Primitive(std::forward<Arguments>(arguments)...)),
             attributes);
    }
    return static_cast<Primitive&>(*GetItems().back().primitive);
  }
  void AddGP(std::unique_ptr<Qel2DGraphicPrimitive> primitive, QelGraphicAttributeSet attributes);
  /// Does nothing when there is no such index.
  void ReplaceGP(int index, std::unique_ptr<Qel2DGraphicPrimitive> primitive,
                 QelGraphicAttributeSet attributes);
  /// Does nothing when there is no such index.
  void RemoveGP(int index);
  void RemoveAllGP();
  void Reserve(int count) { items_.Reserve(static_cast<std::size_t>(std::max(count, 0))); }

  int GetGPSize() const { return static_cast<int>(items_.Size()); }
  std::span<Item> GetItems() { return items_.View(); }
  std::span<const Item> GetItems() const { return items_.View(); }
  // These give null when there is no such index.
  Qel2DGraphicPrimitive* GetGP(int index) const {
    return Has(index) ? GetItems()[static_cast<std::size_t>(index)].primitive.get() : nullptr;
  }
  QelGraphicAttributeSet* GetAttribut(int index) {
    return Has(index) ? &GetItems()[static_cast<std::size_t>(index)].attributes : nullptr;
  }
  const QelGraphicAttributeSet* GetAttribut(int index) const {
    return Has(index) ? &GetItems()[static_cast<std::size_t>(index)].attributes : nullptr;
  }

  /// Makes the bounding element the box around the primitives.
  void FitBoundingElement();

  void ApplyLineProperties(QelVisPropertyType type, const QelVisPropertiesValues& values) override;
  void ApplyFillProperties(QelVisPropertyType type, const QelVisPropertiesValues& values) override;

 protected:
  void DrawShading(QelRender& render) const override;
  /// Draws one primitive, if there is that index and the render accepts its attributes.
  void DrawGP(QelRender& render, int index) const;
  /// Gives the first primitives `size` bytes at `memory`, which the derived rep holds itself; it
  /// removes all its primitives in its destructor, before that memory ends. Only before the first.
  void KeepRoomInPlace(void* memory, std::size_t size) { room_.Lend(memory, size); }

 private:
  bool Has(int index) const { return index >= 0 && index < GetGPSize(); }
  /// Room for a primitive among the others, or null when the rep has placed enough.
  void* Place(std::size_t size, std::size_t alignment);
  void Append(Owned primitive, QelGraphicAttributeSet attributes);

  /// The items in order. Most reps of a text have one or two, which are kept in place; more move
  /// to a block of their own, all of them.
  class Items {
   public:
    std::size_t Size() const { return inBlock_ ? block_.size() : count_; }
    bool InBlock() const { return inBlock_; }
    std::span<Item> View() {
      return inBlock_ ? std::span<Item>(block_) : std::span<Item>(inPlace_.data(), count_);
    }
    std::span<const Item> View() const {
      return inBlock_ ? std::span<const Item>(block_)
                      : std::span<const Item>(inPlace_.data(), count_);
    }
    void Reserve(std::size_t count) {
      if (count > kInPlace) Block().reserve(count);
    }
    void Append(Item item) {
      if (!inBlock_ && count_ < kInPlace) {
        inPlace_[count_++] = std::move(item);
      } else {
        Block().push_back(std::move(item));
      }
    }
    void Erase(std::size_t index) {
      if (inBlock_) {
        block_.erase(block_.begin() + static_cast<std::ptrdiff_t>(index));
        return;
      }
      const auto kept = std::move(inPlace_.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                                  inPlace_.begin() + static_cast<std::ptrdiff_t>(count_),
                                  inPlace_.begin() + static_cast<std::ptrdiff_t>(index));
      *kept = {};
      --count_;
    }
    /// Ends the primitives.
    void Clear() {
      block_.clear();
      for (Item& item : inPlace_) item = {};
      count_ = 0;
      inBlock_ = false;
    }

   private:
    static constexpr std::size_t kInPlace = 2;
    std::vector<Item>& Block() {
      if (!inBlock_) {
        block_.reserve(std::max(count_ + 1, 2 * kInPlace));
        for (std::size_t i = 0; i < count_; ++i) block_.push_back(std::move(inPlace_[i]));
        count_ = 0;
        inBlock_ = true;
      }
      return block_;
    }

    std::array<Item, kInPlace> inPlace_{};
    std::size_t count_ = 0;
    bool inBlock_ = false;
    std::vector<Item> block_;
  };

  // The primitives lie together in few blocks, which go with the rep or with all its primitives.
  QelPlacedRoom room_;
  Items items_;
};

/// One line, drawn with the attributes of the rep.
class QEL_API Qel2DLineRep : public Qel2DRep {
  QEL_CLASS(Qel2DLineRep, Qel2DRep);

 public:
  Qel2DLineRep(std::vector<QelMathPoint2D> points, QelLineMode mode);

  void ApplyLineProperties(QelVisPropertyType type, const QelVisPropertiesValues& values) override;

 protected:
  void DrawShading(QelRender& render) const override;

 private:
  Qel2DLineGP line_;
};
