// Memory for the writer's list of characters. A numeral of ordinary length
// fits in a buffer inside the arena, which lives on the writer's stack; a
// long one (up to two million M) continues in heap chunks of growing size.
// Nodes are never given back one at a time: everything goes with the arena.
// The allocator is a plain template rather than a polymorphic one so that the
// common case, a bump of an offset, is inlined into the list's insertions.
#ifndef NUMERAL_SRC_CHAR_ARENA_H
#define NUMERAL_SRC_CHAR_ARENA_H

#include <cstddef>
#include <memory_resource>
#include <optional>

namespace numeral_detail {

class CCharArena {
 public:
  CCharArena() = default;
  CCharArena(const CCharArena&) = delete;
  CCharArena& operator=(const CCharArena&) = delete;

  void* Allocate(std::size_t nBytes, std::size_t nAlign) {
    // The buffer is aligned for anything, so aligning the offset aligns the
    // pointer; nAlign is a power of two.
    const std::size_t nOffset = (nUsed_ + nAlign - 1) & ~(nAlign - 1);
    if (nOffset + nBytes <= sizeof(buffer_)) {
      nUsed_ = nOffset + nBytes;
      return buffer_ + nOffset;
    }
    if (!overflow_) overflow_.emplace();
    return overflow_->allocate(nBytes, nAlign);
  }

 private:
  alignas(std::max_align_t) std::byte buffer_[1024];
  std::size_t nUsed_ = 0;
  std::optional<std::pmr::monotonic_buffer_resource> overflow_;
};

template <class T>
class CArenaAllocator {
 public:
  using value_type = T;

  explicit CArenaAllocator(CCharArena& arena) noexcept : arena_(&arena) {}
  // Implicit, as the allocator requirements ask of the rebinding conversion.
  template <class U>
  // cppcheck-suppress noExplicitConstructor
  CArenaAllocator(const CArenaAllocator<U>& other) noexcept
      : arena_(other.arena_) {}

  T* allocate(std::size_t n) {
    return static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T*, std::size_t) noexcept {}  // freed with the arena

  template <class U>
  bool operator==(const CArenaAllocator<U>& other) const noexcept {
    return arena_ == other.arena_;
  }

 private:
  template <class U>
  friend class CArenaAllocator;
  CCharArena* arena_;
};

}  // namespace numeral_detail

#endif  // NUMERAL_SRC_CHAR_ARENA_H
