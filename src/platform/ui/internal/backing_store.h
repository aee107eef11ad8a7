#pragma once

#include <thread>

class QWidget;

namespace nb {

/// Makes the store of pixels of a window about to show for the size it shows at, and has a thread
/// fault in its pages while the window shows: the first paint writes every pixel of it, and would
/// otherwise meet the kernel's faults one page at a time, some 700 for a window of 1,000 by 700.
/// The thread only asks for the pages; it writes nothing. A small store is left as it is.
std::jthread prepareBackingStore(QWidget& window);

} // namespace nb
