/*
 * Keeps the calculator's cells, the displayed and selected positions and the domains, and tells
 * listeners about changes. Work goes through `change`, which counts nesting; when the outermost
 * change ends, `endChange` restores the minimum size and valid positions, then sends `changed`
 * and, if cells were marked, `written`. A cell holds a value and its text, so methods here that
 * set values either write the text too or call `reformat`. A stamp notes the format of the texts,
 * which can spare `followFormat` a full rewrite.
 */
#include "memory/memory.h"

#include "calc/engine/calculator.h"
#include "memory/settings.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nb::memory {

namespace {

void requireFinite(double value) {
    // Infinity and NaN are refused. The callers check before they open a change, so a refused
    // value takes no backup and alters no cell.
    if (!std::isfinite(value))
        throw Error("The value is too large to be stored in the memory.");
}

} // namespace

// The initializers build on each other: `stamp_` and `backups_` use `cells_`, and `domainWords_`
// uses `domain_`. They run in the order in which the class declares the members, so that order
// must stay.
Memory::Memory(Store& store, calc::Calculator& calculator)
    : calculator_(calculator),
      cells_(store[cellTable]),
      stamp_(cells_),
      backups_(cells_.table()),
      domain_(store.get(settings::domain)),
      domainWords_(wordsOf(domain_)) {
    connections_ += calculator.formatChanged.connect([this] { followFormat(); });

    // Scripts write to the table directly, and an action that cannot be saved is taken back.
    connections_ += cells_.table().changed.connect([this] {
        // `endChange` notes the revision before it sends `changed`, so a table signal for that
        // same revision needs no second announcement.
        if (cells_.table().revision() != announcedRevision_)
            announce();
    });
    // Read before `followFormat`, whose change ends by renewing the stamp.
    if (const std::optional<int> checked = stamp_.checkedCount())
        cells_.adoptCheckedCount(*checked);
    followFormat();
}

int Memory::add(double value, const std::optional<QString>& label, AddOptions options) {
    requireFinite(value);
    const int number = options.inNewCell ? count() + 1 : nextFreeCell();
    change(options.backup, [&] { fill(number, value, label); });
    return number;
}

void Memory::overwriteDisplayed(const std::vector<double>& values) {
    for (const double value : values)
        requireFinite(value);

    change(Backup::Take, [&] {
        int position = 0;
        for (const double value : values) {
            const int cell = displayed().cellAt(++position);
            cells_[cell].set(cellTable.value, value);
            highlight(cell);
        }
        reformat();
    });
}

double Memory::value(int cell) const {
    return cells_.has(cell) ? cells_[cell][cellTable.value] : 0;
}

QString Memory::label(int cell) const {
    return cells_.has(cell) ? cells_[cell][cellTable.label].trimmed() : QString();
}

DisplayedSet Memory::displayed() const {
    // A first cell that no longer exists is read as 1, which is why `showFrom` can store its
    // number unchecked.
    return {.first = cells_.has(firstDisplayed_) ? firstDisplayed_ : 1, .cellCount = count()};
}

void Memory::showFrom(int cell) {
    change(Backup::Skip, [&] { firstDisplayed_ = cell; });
}

int Memory::selected() const {
    return std::min(selected_, count());
}

void Memory::select(int cell) {
    // Only the lower bound is held here; `selected` applies the upper one, so 12 with 10 cells
    // reads as 10.
    change(Backup::Skip, [&] { selected_ = std::max(cell, 1); });
}

void Memory::setDomain(Domain domain) {
    change(Backup::Skip, [&] {
        domain_ = domain;
        if (isKnown(domain))
            domainWords_ = wordsOf(domain);
        store().set(settings::domain, domain);
    });
}

void Memory::setStatisticsDomain(Domain domain) {
    change(Backup::Skip, [&] { statisticsDomain_ = domain; });
}

void Memory::change(Backup backup, const std::function<void()>& work) {
    ++changeDepth_;
    try {
        cells_.growTo(setSize);
        // Taken before the work, so that it holds the state to return to. A nested change with
        // `Take` would make a backup of its own, so the inner steps here pass `Skip`.
        if (backup == Backup::Take)
            backups_.take();
        work();
    } catch (...) {
        // The change must be closed on failure too, or the depth would stay raised and no later
        // change would be announced.
        endChange();
        throw;
    }
    endChange();
}

