#include "app/heap_headroom.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace nb::app {
namespace {

/// Below the size that the allocator takes from a mapping of its own, so that each piece comes from the
/// heap.
constexpr std::size_t pieceBytes = std::size_t{64} << 10;

} // namespace

HeapHeadroom::HeapHeadroom(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    if (bytes < pieceBytes)
        return;
    std::vector<void*> pieces(bytes / pieceBytes + 1);
    for (void*& piece : pieces)
        piece = std::malloc(pieceBytes);
    // The last piece stays taken until the release: it keeps the others, once free, from joining the
    // heap's top, which would be given back at once.
    fence_ = pieces.back();
    pieces.pop_back();
    for (void* piece : pieces)
        std::free(piece);
    const auto first = reinterpret_cast<std::uintptr_t>(pieces.empty() ? fence_ : pieces.front());
    const auto last = reinterpret_cast<std::uintptr_t>(fence_);
    // Pieces handed out in order lie one after another; anything else is left alone.
    if (pieces.empty() || last < first || last - first > pieces.size() * (pieceBytes + 64))
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (first + page - 1) & ~(page - 1);
    const std::uintptr_t to = last & ~(page - 1);
    // The thread only asks for the pages; it writes nothing, so the allocator may hand them out meanwhile.
    faults_ =
        std::jthread([from, to] { madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE); });
#else
    (void)bytes;
#endif
}

HeapHeadroom::~HeapHeadroom() {
    release();
}

void HeapHeadroom::release() {
    if (faults_.joinable())
        faults_.join();
    std::free(std::exchange(fence_, nullptr));
}

} // namespace nb::app
