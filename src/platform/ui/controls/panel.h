#pragma once

#include "platform/ui/container.h"

namespace nb {

/// A part of a window that is shown, hidden, enabled or coloured as one. Attach a layout to it.
/// Its controls may belong to it, or to the window when scripts are to find them there.
class Panel : public Container {
public:
    explicit Panel(Container& parent, const QString& name = {});
};

} // namespace nb
