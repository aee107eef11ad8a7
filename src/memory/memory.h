#pragma once

#include "memory/cells/backups.h"
#include "memory/cells/cell_stamp.h"
#include "memory/cells/cells.h"
#include "memory/cells/displayed_set.h"
#include "memory/cells/domain.h"
#include "platform/core/signal.h"
#include "platform/core/value.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nb::calc {
class Calculator;
}

namespace nb::memory {

/// Whether a change takes a rolling backup first.
enum class Backup { Take, Skip };

/// How `Memory::add` stores a value.
struct AddOptions {
    Backup backup = Backup::Take;
    bool inNewCell = false; ///< At the end, even when there is an empty cell.
};

/// An action that its key acknowledges, wherever the action came from.
enum class Feedback { Stored, Swapped, Frozen };

/// The calculator's memory without its widgets: the cells, the eight on show, the selected one and the
/// domains. What is done to many cells is written as functions over it, in `operations/`.
class Memory {
public:
    Memory(Store& store, calc::Calculator& calculator);

    /// Cells, the displayed set, the selected cell or a domain may have changed. Sent once for a change.
    Signal<> changed;
    /// These cells have just been written or cleared and deserve a highlight. Follows `changed`.
    Signal<const std::vector<int>&> written;
    Signal<Feedback> acknowledged;

    // What a tool window needs

    /// Stores a value in the first empty cell, or in a new one, and gives that cell's number, which is
    /// also its label when none is given.
    int add(double value, const std::optional<QString>& label = {}, AddOptions options = {});
    /// Overwrites the values of the displayed cells from the top, after one backup. Their labels
    /// stay the user's.
    void overwriteDisplayed(const std::vector<double>& values);
    /// The cell that the next `add` fills.
    int nextFreeCell() const { return cells_.firstEmpty().value_or(count() + 1); }

    int count() const { return cells_.count(); }
    /// A cell's value; 0 when there is no such cell.
    double value(int cell) const;
    /// A cell's label, trimmed; empty when there is no such cell.
    QString label(int cell) const;
    /// The values of a domain's cells, in order.
    std::vector<double> values(Domain domain) const { return cells_.values(cellsOf(domain)); }

    // What is on show

    DisplayedSet displayed() const;
    /// Moves the displayed set to start at a cell; at cell 1 when there is no such cell.
    void showFrom(int cell);
    /// Moves the displayed set by one cell as the wheel does: a positive direction shows earlier cells.
    void scroll(double direction) { showFrom(stepRound(displayed().first, direction > 0 ? -1 : 1, count())); }
    /// The cell in the selector.
    int selected() const;
    void select(int cell);

    // Domains

    /// The cells that cell functions and cell scripts work on.
    Domain domain() const { return domain_; }
    void setDomain(Domain domain);
    /// The words of the domain, or of the last known one.
    const DomainWords& domainWords() const { return domainWords_; }
    /// The cells that the statistics menu works on.
    Domain statisticsDomain() const { return statisticsDomain_; }
    void setStatisticsDomain(Domain domain);
    RecordFilter cellsOf(Domain domain) const { return memory::cellsOf(domain, displayed()); }

    // What operations are made of

    /// Runs `work` as one change: the backup before it, and `changed` after it even when it fails.
    /// Changes may be nested; only the outermost is announced.
    void change(Backup backup, const std::function<void()>& work);
    /// Has the views read everything again.
    void announce() {
        change(Backup::Skip, [] {});
    }
    /// One change that hands each matching cell to `edit`, in order.
    void changeEach(Backup backup, const RecordFilter& matches, const std::function<void(Record)>& edit);
    /// The same for an `edit` that changes values: all texts are written afresh, even after a failure.
    void recompute(Backup backup, const RecordFilter& matches, const std::function<void(Record)>& edit);
    /// Gives a cell, or the one that would follow the last, a new value and label and no check mark.
    void fill(int cell, double value, const std::optional<QString>& label = {});
    /// Stores a value, shown as the calculator would show it now. Label and check mark stay.
    void write(int cell, double value);
    /// Writes every cell's text afresh in the decimal display format.
    void reformat();
    /// Has a cell highlighted when the change is announced.
    void highlight(int cell);

    /// Selects the table and makes a cell its current record, for a script to read.
    void goTo(int cell);
    /// Where a cell script leaves the cell's new value.
    Value scriptResult = false;

    Cells& cells() { return cells_; }
    const Cells& cells() const { return cells_; }
    Backups& backups() { return backups_; }
    Store& store() const { return cells_.table().store(); }
    calc::Calculator& calculator() const { return calculator_; }

private:
    void followFormat();
    void rewriteTexts(const std::function<QString(double)>& textOf);
    void endChange();

    calc::Calculator& calculator_;
    Cells cells_;
    CellStamp stamp_;
    Backups backups_;

    int firstDisplayed_ = 1;
    int selected_ = 1;
    Domain domain_;
    DomainWords domainWords_;
    Domain statisticsDomain_ = Domain::All;

    int changeDepth_ = 0;
    std::vector<int> toHighlight_;
    std::uint64_t announcedRevision_ = 0;
    Connections connections_;
};

} // namespace nb::memory