void Memory::changeEach(Backup backup, const RecordFilter& matches, const std::function<void(Record)>& edit) {
    change(backup, [&] {
        // A user's condition may add or remove cells, so the end is looked up at each step.
        for (int cell = 1; cell <= count(); ++cell) {
            if (!matches || matches(cells_[cell]))
                edit(cells_[cell]);
        }
    });
}

void Memory::recompute(Backup backup, const RecordFilter& matches, const std::function<void(Record)>& edit) {
    change(backup, [&] {
        try {
            changeEach(Backup::Skip, matches, edit);
        } catch (const Error&) {
            // Cells before the failing one may have new values already, so their texts are renewed
            // before the error goes on. This happens inside the outer change, so listeners hear of
            // it once, with the texts up to date.
            reformat();
            throw;
        }
        reformat();
    });
}

void Memory::fill(int cell, double value, const std::optional<QString>& label) {
    change(Backup::Skip, [&] {
        const bool isNew = cell == count() + 1;
        const Record record = isNew ? cells_.append() : cells_[cell];
        setValue(record, value, calculator_.format().text(value));
        record.set({{cellTable.label, label.value_or(QString::number(cell))}, {cellTable.checked, false}});
        // A cell that exists and is on show leaves the selector where it was.
        if (isNew || !displayed().contains(cell))
            select(cell);
        // Replaces the list, where `highlight` appends to it: of several fills in one change, only
        // the last one's cell stays marked.
        toHighlight_ = {cell};
    });
}

void Memory::write(int cell, double value) {
    requireFinite(value);
    change(Backup::Skip,
           [&] { setValue(cells_[cell], value, value == 0 ? QString() : calculator_.format().text(value)); });
}

void Memory::reformat() {
    calc::DisplayFormat format = calculator_.format();
    format.mode = calc::NumberMode::Decimal;
    rewriteTexts([&format](double value) { return CellStamp::textOf(format, value); });
    stamp_.noteAllWritten(format);
}

void Memory::highlight(int cell) {
    change(Backup::Skip, [&] { toHighlight_.push_back(cell); });
}

void Memory::goTo(int cell) {
    store().select(&cells_.table());
    cells_.table().goTo(cell);
}

void Memory::followFormat() {
    calc::DisplayFormat format = calculator_.format();
    // Binary texts are kept as binary; every other mode is written as decimal.
    if (format.mode != calc::NumberMode::Binary)
        format.mode = calc::NumberMode::Decimal;
    // Most starts find every text as this format writes it already, but for a few that the last
    // run of the program left in another, and need not read the other cells.
    if (stamp_.holds(format)) {
        const std::vector<int> others = stamp_.others();
        change(Backup::Skip, [&] {
            for (const int cell : others) {
                if (cells_.has(cell))
                    cells_[cell].set(cellTable.text,
                                     CellStamp::textOf(format, cells_[cell][cellTable.value]));
            }
        });
        return;
    }
    rewriteTexts([&format](double value) { return CellStamp::textOf(format, value); });
    stamp_.noteAllWritten(format);
}

void Memory::rewriteTexts(const std::function<QString(double)>& textOf) {
    changeEach(Backup::Skip, {}, [&](Record cell) {
        QString text = textOf(cell[cellTable.value]);
        // A text that is already right is not written again.
        if (cell[cellTable.text] != text)
            cell.set(cellTable.text, std::move(text));
    });
}

void Memory::endChange() {
    if (--changeDepth_ > 0)
        return;

    // The work may have removed cells, so the size is restored first; the two positions are then
    // corrected against the final count.
    cells_.growTo(setSize);
    firstDisplayed_ = displayed().first;
    selected_ = selected();
    stamp_.renew();
    announcedRevision_ = cells_.table().revision();

    // Emptied before the signals go out, so that a listener that makes a change of its own does
    // not send the same cells again.
    const std::vector<int> highlighted = std::exchange(toHighlight_, {});
    changed();
    if (!highlighted.empty())
        written(highlighted);
}

} // namespace nb::memory
