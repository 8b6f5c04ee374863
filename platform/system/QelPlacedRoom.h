#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/system/QelExport.h"

/// Room for the parts of one holder that live as long as it does, taken from a few blocks rather
/// than a block each. The holder ends its parts itself; the blocks go with the room.
class QEL_API QelPlacedRoom {
 public:
  QelPlacedRoom() = default;
  QelPlacedRoom(const QelPlacedRoom&) = delete;
  QelPlacedRoom& operator=(const QelPlacedRoom&) = delete;
  ~QelPlacedRoom() { Free(); }

  /// Room for `size` bytes. A block that this takes has room for `blockRoom` bytes or for the part.
  void* Place(std::size_t size, std::size_t alignment, std::size_t blockRoom);
  /// Makes `size` bytes at `memory`, which the holder owns and which outlive the room, its first
  /// block. The room must be empty; it never frees them.
  void Lend(void* memory, std::size_t size);
  /// The bytes that `Lend` needs for a block with room for `room` bytes.
  static std::size_t LentSize(std::size_t room);
  bool IsEmpty() const { return blocks_ == nullptr; }
  /// What the parts took, without the blocks' headers.
  std::size_t Used() const {
    // Most holders have a single block, whose count is at hand.
    if (!blocks_) return 0;
    return blocks_->next ? UsedInBlocks() : blocks_->used - kBlockHeader;
  }
  /// Frees every block; the parts must have ended.
  void Free();

 private:
  struct Block {
    static constexpr std::uint32_t kLent = std::uint32_t{1} << 31;

    std::uint32_t Size() const { return size & ~kLent; }

    Block* next;
    std::uint32_t size;  // With `kLent` for a block that the holder owns.
    std::uint32_t used;
  };
  static constexpr std::size_t kBlockHeader =
      (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

  std::size_t UsedInBlocks() const;

  Block* blocks_ = nullptr;  // The newest first.
};
