/*
 * Claims the folder first, since the claim decides whether the store opens there or in a temporary
 * folder.
 */
#include "app/working_folder.h"

namespace nb::app {

WorkingFolder::WorkingFolder(const QString& path, const QStringList& firstTables)
    : instance_(path),
      scratchFolder_(instance_.isFirst() ? nullptr : std::make_unique<QTemporaryDir>()),
      store_(scratchFolder_ ? scratchFolder_->path() : path) {
    if (!scratchFolder_)
        store_.readAhead(firstTables);
}

} // namespace nb::app
