#pragma once

#include <cstddef>
#include <thread>

namespace nb::app {

/// Room on the main thread's heap whose pages a thread faults in while the first window is built: the
/// building takes some megabytes in small pieces, and would otherwise meet the kernel's faults one page
/// at a time. Made before any other thread allocates; what the start leaves unused goes back when it
/// is released.
class HeapHeadroom {
public:
    explicit HeapHeadroom(std::size_t bytes);
    ~HeapHeadroom();
    HeapHeadroom(const HeapHeadroom&) = delete;
    HeapHeadroom& operator=(const HeapHeadroom&) = delete;

    /// Lets the heap shrink past the room again.
    void release();

private:
    void* fence_ = nullptr;
    std::jthread faults_;
};

} // namespace nb::app
