/*
 * Searches one column of a table for rows that meet a condition and shows each hit in the grid of
 * the calling window. A search stores its outcome in `lastFound_`; checkFound() then passes a hit
 * to showFound(), which moves `current_` and counts it, or else wraps to the top or shows the
 * notice. The transfers read the row at `current_`. `primary_` names the table selected at opening
 * and `alias_` the one now searched, which becomes a filtered copy while the filter is on. Tables
 * and the calling window are held by name and looked up at each use.
 */
#include "expr/tables/search_window.h"

#include "lib/display_format.h"
#include "platform/script/conversion.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/window_registry.h"

#include <QScopedValueRollback>

namespace nb::expr {
namespace {

constexpr int toleranceLength = 7;

// viewer_reports.cpp prints its filtered layouts from a table of the same name, so the two
// constants must change together.
constexpr auto filteredTable = "FilteredMathTable";
constexpr int dropBelowKey = 30;
constexpr int besideKey = 10;

// Truncates toward zero, so 2.9 gives 2; a value that is no number gives `otherwise`.
int whole(const Value& value, int otherwise) {
    return value.isNumber() ? static_cast<int>(value.number()) : otherwise;
}

} // namespace

SearchWindow::SearchWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Search Table") {
    using conversion::valueAt;
    setName("TSearch");
    setFrame(Frame::CloseOnly);
    setAlwaysOnTop(true);
    if (valueAt(arguments, 0).isText())
        prompt_.setCaption(valueAt(arguments, 0).text());
    field_ = valueAt(arguments, 1).isText() ? valueAt(arguments, 1).text().trimmed() : QString("ny");
    if (const Value& window = valueAt(arguments, 4); window.isObject()) {
        // Keeping the module name instead of the pointer leaves nothing dangling when the calling
        // window closes first.
        if (auto* calling = dynamic_cast<Window*>(window.object().get()))
            callerName_ = calling->module();
    }
    commas_ = valueAt(arguments, 5).isFlag() && valueAt(arguments, 5).flag();
    decimals_ = whole(valueAt(arguments, 6), 2);
    // Read once at opening, because findAfter() later changes the store's selection. With nothing
    // selected the name stays empty.
    if (const Table* table = store().selected())
        primary_ = table->name();
    alias_ = primary_;
    addVariable("cvarxx", field_);
    addVariable("ndecimals", decimals_);
    addVariable("ccommas", commas_);
    addVariable("cPrimeAlias", primary_);
    addVariable("cAlias", alias_);
    addMethod("UpdateGridRow()", [this] { showRow(); });
    addProperty("oCallFrm", [this] {
        Window* window = caller();
        return window ? Value(ObjectRef(*window)) : Value();
    });
    addProperty("oxgrid", [this] {
        TableGrid* grid = callerGrid();
        return grid ? Value(ObjectRef(*grid)) : Value();
    });
    addMethod("UpdateGrid(cTable)", [this](const QString& name) { showTable(name); });
    addMethod("ShowPlusMinus(lShow)", [this](bool show) { showPlusMinus(show); });
    addMethod("CheckFound(lFirst)", [this](bool firstSearch) { checkFound(firstSearch); });
    // The initial states are set before the handlers are connected, so setting them cannot start a
    // filter or a search.
    layOut();
    connectKeys();
    // The arguments give top before left, while moveTo() takes the horizontal position first: top
    // 100 and left 200 open the window at 210, 130.
    if (valueAt(arguments, 2).isNumber() && valueAt(arguments, 3).isNumber())
        moveTo(whole(valueAt(arguments, 3), 0) + besideKey, whole(valueAt(arguments, 2), 0) + dropBelowKey);
}

void SearchWindow::layOut() {
    // The prompt names a variable, whose name comes from the table searched.
    prompt_.setElided();
    Column{
        prompt_,
        Row{test_, value_, Column{LayoutItem(plus_).aligned(Qt::AlignHCenter), plusLine_}.spacing(0), and_,
            tolerance_},
        Row{first_, next_},
        Row{"Occurrence:", occurrence_, found_, Stretch{}, notFound_},
        transferOne_,
        transferAll_,
        filter_,
    }
        .attachTo(*this);
    fitToContent();
    // The list counts from 1, like SearchTest. The choice must be made before showTestLook()
    // below, which reads it.
    test_.setIndex(1);
    occurrence_.setReadOnly();
    tolerance_.setMaxLength(toleranceLength);
    found_.setVisible(false);
    notFound_.setVisible(false);
    notFound_.setForeColor(colors::red);
    // These keys act on the row of an earlier hit, so they wait for a successful search.
    for (Key* key : {&next_, &transferOne_, &transferAll_})
        key->setEnabled(false);
    showTestLook();
}

