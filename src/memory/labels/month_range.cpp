/*
 * Writes month names into consecutive memory cells, with optional gaps, month totals, quarter
 * labels, year totals and a final total. `labelMonthRange` clears first if asked, then runs one
 * `Labeller` inside a single memory change and trims the cell that growth leaves over. The
 * `Labeller` carries the target cell and the current year from month to month and from pass to
 * pass. A write that finds no room returns false, which ends the whole run and leaves the labels
 * written so far.
 */
#include "memory/labels/month_range.h"

#include "memory/labels/label_codes.h"
#include "memory/labels/labelling.h"
#include "memory/memory.h"
#include "memory/operations/clearing.h"

#include <optional>

namespace nb::memory {

namespace {

constexpr int monthsInYear = 12;
constexpr int monthsInQuarter = 3;
constexpr int quartersInYear = 4;

// A year of 0 stands for no year: "Jan" with 2024 gives "Jan 2024", with 0 it stays "Jan".
QString withYear(const QString& text, int year) {
    return year > 0 ? QString("%1 %2").arg(text).arg(year, 4, 10, QChar('0')) : text;
}

/// Walks the cells from the first one and writes the labels, stopping where the memory may not grow.
class Labeller {
public:
    Labeller(Memory& memory, int cell, const MonthRange& range, MonthRangeRun run, const MonthNames& names)
        : memory_(memory),
          range_(range),
          run_(run),
          names_(names),
          first_(cell),
          target_(cell),
          lastBefore_(memory.count()),
          year_(range.withYears ? range.startYear : 0) {}

    bool labelAll();
    int next() const { return target_; }

private:
    bool labelPass();
    bool labelMonth(int month, int counter, bool& skipBefore);
    bool write(const QString& text, std::optional<int> colour = {});
    int skip() const { return range_.skipCells ? range_.cellsToSkip : 0; }
    int labelYear() const { return range_.withYears ? year_ : 0; }

    Memory& memory_;
    const MonthRange& range_;
    MonthRangeRun run_;
    const MonthNames& names_;
    int first_;
    int target_;
    int lastBefore_;
    int year_;
};

bool Labeller::labelAll() {
    const int passes = range_.manyYears ? std::max(range_.years, 1) : 1;
    for (int pass = 0; pass < passes; ++pass)
        if (!labelPass())
            return false;
    return !range_.finalTotal || write(labelOfCode(labelCode::grandTotal, 0), range_.finalColour);
}

bool Labeller::labelPass() {
    std::vector<int> months;
    // An end that is not after the start lies in the next year: November to February runs from 11
    // to 14, and the remainder below turns 13 and 14 into 1 and 2. Equal months would give
    // thirteen labels.
    const int end = range_.endMonth > range_.startMonth ? range_.endMonth : range_.endMonth + monthsInYear;
    for (int month = range_.startMonth; month <= end; ++month)
        months.push_back((month - 1) % monthsInYear + 1);

    bool skipBefore = false; // the first month of a pass directly follows what came before
    int counter = 1;
    for (int month : months) {
        if (!labelMonth(month, counter, skipBefore))
            return false;
        ++counter;
    }
    return true;
}

bool Labeller::labelMonth(int month, int counter, bool& skipBefore) {
    // With month totals the gap lies between a month and its total, otherwise before the next
    // month. From cell 1 with 2 cells skipped, January and February go to cells 1 and 4; with
    // totals they go to 1 and 5, and the totals to 4 and 8.
    if (skipBefore && !range_.monthTotals)
        target_ += skip();
    skipBefore = true;
    // A January in the first cell belongs to the start year, a later one begins the next year.
    // From November 2024 without gaps, the third label is January 2025.
    if (month == 1 && target_ > first_ + skip())
        ++year_;
    const QString brief = names_.brief.at(month - 1).trimmed();
    const QString name = run_.abbreviated ? brief : names_.full.at(month - 1).trimmed();
    if (!write(withYear(name, labelYear())))
        return false;
    if (range_.monthTotals) {
        target_ += skip();
        if (!write(withYear(brief, labelYear()) + " Total"))
            return false;
    }
    // Quarters count from the start month of the pass, not from January: a pass from April has
    // April to June as Qtr 1.
    if (range_.quarters && range_.quarterPlace == QuarterPlace::AfterEachQuarter &&
        counter % monthsInQuarter == 0) {
        if (!range_.monthTotals)
            target_ += skip();
        // The gap came before the quarter label, so the next month follows that label directly.
        skipBefore = false;
        if (!write(quarterLabel(counter / monthsInQuarter, labelYear()), range_.quarterColour))
            return false;
    }
    if (range_.quarters && range_.quarterPlace == QuarterPlace::AtYearEnd && counter == monthsInYear) {
        for (int quarter = 1; quarter <= quartersInYear; ++quarter)
            if (!write(quarterLabel(quarter, labelYear()), range_.quarterColour))
                return false;
    }
    // The counter covers this pass alone, so a range shorter than twelve months gets no year
    // total.
    if (range_.yearTotals && counter == monthsInYear) {
        const std::optional<int> year = range_.withYears ? std::optional(year_) : std::nullopt;
        if (!write(labelOfCode(labelCode::yearTotal, 0, year), range_.yearColour))
            return false;
    }
    return true;
}

/// Writes on the target cell and moves on. Without growth, no label goes past the cell that was last
/// when the run began, and none adds a cell.
bool Labeller::write(const QString& text, std::optional<int> colour) {
    if (!run_.extend) {
        if (target_ > lastBefore_)
            return false;
        Record cell = memory_.cells()[target_];
        cell.set(cellTable.label, text);
        if (colour)
            cell.set(cellTable.labelColour, *colour);
    } else {
        if (target_ > memory_.count())
            memory_.cells().growTo(target_, NewLabel::Blank);
        storeLabel(memory_, target_, text, colour);
    }
    ++target_;
    return true;
}

} // namespace

QString quarterLabel(int quarter, int year) {
    return withYear(QString("Qtr %1").arg(quarter), year);
}

void labelMonthRange(Memory& memory, int cell, const MonthRange& range, MonthRangeRun run,
                     const MonthNames& names) {
    if (range.clearFirst) {
        clear(memory, Clearing::ValuesAndNotes);
        blankLabels(memory);
    }
    memory.change(Backup::Skip, [&] {
        const int noted = memory.count();
        Labeller labeller(memory, cell, range, run, names);
        if (!labeller.labelAll())
            return;
        const int after = labeller.next();
        // `storeLabel` leaves one cell after a label at the end. With 100 cells and labels on 95
        // to 106 the memory has grown to 107; cell 107 is dropped and 106 remain.
        if (memory.count() > noted && memory.count() > setSize && memory.cells().has(after)) {
            std::vector<int> kept = memory.cells().numbers();
            kept.erase(kept.begin() + after - 1);
            memory.cells().keep(kept);
        }
        memory.showFrom(1);
    });
}

} // namespace nb::memory
