#include "platform/ui/internal/backing_store.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace nb {
namespace {

/// Below this, the faults cost less than starting a thread does.
constexpr qsizetype leastBytes = 1 << 20;

} // namespace

std::jthread prepareBackingStore(QWidget& window) {
#ifdef MADV_POPULATE_WRITE
    window.winId();
    QBackingStore* store = window.backingStore();
    if (!store)
        return {};
    store->resize(window.size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto& image = *static_cast<const QImage*>(device);
    if (image.sizeInBytes() < leastBytes)
        return {};
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(image.constBits());
    const std::uintptr_t from = start & ~(page - 1);
    const auto length = static_cast<std::size_t>(image.sizeInBytes()) + (start - from);
    // A kernel without the request refuses it, and the paint faults the pages in itself.
    return std::jthread(
        [from, length] { madvise(reinterpret_cast<void*>(from), length, MADV_POPULATE_WRITE); });
#else
    (void)window;
    return {};
#endif
}

} // namespace nb
