/*
 * Prints or charts the memory cells that a domain and an optional extra condition pick. print()
 * and chart() both start with takeCells(), which copies the matching cells into plotTable and
 * records the condition's wording in extraCondition_; they then work on that copy. The alternate
 * chart skips this step and draws from the memory's own table. Options are bound to stored
 * settings, and some results are also published as named members for callers outside the class.
 */
#include "memory/conditions/print_window.h"

#include "calc/engine/calculator.h"
#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "memory/conditions/memory_reports.h"
#include "memory/memory.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::memory {

namespace {

/// The window stands just above the key that opened it.
constexpr int gapAboveKey = 2;
// Added to the first opening argument to give the window's right edge.
constexpr int rightOfKey = 90;

// The domain is the 1-based position of the chosen option. Position 1, like any other number
// without a case, takes every cell.
RecordFilter domainFilter(int domain) {
    switch (domain) {
    case 2: return [](Record cell) { return bool(cell[cellTable.checked]); };
    case 3: return [](Record cell) { return !bool(cell[cellTable.checked]); };
    case 4: return [](Record cell) { return cell[cellTable.value] != 0; };
    default: return [](Record) { return true; };
    }
}

} // namespace

ConditionalPrintWindow::ConditionalPrintWindow(Context& context, Memory& memory, Arguments arguments)
    : Window(context, "ConditionalPrintPlot2"), memory_(memory) {
    setCaption("Print or Chart Memory Values with Conditions");
    setFrame(Frame::CloseOnly);
    Column{
        Row{domainCaption_, domain_, Stretch{}},
        withCondition_,
        condition_.layout(),
        Row{Column{withNotes_, brief_}, Column{red_, autoClose_}, Stretch{}, print_, chart_},
    }
        .attachTo(*this);
    print_.setIcon(":/icons/print.svg");
    print_.setToolTip("Print Calc Memory");
    chart_.setIcon(":/memory/chart.svg");
    chart_.setToolTip("Click to chart Memory Values\nRight-click for alternate charts");
    const QStringList tips{"All Values", "Checked Values", "Uncheckd Values", "Non Zero Values"};
    // Options count from 1 and the tips from 0, so there must be at least as many tips as options.
    for (int position = 1; position <= domain_.count(); ++position)
        domain_.option(position).setToolTip(tips[position - 1]);

    // The condition starts hidden and follows withCondition_, which bindOptions() does not tie to
    // a stored setting.
    condition_.setShown(false);
    withCondition_.onChange([this] { condition_.setShown(withCondition_.isChecked()); });
    print_.onClick([this] { print(); });
    chart_.onClick([this] { chart(); });
    chart_.onRightClick([this] { alternateChart(); });
    bindOptions();
    addMembers();
    // The handler runs after the constructor has returned, so it keeps its own copy of the
    // arguments.
    onOpen([this, arguments = std::vector<Value>(arguments.begin(), arguments.end())] {
        placeAbove(arguments);
    });
}

void ConditionalPrintWindow::bindOptions() {
    domain_.bind(printDomain);
    withNotes_.bind(withNotes);
    brief_.bind(briefReport);
    // print() does not read this box. The report layout takes negativesInRed from the store when
    // it is prepared.
    red_.bind(negativesInRed);
    autoClose_.bind(closesAfterwards);
}

void ConditionalPrintWindow::addMembers() {
    addProperty("cextracondition", [this] { return extraCondition_; });
    addProperty("cTitle", [this] { return title_; });
    addProperty("nLastLI", [this] { return condition_.operatorPosition(); });
    // Runs the selection alone: plotTable and the condition text are renewed without printing or
    // charting, and the result tells whether the condition was accepted.
    addMethod("SetCondition", [this] { return takeCells(); });
}

void ConditionalPrintWindow::placeAbove(Arguments arguments) {
    if (arguments.size() < 2 || !arguments[0].isNumber() || !arguments[1].isNumber())
        return center();
    // The arguments place the window's lower right corner. With 500 and 400 and a size of 300 by
    // 150, x is 500 + 90 - 300 = 290 and y is 400 - 2 - 150 = 248.
    const QSize size = widget()->sizeHint();
    moveTo(static_cast<int>(arguments[0].number()) + rightOfKey - size.width(),
           static_cast<int>(arguments[1].number()) - gapAboveKey - size.height());
}

