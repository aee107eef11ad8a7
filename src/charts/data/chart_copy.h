#pragma once

#include "charts/chart_request.h"
#include "platform/chart/data.h"

#include <QStringList>

#include <vector>

namespace nb {
class Random;
class Store;
} // namespace nb

namespace nb::charts {

/// A chart window's own table: the first 1000 records of the charted one, under a name of its own.
class ChartCopy {
public:
    ChartCopy(Table& source, Random& random);

    Table& table() const { return table_; }

    /// False once a script has closed or deleted the table.
    bool isOpen() const;

    /// The numbers of all records.
    std::vector<int> allRecords() const;

    /// The values of some records. A field that is missing or holds no numbers is an Error.
    std::vector<chart::Series> read(const std::vector<SeriesRequest>& series,
                                    const std::vector<int>& records) const;

    /// A field of some records as texts; none for an empty field name.
    QStringList readTexts(const QString& field, const std::vector<int>& records) const;

    /// Deletes the table.
    void drop();

private:
    Table& table_;
};

/// Deletes the copies that a run which ended abruptly has left behind.
void dropChartCopies(Store& store);

/// Checks a request against the table's fields, and throws an Error that names what does not fit.
void checkRequest(const Table& table, const ChartRequest& request);

/// Whether any record of the table has a value below 0 in one of the series.
bool hasNegativeValue(const Table& table, const std::vector<SeriesRequest>& series);

} // namespace nb::charts