void SearchWindow::connectKeys() {
    test_.onChange([this] {
        showTestLook();
        reapplyFilter();
    });
    value_.onChange([this] { reapplyFilter(); });
    tolerance_.onChange([this] { reapplyFilter(); });
    first_.onClick([this] { searchFirst(); });
    next_.onClick([this] { searchNext(); });
    transferOne_.onClick([this] { transferOne(); });
    transferAll_.onClick([this] { transferAll(); });
    filter_.onClick([this] { filter(); });
    // Stopping inside the tick makes the timer run once for each notice.
    notFoundTimer_.onTick([this] {
        notFound_.setVisible(false);
        notFoundTimer_.stop();
    });
    // Clearing the box first sends filter() down its off branch, so the calling window goes back
    // to `primary_` when this window closes.
    onClose([this] {
        filter_.setChecked(false);
        filter();
    });
}

SearchCondition SearchWindow::condition() const {
    // The clamp keeps the cast within the enum: an index of 0, with nothing chosen, counts as
    // Equal. The 7 must grow with SearchTest.
    return {static_cast<SearchTest>(std::clamp(test_.index(), 1, 7)), value_.number(), tolerance_.number()};
}

Table& SearchWindow::searched() const {
    return store().table(alias_);
}

Window* SearchWindow::caller() const {
    return callerName_.isEmpty() ? nullptr : context().windows.find(callerName_);
}

// Null when the calling window is gone, or when its "Grid1" is missing or not a TableGrid; callers
// must check.
TableGrid* SearchWindow::callerGrid() const {
    Window* window = caller();
    return window ? dynamic_cast<TableGrid*>(window->findControl("Grid1")) : nullptr;
}

// Record numbers start at 1, so 0 searches the whole table and 4 begins at record 5. A missing
// field gives the same empty result as no match. `current_` is left alone; showFound() moves it.
std::optional<int> SearchWindow::findAfter(int record) const {
    // Scripts that read fields after a search read them from the table searched.
    Table& table = searched();
    store().select(&table);
    const int index = table.findField(field_);
    if (index < 0)
        return std::nullopt;
    const SearchCondition test = condition();
    for (int number = record + 1; number <= table.count(); ++number) {
        if (test.matches(NumberField::fromValue(table.value(number, index))))
            return number;
    }
    return std::nullopt;
}

bool SearchWindow::searchFirst() {
    // Zeroed before the search so that showFound() counts the first hit as 1. The next key is
    // likewise enabled beforehand, since a failed search disables it again.
    occurrences_ = 0;
    next_.setEnabled(true);
    lastFound_ = findAfter(0);
    return checkFound(true);
}

bool SearchWindow::searchNext() {
    lastFound_ = findAfter(current_);
    return checkFound(false);
}

bool SearchWindow::checkFound(bool firstSearch) {
    if (lastFound_) {
        showFound(*lastFound_);
        return true;
    }
    // The wrap cannot recurse further, because searchFirst() comes back here with `firstSearch`
    // true. With hits in rows 3 and 8, a search after 8 finds nothing, restarts, and shows row 3
    // as occurrence 1.
    if (!firstSearch && !transferring_)
        return searchFirst();
    showNotFound();
    return false;
}

void SearchWindow::showFound(int record) {
    current_ = record;
    occurrence_.setNumber(++occurrences_);
    transferOne_.setEnabled(true);
    transferAll_.setEnabled(true);
    Table& table = searched();
    // Doubling the last letter gives the rounded column, "nyy" for "ny"; a table without it shows
    // the raw one. The search itself compared the raw value.
    const int shown = table.findField(field_ + field_.right(1));
    const double value =
        NumberField::fromValue(table.value(current_, shown >= 0 ? shown : table.findField(field_)));
    found_.setCaption(lib::formatNumber(value, {commas_, decimals_}));
    found_.setVisible(true);
    showRow();
}

