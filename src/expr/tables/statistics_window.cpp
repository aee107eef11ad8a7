/*
 * Shows one statistic of one column, computed at opening, at each new choice, and whenever a
 * script calls Calculate(). The constructor fixes the column, the table's name and the number
 * format; calculate() looks the table up, computes and formats. An Error becomes a brief notice
 * and the window stays open.
 */
#include "expr/tables/statistics_window.h"

#include "dialogs/dialogs.h"
#include "expr/tables/column_statistics.h"
#include "lib/display_format.h"
#include "platform/core/error.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

namespace nb::expr {
namespace {

constexpr int noticeSeconds = 2;

} // namespace

StatisticsWindow::StatisticsWindow(Context& context, const Arguments& arguments)
    : Window(context, "Statistics Calculations"), statistic_(*this, "Optiongroup1", statisticCaptions(), 2) {
    setName("Form1");
    setFrame(Frame::CloseOnly);
    using conversion::valueAt;
    field_ = valueAt(arguments, 0).isText() ? valueAt(arguments, 0).text().trimmed() : QString("ny");
    commas_ = valueAt(arguments, 1).isFlag() && valueAt(arguments, 1).flag();
    decimals_ = valueAt(arguments, 2).isNumber() ? static_cast<int>(valueAt(arguments, 2).number()) : 2;
    // Just the name is kept, so calculate() finds the table afresh each time.
    if (const Table* table = context.store.selected())
        table_ = table->name();
    addVariable("cVariable", field_);
    addVariable("cAlias", table_);
    addVariable("ccommas", commas_);
    addVariable("cdecimals", decimals_);
    addMethod("Calculate()", [this] { calculate(); });

    Column{statistic_, Row{"Result:", Grow{result_}}}.attachTo(*this);
    fitToContent();
    result_.setReadOnly();
    result_.setNumberLook();
    const Value& left = valueAt(arguments, 3);
    const Value& top = valueAt(arguments, 4);
    if (left.isNumber() && top.isNumber())
        moveTo(static_cast<int>(left.number()), static_cast<int>(top.number()) + 2);
    statistic_.setChosen(1);
    // Connected after the first option is set, so the opening result comes from the direct call
    // below.
    statistic_.onChange([this] { calculate(); });
    calculate();
}

void StatisticsWindow::calculate() {
    try {
        Table& table = context().store.table(table_);
        // This changes the store's selection beyond this call.
        context().store.select(&table);
        // An option number of 0 counts as 1, which keeps the cast within the eight statistics
        // offered.
        const double result = columnStatistic(static_cast<Statistic>(std::clamp(statistic_.chosen(), 1, 8)),
                                              columnNumbers(table, field_));
        // Reached last, so a failed lookup or calculation leaves the earlier result standing.
        result_.setText(lib::formatNumber(result, {commas_, decimals_}));
    } catch (const Error&) {
        dialogs::showBrief(context(), "Error encountered", {}, noticeSeconds);
    }
}

} // namespace nb::expr
