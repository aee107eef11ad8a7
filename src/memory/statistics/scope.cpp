/*
 * Turns the number codes of the statistics routines into tests on cells. A Scope joins a run of
 * cell numbers with a domain and can be had as a record filter or as condition text; both must
 * express the same test, so a change to one needs the other.
 */
#include "memory/statistics/scope.h"

#include "memory/cells/cell_table.h"

#include <QStringList>

#include <algorithm>

namespace nb::memory {

namespace {

enum class Test { Checked = 1, Unchecked, Differs, Above, AtMost, Between };

Domain domainOfCheckCode(int code) {
    if (static_cast<Test>(code) == Test::Checked)
        return Domain::Checked;
    return static_cast<Test>(code) < Test::Differs ? Domain::Unchecked : Domain::NonZero;
}

} // namespace

Scope Scope::ofCodes(int start, std::optional<int> last, std::optional<int> checkCode, int cellCount) {
    if (last) {
        // Only the start is held to both ends. With 10 cells, 0 to 99 becomes 1 to 10, while 5 to
        // 2 stays as it is and matches nothing. std::clamp needs a cellCount of at least 1.
        return {.domain = checkCode ? domainOfCheckCode(*checkCode) : Domain::All,
                .first = std::clamp(start, 1, cellCount),
                .last = std::min(*last, cellCount)};
    }
    if (start >= 0)
        return {.first = std::max(start, 1)};

    constexpr int lowestCode = -3;
    // The sign is dropped to get a check code, so -2 becomes 2, unchecked. Below -3 the last cell
    // is 0, before the first, and no cell matches.
    return start >= lowestCode ? Scope{.domain = domainOfCheckCode(-start)} : Scope{.last = 0};
}

RecordFilter Scope::filter(DisplayedSet displayed) const {
    // An open end is fixed at the cell count when the filter is made.
    const auto inRun = [from = first, to = last.value_or(displayed.cellCount)](Record cell) {
        return cell.number() >= from && cell.number() <= to;
    };
    return both(inRun, cellsOf(domain, displayed));
}

QString Scope::condition() const {
    const QString opening = "For ";
    const QString ofDomain = wordsOf(domain).condition;
    if (first == 1 && !last)
        return ofDomain;

    QStringList tests{QString("RECNO() >= %1").arg(first)};
    if (last)
        tests << QString("RECNO() <= %1").arg(*last);
    // The domain's own words bring their "For ", which is cut off so that the joined text has only
    // one.
    if (domain != Domain::All)
        tests << ofDomain.mid(opening.size());
    return opening + tests.join(" And ");
}

RecordFilter comparison(int code, double one, double other) {
    return [test = static_cast<Test>(code), one, other](Record cell) {
        const double value = cell[cellTable.value];
        switch (test) {
        case Test::Checked: return cell[cellTable.checked];
        case Test::Unchecked: return !cell[cellTable.checked];
        case Test::Differs: return value != one;
        case Test::Above: return value > one;
        case Test::AtMost: return value <= one;
        case Test::Between: return value >= one && value <= other;
        }
        return true;
    };
}

} // namespace nb::memory
