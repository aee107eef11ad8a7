#include "expr/freeform/results_window.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "expr/freeform/freeform_tables.h"
#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

constexpr auto freeFormName = "oFFcalc";

} // namespace

ResultsWindow::ResultsWindow(const tools::Suite& suite) : ToolWindow(suite, "FFCalc Results History Select") {
    setName("FFCALCHISTORYSELECT");
    setFrame(Frame::CloseOnly);
    setAlwaysOnTop(true);
    grid_.setColumns({
        {.header = "Line No", .field = freeFormResultTable.line.name(), .width = 80},
        {.header = "Result", .field = freeFormResultTable.number.name()},
    });
    grid_.setReadOnly();
    grid_.setMinimumSize(290, 220);
    grid_.show(store()[freeFormResultTable]);
    Column{Grow{grid_}, Row{toMemory_, toCalculator_}}.attachTo(*this);
    setMinimumSize(315, 250);
    setWidthRange(315, 352);
    toMemory_.onClick([this] {
        if (const auto record = chosen(); record && context().windows.isOpen(calc::mainWindowName))
            memory().add((*record)[freeFormResultTable.number]);
    });
    toCalculator_.onClick([this] {
        if (const auto record = chosen(); record && context().windows.isOpen(calc::mainWindowName))
            toCalculator({(*record)[freeFormResultTable.number],
                          "FFCalc-line[" + QString::number((*record)[freeFormResultTable.line]) + "] ="});
    });
    toCalculator_.setToolTip([this] {
        const auto record = chosen();
        if (!record || !context().windows.isOpen(calc::mainWindowName))
            return QString("Transfer last result to calc active calc level");
        return "Transfer " +
               lib::quoted(calculator().format().decimalText((*record)[freeFormResultTable.number])) +
               " to Active Calc Level";
    });
    onOpen([this] {
        if (Window* freeForm = context().windows.find(freeFormName)) {
            standBeside(*freeForm, {.side = Side::Right, .offset = {0, 2}, .gap = 2, .mayTurn = false});
        }
    });
    onClose([this] {
        if (Window* freeForm = context().windows.find(freeFormName)) {
            Control& key = freeForm->control("Command2");
            key.setColors(Qt::white, Qt::black);
            key.setCaption("Show Compute History");
        }
    });
}

std::optional<Record> ResultsWindow::chosen() const {
    return grid_.current();
}

} // namespace nb::expr
