// Memory for the writer's list of characters. A numeral of ordinary length
// fits in a buffer inside the arena, which lives on the writer's stack; a
// long one (up to two million M) continues in heap chunks of growing size.
// Nodes are never given back one at a time: everything goes with the arena.
// The allocator is a plain template rather than a polymorphic one so that the
// common case, a bump of an offset, is inlined into the list's insertions.
#ifndef NUMERAL_SRC_CHAR_ARENA_H
#define NUMERAL_SRC_CHAR_ARENA_H

#include <algorithm>
#include <cstddef>
#include <new>

namespace numeral_detail {

class CCharArena {
 public:
  CCharArena() = default;
  CCharArena(const CCharArena&) = delete;
  CCharArena& operator=(const CCharArena&) = delete;
  ~CCharArena() {
    while (pChunk_ != nullptr) {
      CChunk* const pPrevious = pChunk_->pPrevious;
      ::operator delete(pChunk_);
      pChunk_ = pPrevious;
    }
  }

  void* Allocate(std::size_t nBytes, std::size_t nAlign) {
    // The buffer is aligned for anything, so aligning the offset aligns the
    // pointer; nAlign is a power of two.
    const std::size_t nOffset = Aligned(nUsed_, nAlign);
    if (nOffset + nBytes <= sizeof(buffer_)) {
      nUsed_ = nOffset + nBytes;
      return buffer_ + nOffset;
    }
    return AllocateInChunk(nBytes, nAlign);
  }

 private:
  // A heap chunk: this header, then its bytes. Each is twice the size of
  // the one before, so two million M take a dozen chunks. Plain operator
  // new rather than std::pmr::monotonic_buffer_resource, which libc++ 14
  // and older macOS lack, and which was no faster (bench/README.md, "The
  // writer's arena").
  struct CChunk {
    CChunk* pPrevious;
  };
  static constexpr std::size_t kHeader = alignof(std::max_align_t);
  static_assert(sizeof(CChunk) <= kHeader &&
                __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= alignof(std::max_align_t));

  static std::size_t Aligned(std::size_t nOffset, std::size_t nAlign) {
    return (nOffset + nAlign - 1) & ~(nAlign - 1);
  }

  void* AllocateInChunk(std::size_t nBytes, std::size_t nAlign) {
    if (pChunk_ != nullptr) {
      const std::size_t nOffset = Aligned(nChunkUsed_, nAlign);
      if (nOffset + nBytes <= nChunkSize_) {
        nChunkUsed_ = nOffset + nBytes;
        return ChunkData() + nOffset;
      }
    }
    const std::size_t nSize = std::max(2 * nChunkSize_, nBytes + nAlign);
    // Throws std::bad_alloc and leaves the arena as it was.
    pChunk_ = ::new (::operator new(kHeader + nSize)) CChunk{pChunk_};
    nChunkSize_ = nSize;
    nChunkUsed_ = nBytes;
    return ChunkData();
  }
  std::byte* ChunkData() const {
    return reinterpret_cast<std::byte*>(pChunk_) + kHeader;
  }

  alignas(std::max_align_t) std::byte buffer_[1024];
  std::size_t nUsed_ = 0;
  CChunk* pChunk_ = nullptr;  // the newest chunk
  std::size_t nChunkSize_ = sizeof(buffer_);
  std::size_t nChunkUsed_ = 0;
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
