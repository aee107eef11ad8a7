#pragma once

#include "platform/tables/record.h"

#include <QString>

#include <optional>

namespace nb {
class Store;
}

namespace nb::charts {

/// What is kept of a chart under its name.
struct SavedLabels {
    QString title;
    QString xCaption;
    QString yCaption;
    int labelLimit = 0;
    int typePosition = 0;
    int depthPosition = 0;
    int transparency = 0;

    static SavedLabels readFrom(const Record& record);
    void writeTo(const Record& record) const;

    /// Whether both say the same, blanks around the texts aside.
    bool matches(const SavedLabels& other) const;
};

/// The record of that name, compared exactly but for blanks around it. Deleted records do not count.
std::optional<Record> findSavedLabels(Store& store, const QString& name);

} // namespace nb::charts
