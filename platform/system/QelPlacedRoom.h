#pragma once

#include <cstddef>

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
  std::size_t Used() const;
  /// Frees every block; the parts must have ended.
  void Free();

 private:
  struct Block;
  static const std::size_t kBlockHeader;
  Block* blocks_ = nullptr;  // The newest first.
};
