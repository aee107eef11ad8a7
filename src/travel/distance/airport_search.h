#pragma once

#include <QColor>
#include <QString>

#include <functional>

namespace nb::travel {

/// Steps through the rows that a search matches, in table order, and says how its key looks.
class AirportSearch {
public:
    using Matches = std::function<bool(int row)>;

    /// Starts a search over rows 1 to `rows`; gives the first matching row, or 0.
    int start(int rows, Matches matches);
    /// Forgets the search, as an empty box does.
    void reset();

    /// The match after `selectedRow`, or the first after the last one.
    int next(int selectedRow);
    /// The match before the present one, or the last before the first one.
    int previous();

    int count() const { return count_; }
    int position() const { return position_; }
    bool isActive() const { return static_cast<bool>(matches_); }
    bool atLast() const { return count_ > 0 && position_ == count_; }

    /// "1/3", "No Find", or nothing without a search.
    QString sequence() const;
    QString keyCaption() const;
    QColor keyBack() const;
    QColor keyFore() const;
    QString keyToolTip() const;

private:
    int nthMatch(int wanted) const;

    int rows_ = 0;
    Matches matches_;
    int count_ = 0;
    int position_ = 0;
};

} // namespace nb::travel
