#pragma once

#include "platform/ui/window.h"
#include "tools/suite.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nb::tools {

/// A value on its way out of a tool window. The caption stands before it on the tape, or labels its
/// memory cell; a cell without one is labelled with its number.
struct Figure {
    double value = 0;
    QString caption = {};
};

/// A window that works with the calculator and its memory.
class ToolWindow : public Window {
public:
    ToolWindow(const Suite& suite, const QString& caption);

    const Suite& suite() const { return suite_; }
    calc::Calculator& calculator() const { return suite_.calculator; }
    memory::Memory& memory() const { return suite_.memory; }
    Store& store() const { return suite_.context.store; }

    /// The calculator's active value for a key that brings it in. A number still being typed there
    /// is taken first, shown and taped, so that the calculator's next key starts a new one.
    double takeFromCalculator() const;
    /// Puts a figure into the calculator's active level, and on the tape.
    void toCalculator(const Figure& figure) const;
    /// Stores each figure in the first empty cell, or in a new one.
    void toMemory(const std::vector<Figure>& figures) const;

    /// Makes `key` a transfer key. With `calculate`, a right-click runs that first and then transfers.
    void sendsToCalculator(Control& key, std::function<Figure()> figure, Action calculate = {});
    void sendsToMemory(Control& key, std::function<std::vector<Figure>()> figures, Action calculate = {});

    /// Lets the user drag a number from `box` onto a memory cell or another window's box.
    void dragsNumber(Control& box, std::function<double()> number);

    /// For live tooltips: the calculator's active value as it shows it, and the cell that the next
    /// transfer fills, each between double quotes.
    QString quotedCalculatorValue() const;
    QString quotedNextCell() const;

    /// Runs `show` now and after every change of the calculator, or of the memory.
    void followCalculator(const Action& show);
    void followMemory(const Action& show);

    /// Takes the opening arguments at `first` and after it, counted from 0, as left and top.
    void moveToArguments(const Arguments& arguments, int first = 0);
    /// The main window, to stand beside or centre on.
    Window& mainWindow() const;
    /// Stands left of the main window, when it is open, as `standLeftOf` does.
    void standLeftOfMainWindow();

private:
    Suite suite_;
};

/// Stands `window` 10 pixels left of `main`. Where the screen's left edge is in the way, `main`
/// first moves right far enough to leave `window` 20 pixels from the edge, as far as the screen
/// allows.
void standLeftOf(Window& window, Window& main);

} // namespace nb::tools
