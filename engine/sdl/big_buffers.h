#pragma once
// Pictures, their copies and frames are buffers of megabytes, made and freed as scenes
// come and go, many of them on worker threads. The C library normally raises the size
// from which it maps such buffers separately each time one is freed, after which they
// come from its heaps, where freed space is kept and the process grows from scene to
// scene. A fixed threshold keeps every big buffer mapped on its own and handed back to
// the system when freed, so that memory stays flat over a long run.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::sdl {

inline void ReturnBigBuffersWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace eng::sdl
