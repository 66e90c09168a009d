#pragma once
// Pictures, their copies and frames are buffers of megabytes, made and freed as scenes
// come and go, many of them on worker threads.
//
// The C library normally raises the size from which it maps such buffers separately each
// time one is freed, after which they come from its heaps, where freed space is kept and
// the process grows from scene to scene. A fixed threshold keeps every big buffer mapped on
// its own and handed back to the system when freed, so that memory stays flat over a long
// run.
//
// A fresh mapping costs a page fault per 4 KB page when first written, about a millisecond
// per megabyte on a virtual machine, more than decoding the picture. Pixel buffers of 2 MB
// and more are therefore mapped at a 2 MB boundary and asked to be backed by huge pages
// (where the system gives them: transparent huge pages on request), which costs one fault
// per 2 MB (a part of the last 2 MB may stay in small pages); their memory goes back to
// the system as soon as they are freed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng::sdl {

inline void ReturnBigBuffersWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// Buffers from this size on are mapped on their own in huge pages.
inline constexpr size_t kHugePageBytes = 2u << 20;

template <typename T>
struct BigBufferAllocator {
    using value_type = T;
    BigBufferAllocator() = default;
    template <typename U>
    BigBufferAllocator(const BigBufferAllocator<U>&) {}

    T* allocate(size_t n) {
#if defined(__linux__)
        if (n > SIZE_MAX / sizeof(T) - kHugePageBytes) throw std::bad_alloc();
        const size_t bytes = n * sizeof(T);
        if (bytes >= kHugePageBytes) return static_cast<T*>(MapAligned(MappedLength(bytes)));
#endif
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) {
#if defined(__linux__)
        if (n * sizeof(T) >= kHugePageBytes) {
            munmap(p, MappedLength(n * sizeof(T)));
            return;
        }
#endif
        std::allocator<T>().deallocate(p, n);
    }
    template <typename U>
    bool operator==(const BigBufferAllocator<U>&) const {
        return true;
    }

private:
#if defined(__linux__)
    // Whole pages; a last part of three quarters of a huge page or more becomes a whole
    // one (a huge page is only used for a whole one mapped).
    static size_t MappedLength(size_t bytes) {
        const size_t pages = (bytes + 4095) & ~size_t{4095};
        const size_t tail = pages % kHugePageBytes;
        return tail >= kHugePageBytes / 4 * 3 ? pages - tail + kHugePageBytes : pages;
    }
    // `length` bytes starting at a huge page boundary: mapped with a huge page to spare,
    // the unaligned ends unmapped again.
    static void* MapAligned(size_t length) {
        void* base = mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<uintptr_t>(base);
        const uintptr_t aligned = (start + kHugePageBytes - 1) & ~(uintptr_t{kHugePageBytes} - 1);
        if (aligned > start) munmap(base, aligned - start);
        const uintptr_t end = start + length + kHugePageBytes;
        if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
        void* buffer = reinterpret_cast<void*>(aligned);
        madvise(buffer, length, MADV_HUGEPAGE);
        return buffer;
    }
#endif
};

// The pixels of pictures, copies and frames.
using PixelBuffer = std::vector<uint32_t, BigBufferAllocator<uint32_t>>;

} // namespace eng::sdl