void SearchWindow::showNotFound() {
    notFound_.setVisible(true);
    notFoundTimer_.start();
    // Back to the first row, so the grid returns to the top when showRow() runs below.
    current_ = 1;
    for (Key* key : {&next_, &transferOne_, &transferAll_})
        key->setEnabled(false);
    found_.setVisible(false);
    showRow();
}

void SearchWindow::showRow() {
    TableGrid* grid = callerGrid();
    if (!grid || searched().isEmpty())
        return;
    grid->setFocus();
    // The grid may hold fewer rows than the table: record 12 in a grid of 10 rows activates row
    // 10.
    grid->activateCell(std::min(current_, grid->rowCount()), 1);
}

void SearchWindow::transferOne() {
    Table& table = searched();
    const int index = table.findField(field_);
    // Sends the raw value, not the rounded one in the caption. The check on the record guards
    // against a `current_` that the table does not hold.
    if (index >= 0 && table.has(current_))
        toMemory({{NumberField::fromValue(table.value(current_, index))}});
}

// While `transferring_` is set, checkFound() does not wrap, which is what ends the loop. Hits in
// rows 3 and 8 give two transfers, then a failed search. The rollback resets the flag even if an
// exception leaves the loop.
void SearchWindow::transferAll() {
    // Each search says itself whether it found a row; the notice may still show from an earlier one.
    const QScopedValueRollback within(transferring_, true);
    for (bool found = searchFirst(); found; found = searchNext())
        transferOne();
    // The failed search that ended the loop hid this label but kept `occurrences_`, so the total
    // can still be shown.
    found_.setCaption(QString::number(occurrences_) + " Values Transferred ");
    found_.setVisible(true);
}

void SearchWindow::filter() {
    if (filter_.isChecked())
        filterOn();
    else
        filterOff();
}

void SearchWindow::filterOn() {
    restartCount();
    // Rows come from `primary_`, not `alias_`, so a new condition never narrows the result of an
    // older filter.
    Table& primary = store().table(primary_);
    Table& copy = store().create(filteredTable, primary.fields());
    const int index = primary.findField(field_);
    const SearchCondition test = condition();
    copy.appendFrom(primary, [&](Record record) {
        // A missing field rejects each row and leaves the copy empty.
        return index >= 0 && test.matches(NumberField::fromValue(record.value(index)));
    });
    showTable(filteredTable);
}

void SearchWindow::filterOff() {
    restartCount();
    // A statistic of the rows shown until now would no longer be true of the grid.
    context().windows.close("oCalcFrm");
    showTable(primary_);
}

// A record number in one table means nothing in the other, so the count restarts and the next key
// waits for a new first search.
void SearchWindow::restartCount() {
    occurrences_ = 0;
    occurrence_.setNumber(0);
    next_.setEnabled(false);
}

void SearchWindow::reapplyFilter() {
    // As if the user unticked the filter and ticked it again.
    if (filter_.isChecked()) {
        filterOff();
        filterOn();
    }
}

void SearchWindow::showTable(const QString& name) {
    TableGrid* grid = callerGrid();
    // Must be compared before `alias_` is overwritten below.
    const bool other = name.compare(alias_, Qt::CaseInsensitive) != 0;
    alias_ = name;
    current_ = 1;
    // The filtered table may hold new rows under an unchanged name, so the calling window
    // recomputes for it even then. Showing the same unfiltered table again needs just a refresh.
    if (Window* window = caller(); window && (other || name == filteredTable))
        callMethod(*window, "GetMinMaxValues", {});
    else if (grid)
        grid->refresh();
    if (grid && grid->rowCount() > 0)
        grid->activateCell(1, 1);
}

void SearchWindow::showTestLook() {
    // For Between, the tolerance box holds the upper bound, so the plus and its line give way to
    // "And".
    showPlusMinus(test_.index() != static_cast<int>(SearchTest::Between));
}

void SearchWindow::showPlusMinus(bool show) {
    plus_.setVisible(show);
    plusLine_.setVisible(show);
    and_.setVisible(!show);
}

} // namespace nb::expr