QString ConditionalPrintWindow::domainCaption() const {
    return domain_.chosenCaption();
}

bool ConditionalPrintWindow::takeCells() {
    RecordFilter taken = domainFilter(domain_.chosen());
    // Cleared first, so that without a condition, or after a refused one, no earlier wording
    // reaches a title.
    extraCondition_.clear();
    if (withCondition_.isChecked()) {
        // The list is only trimmed here, so the error message below can show the entry with its
        // stray characters.
        const MemoryCondition condition = condition_.condition(ConditionControls::ListEntry::Trimmed);
        RecordFilter extra;
        try {
            extra = filterOf(condition, memory_.displayed());
        } catch (const Error&) {
            dialogs::showError(context(),
                               "There is an invalid entry in " + lib::quoted(condition_.listText()));
            // Leaves before plotTable is touched, so it still holds the cells of the last
            // successful selection.
            return false;
        }
        extraCondition_ = conditionText(
            condition, [this](double value) { return memory_.calculator().format().decimalText(value); });
        // The old filter is moved into the new one, and both must accept a cell. The captures are
        // initialised before `taken` is assigned, so the move is complete by then.
        taken = [domain = std::move(taken), extra = std::move(extra)](Record cell) {
            return domain(cell) && extra(cell);
        };
    }
    Table& plot = context().store[plotTable];
    // The table is emptied before each copy; otherwise the cells of earlier selections would stay
    // in the report or chart.
    plot.clear();
    plot.appendFrom(memory_.cells().table(), taken);
    return true;
}

void ConditionalPrintWindow::print() {
    if (!takeCells())
        return;
    Table& plot = context().store[plotTable];
    if (brief_.isChecked()) {
        const QString title =
            dialogs::askText(context(), {.title = "Enter Mem Report Title", .prompt = "Report Title:"});
        // The title is passed on only if that window is found; the report gets it either way.
        if (Window* main = context().windows.find("oCalc"))
            main->setMember("cReportTitle", title);
        output::printReport(context(),
                            withNotes_.isChecked() ? memoryLayout::briefWithNotes : memoryLayout::brief,
                            {.table = &plot, .title = title});
    } else {
        // Only this branch sets title_, so the `cTitle` property keeps the last conditional title
        // after a brief report or a chart.
        title_ = lib::quoted(domainCaption()) + " " + extraCondition_;
        output::printReport(context(),
                            withNotes_.isChecked() ? memoryLayout::conditionalWithNotes
                                                   : memoryLayout::conditional,
                            {.table = &plot, .title = title_});
    }
    closeIfAsked();
}

void ConditionalPrintWindow::chart() {
    if (!takeCells())
        return;
    Table& plot = context().store[plotTable];
    const int decimals = memory_.calculator().format().decimals();
    // The rounded number goes into a separate field of the copied cells, so the chart matches the
    // decimals the calculator shows: with two decimals, 2.346 is drawn as 2.35. The memory's own
    // cells are not changed.
    for (Record cell : plot)
        cell.set(cellTable.chartedValue, roundTo(cell[cellTable.value], decimals));
    const QString title = lib::quoted(domainCaption()) + " " +
                          (extraCondition_.isEmpty() ? "Calc Memory Values" : extraCondition_);
    charts::showChart(context(), plot,
                      {.series = {{cellTable.chartedValue.name()}},
                       .typePosition = charts::position::points,
                       .title = title,
                       .labelField = cellTable.label.name(),
                       .xCaption = "Memory Cell",
                       .yCaption = "Memory Value",
                       .discrete = true,
                       .shapeLabels = {.inFront = true}});
    closeIfAsked();
}

void ConditionalPrintWindow::alternateChart() {
    // Takes the whole memory table without calling takeCells(), so the domain and the extra
    // condition have no effect here and plotTable keeps its contents.
    charts::showAlternateChart(
        context(), memory_.cells().table(),
        {.fields = {cellTable.value.name()}, .typePosition = 1, .title = "Calc Memory Values"});
    closeIfAsked();
}

// Runs as the last step of each output. A refused condition returns earlier, so the window then
// stays open whatever the box says.
void ConditionalPrintWindow::closeIfAsked() {
    if (autoClose_.isChecked())
        close();
}

} // namespace nb::memory
