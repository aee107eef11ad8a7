#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nb::chart {

/// One column of values with the name that the legend shows for it.
struct Series {
    QString name;
    std::vector<double> values; ///< One for each row; NaN where a row has none.
    /// The decimals that a value is written with on its shape, as its source stores it; -1 when the
    /// source gives none.
    int decimals = -1;
};

/// One value of a chart; both numbers count from 0.
struct Item {
    int series = 0;
    int row = 0;

    bool operator==(const Item&) const = default;
};

/// What a chart shows. Each list of texts is either empty or has one text for each row.
struct Data {
    std::vector<Series> series;
    QStringList axisLabels{};  ///< Name the rows along their axis.
    QStringList sliceLabels{}; ///< Name the rows in the legend of a pie or ring.
    QStringList shapeLabels{}; ///< Stand on the shapes in place of the plain values.

    int seriesCount() const { return static_cast<int>(series.size()); }

    /// The length of the longest series.
    int rowCount() const;

    /// Whether the item has a value that can be drawn.
    bool has(Item item) const;

    /// The item's value, or 0 when it has none.
    double value(Item item) const;
};

} // namespace nb::chart
