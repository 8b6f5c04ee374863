#include "platform/system/QelPlacedRoom.h"

#include <algorithm>
#include <cstdint>
#include <new>

void* QelPlacedRoom::Place(std::size_t size, std::size_t alignment, std::size_t blockRoom) {
  alignment = std::max(alignment, alignof(void*));
  if (blocks_) {
    const auto base = reinterpret_cast<std::uintptr_t>(blocks_);
    const std::size_t start = ((base + blocks_->used + alignment - 1) & ~(alignment - 1)) - base;
    if (start + size <= blocks_->Size()) {
      blocks_->used = static_cast<std::uint32_t>(start + size);
      return reinterpret_cast<std::byte*>(blocks_) + start;
    }
  }
  const std::size_t room = std::max(size + alignment, blockRoom);
  auto* block = static_cast<Block*>(::operator new(kBlockHeader + room));
  *block = {blocks_, static_cast<std::uint32_t>(kBlockHeader + room), kBlockHeader};
  blocks_ = block;
  return Place(size, alignment, 0);
}

std::size_t QelPlacedRoom::UsedInBlocks() const {
  std::size_t used = 0;
  for (const Block* block = blocks_; block; block = block->next) used += block->used - kBlockHeader;
  return used;
}

std::size_t QelPlacedRoom::LentSize(std::size_t room) {
  return room == 0 ? 0 : kBlockHeader + room;
}

void QelPlacedRoom::Lend(void* memory, std::size_t size) {
  if (size <= kBlockHeader || blocks_) return;
  blocks_ = ::new (memory) Block{nullptr, static_cast<std::uint32_t>(size) | Block::kLent,
                                 static_cast<std::uint32_t>(kBlockHeader)};
}

void QelPlacedRoom::Free() {
  while (Block* block = blocks_) {
    blocks_ = block->next;
    if (!(block->size & Block::kLent)) ::operator delete(block);
  }
}
