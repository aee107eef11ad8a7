/*
 * Creates the numbered controls of a tab and arranges them with the fixed ones on the page. The
 * constructor makes the rows first and then calls layOut, which dereferences them.
 */
#include "expr/equations/window/equation_tab.h"

#include "platform/ui/layouts.h"

namespace nb::expr {
namespace {

constexpr int variableNameDigits = 20;

} // namespace

EquationTab::EquationTab(Page& frontPage) : page(frontPage) {
    // Row 1 is the result. It gets a tag and a name here, but its box and keys are separate
    // members, so values and fromCalculator start at row 2: row 2 fills index 0 and row 10 fills
    // index 8.
    for (int row = 1; row <= 10; ++row) {
        tags[row - 1] = std::make_unique<Label>(page, QString("Label%1").arg(row),
                                                row == 1 ? QString("VR") : QString("V%1").arg(row - 1));
        names[row - 1] = std::make_unique<Label>(page, QString("Var%1").arg(row));
        // The names are the equation's own, as long as the user wrote them.
        names[row - 1]->setElidedAt(variableNameDigits);
        if (row == 1)
            continue;
        values[row - 2] = std::make_unique<NumberBox>(page, QString("Text%1").arg(row));
        fromCalculator[row - 2] = std::make_unique<Key>(page, QString("ttcalc%1").arg(row), "Calc >>");
    }
    layOut();
}

// The pointers lead into this tab and hold only as long as it does. The check box iterates is not
// among them, since it has to stay usable while the panel is hidden.
std::vector<Control*> EquationTab::iterationPanel() {
    return {&direction,  &variableLabel, &variable,   &stepLabel,   &step,
            &untilLabel, &watched,       &comparison, &until,       &limitLabel,
            &limit,      &recordSteps,   &showTable,  &exportTable, &doCalc};
}

void EquationTab::layOut() {
    // The result has a line of its own; the nine variables stand in two columns to keep the tab low.
    Grid rows;
    for (int row = 2; row <= 6; ++row) {
        rows.add(tag(row), row - 2, 0).add(name(row), row - 2, 1).add(value(row), row - 2, 2);
        rows.add(fromCalculatorKey(row), row - 2, 3);
        // Row 2 shares its line with row 7, and row 5 with row 10. Row 6 stands alone, because its
        // partner would be row 11.
        if (row + 5 <= 10) {
            const int right = row + 5;
            rows.add(tag(right), row - 2, 4).add(name(right), row - 2, 5).add(value(right), row - 2, 6);
            rows.add(fromCalculatorKey(right), row - 2, 7);
        }
    }
    // Columns 2 and 6 hold the value boxes, which take up the spare width.
    rows.growColumn(2).growColumn(6);
    Column{
        Row{equationLabel, Grow{equation}, clear},
        Row{editName, Grow{description}, save, withData},
        Row{process, calculate, Stretch{}, catalogue, closeCatalogue},
        Row{tag(1), name(1), Grow{result}, toCalculator, toMemory, subtractEquals, clearResult},
        rows,
        Row{clearAll, Stretch{}, decimals.row()},
        Row{print, strings, Stretch{}},
        autoCalc,
        Row{iterates, Stretch{}, severalVariables},
        Row{direction, variableLabel, variable, stepLabel, step},
        Row{untilLabel, watched, comparison, until},
        Row{limitLabel, limit, recordSteps},
        Row{showTable, exportTable, doCalc, Stretch{}},
        Stretch{},
    }
        .attachTo(page);
}

} // namespace nb::expr
