/*
 * Ties the code of a domain to its words and to a test on a cell. `isKnown` and `wordsOf` look the
 * code up in `domainRows`, while `cellsOf` wraps `belongs` in a filter. The two ways are separate,
 * so a domain needs both a row and a case in the switch.
 */
#include "memory/cells/domain.h"

#include "memory/cells/cells.h"

#include <algorithm>
#include <iterator>

namespace nb::memory {

namespace {

struct DomainRow {
    Domain domain;
    const char* full;
    const char* brief;
    const char* condition;
};

constexpr DomainRow domainRows[] = {
    {Domain::Selected, "Selected Cells", "Selected", ""},
    {Domain::All, "All Mem Cells", "All", "For RECNO() > 0"},
    {Domain::Checked, "Checked Mem Cells", "Checked", "For Checked"},
    {Domain::NonZero, "Non-Zero value Mem Cells", "Non-Zero", "For MemoryN # 0"},
    {Domain::Unchecked, "Unchecked Mem Cells", "UnChecked", "For ! Checked"},
    {Domain::Positive, "Positive Value Mem Cells", "Positive Val", "For MemoryN > 0"},
    {Domain::Negative, "Negative Value Mem Cells", "Negative Val", "For MemoryN < 0"},
    {Domain::Displayed, "Mem Cells in Visible Mem Set", "Visible Mem Set", "For oCalc.lInThisMemSet()"},
    {Domain::Even, "Even Numbered Mem Cells", "Even", "For IsEven(RECNO())"},
    {Domain::Odd, "Odd Numbered Mem Cells", "Odd", "For IsOdd(RECNO())"},
};

const DomainRow* findRow(Domain domain) {
    // The codes have gaps, such as the one between 6 and 10, so a row is found by comparing its
    // `domain` and not by using the code as an index.
    const DomainRow* row = std::ranges::find(domainRows, domain, &DomainRow::domain);
    return row == std::end(domainRows) ? nullptr : row;
}

bool belongs(Record cell, Domain domain, DisplayedSet displayed) {
    switch (domain) {
    case Domain::Checked: return cell[cellTable.checked];
    case Domain::Unchecked: return !cell[cellTable.checked];
    case Domain::NonZero: return !isEmpty(cell);
    case Domain::Positive: return cell[cellTable.value] > 0;
    case Domain::Negative: return cell[cellTable.value] < 0;
    case Domain::Displayed: return displayed.contains(cell.number());
    case Domain::Even: return cell.number() % 2 == 0;
    case Domain::Odd: return cell.number() % 2 == 1;
    case Domain::Selected:
    case Domain::All: break;
    }
    // The switch has no default, so a code outside the enumeration arrives here as well and is
    // treated like `Domain::All`.
    return true;
}

} // namespace

bool isKnown(Domain domain) {
    return findRow(domain) != nullptr;
}

DomainWords wordsOf(Domain domain) {
    const DomainRow* row = findRow(domain);
    return row ? DomainWords{row->full, row->brief, row->condition} : DomainWords{};
}

RecordFilter cellsOf(Domain domain, DisplayedSet displayed) {
    // The filter holds copies of both arguments, so it keeps to the cells that were on show when
    // it was made, even if the panel moves on before it is used.
    return [=](Record cell) { return belongs(cell, domain, displayed); };
}

RecordFilter both(RecordFilter first, RecordFilter second) {
    // Both filters are called without asking whether they are set, so neither may be empty, unlike
    // the one that `Cells::numbers` takes.
    return [first = std::move(first), second = std::move(second)](Record cell) {
        return first(cell) && second(cell);
    };
}

} // namespace nb::memory
