#include "platform/output/codecs.h"

#include "platform/desktop/modules.h"

namespace nb::output {

const Codecs& codecs() {
    // Few users save GIF images or workbooks; the libraries for them cost a start time.
    static std::unique_ptr<Codecs> loaded;
    if (!loaded)
        loaded = loadModule<Codecs>();
    return *loaded;
}

} // namespace nb::output
