#pragma once

#include "platform/desktop/single_instance.h"
#include "platform/tables/store.h"

#include <QTemporaryDir>

#include <memory>

namespace nb::app {

/// The working folder claimed and its store open. None of it needs the display, so a start can make
/// it on another thread while the display opens.
class WorkingFolder {
public:
    /// Reads ahead the tables named if it is the folder's first instance.
    explicit WorkingFolder(const QString& path, const QStringList& firstTables = {});

    SingleInstance& instance() { return instance_; }
    Store& store() { return store_; }

private:
    SingleInstance instance_;
    /// A second start needs a store to show its warning, and must not touch the first one's.
    std::unique_ptr<QTemporaryDir> scratchFolder_;
    Store store_;
};

} // namespace nb::app
