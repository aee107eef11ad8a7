#pragma once

#include "calc/engine/display_format.h"
#include "memory/cells/cells.h"
#include "memory/cells/changed_cells.h"

#include <QString>

#include <optional>
#include <vector>

namespace nb::memory {

/// A stamp on the cell table with what a start needs to know of every cell without reading one: the
/// format that the texts are written in, the few cells whose texts are otherwise, and the count of
/// checked cells. The database takes the stamp away when any program writes a cell behind the
/// memory's back; a change that the memory sees renews it from the cells that the change touched.
class CellStamp : private RecordWatcher {
public:
    explicit CellStamp(Cells& cells);

    /// The count of checked cells as the stamp has it, if the cells still read as when it was given.
    std::optional<int> checkedCount() const;
    /// Whether every text but those of `others()` is as that format writes it, as the last start or
    /// change left them.
    bool holds(const calc::DisplayFormat& format);
    /// The cells whose texts are not as the format writes them, such as a time-mode text or the
    /// empty text of a cleared cell, in order.
    const std::vector<int>& others() const { return others_; }
    /// Every text has just been written in that format.
    void noteAllWritten(const calc::DisplayFormat& format);
    /// After a change: renews the stamp from the cells that it touched.
    void renew();

    /// The text of a value in the format, as the memory writes every text at once: binary digits in
    /// binary mode, otherwise a decimal number, in time mode too.
    static QString textOf(const calc::DisplayFormat& format, double value);

private:
    void beforeChange(int first, int last) override;
    void afterReplacement() override;
    QString text() const;

    Cells& cells_;
    /// The format that the texts are in, while that is known.
    std::optional<calc::DisplayFormat> format_;
    std::vector<int> others_;
    /// The cells changed since the stamp was last renewed.
    ChangedCells changed_;
};

} // namespace nb::memory
