#include "app/working_folder.h"

namespace nb::app {

WorkingFolder::WorkingFolder(const QString& path)
    : instance_(path),
      scratchFolder_(instance_.isFirst() ? nullptr : std::make_unique<QTemporaryDir>()),
      store_(scratchFolder_ ? scratchFolder_->path() : path) {}

} // namespace nb::app
