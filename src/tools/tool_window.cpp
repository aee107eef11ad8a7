/*
 * Carries numbers between tool windows and the calculator or its memory. A transfer key holds a
 * callback instead of a number, so the figures are worked out at the click, from the window's
 * state at that moment. They then pass through toCalculator or toMemory. In the other direction,
 * the follow methods run a window's display code at once and again after each change.
 */
#include "tools/tool_window.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "platform/core/error.h"
#include "platform/script/conversion.h"

namespace nb::tools {
namespace {

void makeTransferKey(Control& key, const Action& transfer, Action calculate) {
    key.onClick(transfer);
    // An empty action must not reach the right-click handler, which calls it unconditionally.
    if (!calculate)
        return;
    key.onRightClick([transfer, calculate = std::move(calculate)] {
        // The order matters: transfer asks for its figures when it runs, so it would send the
        // earlier result if it came first.
        calculate();
        transfer();
    });
}

} // namespace

ToolWindow::ToolWindow(const Suite& suite, const QString& caption)
    : Window(suite.context, caption), suite_(suite) {}

void ToolWindow::toCalculator(const Figure& figure) const {
    calculator().transfer(figure.value, figure.caption);
}

void ToolWindow::toMemory(const std::vector<Figure>& figures) const {
    memory().change(memory::Backup::Skip, [&] {
        // An empty caption is passed as no label at all, which lets the cell be labelled with its
        // number.
        for (const auto& [value, label] : figures)
            memory().add(value, label.isEmpty() ? std::nullopt : std::optional(label));
    });
}

void ToolWindow::sendsToCalculator(Control& key, std::function<Figure()> figure, Action calculate) {
    makeTransferKey(
        key, [this, figure = std::move(figure)] { toCalculator(figure()); }, std::move(calculate));
}

void ToolWindow::sendsToMemory(Control& key, std::function<std::vector<Figure>()> figures, Action calculate) {
    makeTransferKey(
        key, [this, figures = std::move(figures)] { toMemory(figures()); }, std::move(calculate));
}

void ToolWindow::dragsNumber(Control& box, std::function<double()> number) {
    box.setTag(DraggedValue{}.tag);
    box.dragsValue([this, number = std::move(number)] {
        // Asked for once, so that the dragged text and the dragged value come from the same
        // number.
        const double value = number();
        return DraggedValue{calculator().state().picture.text(value), value};
    });
}

double ToolWindow::takeFromCalculator() const {
    calculator().finishEntry();
    return calculator().value();
}

QString ToolWindow::quotedCalculatorValue() const {
    return lib::quoted(calculator().format().text(calculator().value()));
}

QString ToolWindow::quotedNextCell() const {
    return lib::quoted(QString::number(memory().nextFreeCell()));
}

void ToolWindow::followCalculator(const Action& show) {
    keep(calculator().changed.connect(show));
    // The connection reacts only to later changes, so the first display needs this direct call.
    show();
}

void ToolWindow::followMemory(const Action& show) {
    keep(memory().changed.connect(show));
    show();
}

void ToolWindow::moveToArguments(const Arguments& arguments, int first) {
    // Left and top are neighbours: with first = 2 they are arguments 2 and 3.
    moveToGiven(conversion::valueAt(arguments, first), conversion::valueAt(arguments, first + 1));
}

void standLeftOf(Window& window, Window& main) {
    window.standBeside(main, {.side = Side::Left, .gap = 10, .mayTurn = false, .roomFromEdge = 20});
}

void ToolWindow::standLeftOfMainWindow() {
    if (Window* main = context().windows.find(calc::mainWindowName))
        standLeftOf(*this, *main);
}

Window& ToolWindow::mainWindow() const {
    Window* window = context().windows.find(calc::mainWindowName);
    // Callers get a reference, so a closed main window has to be an error here, whereas
    // standLeftOfMainWindow simply does nothing then.
    if (!window)
        throw Error("The calculator is not open.");
    return *window;
}

} // namespace nb::tools
