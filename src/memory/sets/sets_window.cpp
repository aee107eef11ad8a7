/*
 * Builds the stored sets window and keeps its controls in step with the chosen set. The
 * constructor lays out and wires the controls, then fills the list, which loads a set. Loading
 * copies the set's cells into the shown table, takes over its decimals position and enables the
 * keys. The grid shows and edits that copy, so an edit reaches the set's own table through the
 * Save key. Sets are counted from 1, and a selection of 0 means that there is none.
 */
#include "memory/sets/sets_window.h"

#include "calc/engine/calculator.h"
#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "lib/display_format.h"
#include "lib/text/phrases.h"
#include "memory/conditions/memory_reports.h"
#include "memory/memory.h"
#include "memory/settings.h"
#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/output/reports/reports.h"
#include "platform/output/workbooks/worksheet.h"
#include "platform/output/workbooks/xls.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

#include <QDir>
#include <QWidget>

namespace nb::memory {

namespace {

// Positions 1 to 11 of the decimals list stand for 0 to 10 decimals, and position 12 is "E".
constexpr int formatPositions = 12;
constexpr int narrowColumn = 72;
constexpr int scientificPosition = 12;
constexpr int leastHeight = 264;
constexpr int leastWidth = 450;
constexpr int mostWidth = 520;
constexpr int gapToMainWindow = 6;
constexpr int belowMainTop = 5;
constexpr int farthestMainLeft = 250;

// A missing or non-numeric argument yields the fallback, so the window can be opened with fewer
// arguments.
int positionIn(Arguments arguments, int place, int fallback) {
    return static_cast<int>(arguments.size()) > place && arguments[place].isNumber()
               ? static_cast<int>(arguments[place].number())
               : fallback;
}

} // namespace

SetsWindow::SetsWindow(Context& context, Memory& memory, Arguments arguments)
    : Window(context, "CALCMEMSETS"), memory_(memory), sets_(memory, context.desktop.random) {
    setCaption("Memory Storage");
    setFrame(Frame::NoMaximize);
    setUpGrid();
    setUpKeys();
    setUpTips();
    setUpFormat(arguments);
    addMembers();
    layout().attachTo(*this);
    widget()->setMinimumSize(leastWidth, leastHeight);
    widget()->setMaximumWidth(mostWidth);

    if (arguments.size() > 4 && arguments[4].isFlag() && arguments[4].flag())
        startHidden();
    // This has to follow the set-up above, because loading a set writes to the decimals list that
    // setUpFormat fills and rounds by its position.
    fillList(1);
    followNew();
    onOpen([this] {
        // The setting starts at 0, so until a height above 264 has been stored the window keeps
        // the height it has.
        if (const int height = this->context().store.get(setsWindowHeight); height > leastHeight)
            resize(widget()->width(), height);
        if (Window* main = this->context().windows.find("oCalc")) {
            // The main window steps left to make room; where the desktop forbids it, it stays.
            if (const QRect bounds = main->bounds(); bounds.left() > farthestMainLeft)
                main->moveTo(farthestMainLeft, bounds.top());
            // Docking follows the move, so that it starts from the main window's new place.
            dockBeside(*main, Side::Right, {gapToMainWindow, belowMainTop});
        }
    });
    onClose([this] {
        this->context().windows.close("PlotMultipleMem");
        this->context().store.set(setsWindowHeight, widget()->height());
        handBackPlaceToCurrency();
    });
}

// Puts the currency window 4 to the right of the main window's right edge. With the main window's
// top at 30 it goes to 26; with a top of 5 or less it keeps its own top. If either window is not
// open, nothing moves.
void SetsWindow::handBackPlaceToCurrency() {
    constexpr int currencyGap = 4;
    constexpr int currencyRise = 4;
    constexpr int lowestTopToRiseFrom = 5;
    Window* main = context().windows.find("oCalc");
    Window* currency = context().windows.find("oCurrencyConvert");
    if (!main || !currency)
        return;
    const QRect beside = main->bounds();
    currency->moveTo(beside.left() + beside.width() + currencyGap,
                     beside.top() > lowestTopToRiseFrom ? beside.top() - currencyRise : currency->top());
}

LayoutItem SetsWindow::layout() {
    return Column{
        Row{listCaption_, Grow{list_, 1}},
        madeAt_,
        Grow{grid_, 1},
        Row{transfer_, swap_, append_, Stretch{}, save_, new_},
        Row{keep_, rename_, delete_, Stretch{}, print_, withNotes_},
        Row{copy_, Stretch{}, formatCaption_, decimals_, spinner_, commas_},
        Row{chart_, Stretch{}, plotMultiple_},
    };
}

void SetsWindow::setUpGrid() {
    // The inner function holds a reference to the field, not a copy, so the field must outlive the
    // grid.
    const auto colour = [](const FieldHandle& field) {
        return [&field](Record cell) { return colorFromNumber(cell[IntField(field.name())]); };
    };
    grid_.setColumns({
        {.header = "Mem Loc", .field = shownSet.number.name(), .width = narrowColumn},
        {.header = "Mem Label",
         .field = shownSet.label.name(),
         .editable = true,
         .foreColor = colour(shownSet.labelColour),
         .backColor = colour(shownSet.labelBackground)},
        {.header = "Memory Value",
         .field = shownSet.shownValue.name(),
         .text =
             [this](Record cell) {
                 // Position 4 asks for 3 decimals. The "E" position passes 13 and not the 11 that
                 // the subtraction would give, which is also the reason for the separate case.
                 const double value = cell[shownSet.shownValue];
                 const int position = decimals_.index();
                 return lib::formatNumber(
                     value, {commas_.isChecked(), position >= scientificPosition ? 13 : position - 1});
             }},
        {.header = "Checked", .field = shownSet.checked.name(), .width = narrowColumn, .editable = true},
    });
    grid_.show(sets_.shown());
    // An edit is what enables the Save key; load disables it again.
    grid_.onChange([this] { keep_.setEnabled(true); });
}

void SetsWindow::setUpKeys() {
    transfer_.setIcon(":/memory/arrow-left.svg");
    save_.setIcon(":/memory/arrow-right.svg");
    print_.setIcon(":/icons/print.svg");
    chart_.setIcon(":/memory/chart.svg");
    list_.onChange([this] { load(); });
    transfer_.onClick([this] { transfer(); });
    swap_.onClick([this] { showTransferCaption(); });
    append_.onClick([this] { showTransferCaption(); });
    save_.onClick([this] { save(); });
    new_.onClick([this] { followNew(); });
    keep_.onClick([this] { keepEdits(); });
    rename_.onClick([this] { rename(); });
    delete_.onClick([this] { removeSet(); });
    print_.onClick([this] { print(); });
    copy_.onClick([this] { copyToWorkbook(); });
    chart_.onClick([this] { chart(); });
    // The alternate charts take the full values, while the chart of a plain click takes the
    // rounded ones.
    chart_.onRightClick([this] {
        if (selected() > 0)
            charts::showAlternateChart(context(), sets_.shown(),
                                       {.fields = {shownSet.value.name()},
                                        .typePosition = 1,
                                        .title = QString(sets_.entry(selected())[setCatalogue.name])});
    });
    // An open chart window is closed first, so that the key starts with a new one.
    plotMultiple_.onClick([this] {
        context().windows.close("PlotMultipleMem");
        context().windows.open("PlotMultipleMem");
    });
    withNotes_.bind(withNotes);
    // A window already open under this name has its own notes box, which is brought to the same
    // state.
    withNotes_.onChange([this] {
        if (Window* print = context().windows.find("oChartPlot"))
            print->control<Input>("WithNotes").setValue(withNotes_.isChecked());
    });
}

// Tips that name the set are given as functions, because the list is still empty when this runs
// and the selection changes later.
void SetsWindow::setUpTips() {
    transfer_.setToolTip([this] {
        if (swap_.isChecked())
            return "Swap " + quotedName() + " with Calc Memory";
        if (append_.isChecked())
            return "Append " + quotedName() + " to Calc Memory";
        return "Transfer " + quotedName() + " to and Overwrite Calc Memory";
    });
    save_.setToolTip([this] {
        return new_.isChecked() ? QString("Save Calc Memory Creating New Stored Memory Set")
                                : "Save Calc Memory Overwriting Current " + quotedName();
    });
    swap_.setToolTip("Swap this memory set with the calculator memory");
    append_.setToolTip("Append this memory set to the calculator memory");
    new_.setToolTip("Create a new memory set when transfering from calculator memory");
    keep_.setToolTip("Save changes to selected Memory Set");
    rename_.setToolTip("Change the memory set name");
    delete_.setToolTip("Delete the selected memory set");
    // The key names the set, and a set's name is whatever the user typed.
    delete_.setElided();
    print_.setToolTip([this] { return "Print memory set: " + quotedName(); });
    copy_.setToolTip([this] {
        if (selected() == 0)
            return QString("Copy memory set to Excel file");
        return "Copy memory set to Excel file " +
               lib::quoted(sets_.entry(selected())[setCatalogue.tableName]) + " in " +
               QDir::toNativeSeparators(context().desktop.folders.spreadsheets());
    });
    chart_.setToolTip("Click to chart selected memory set\nRight-click for alternate charts");
    plotMultiple_.setToolTip("Plot Multiple (up to 10) Saved Memory Sets Together");
    decimals_.setToolTip("Set the number of decimals to display in the memory value field.  \"Ex\" is "
                         "exponential notation format.");
}

void SetsWindow::setUpFormat(Arguments arguments) {
    QStringList positions;
    // Adds "0" to "10"; with the "E" below that makes 12 entries, the number in formatPositions.
    for (int decimals = 0; decimals < formatPositions - 1; ++decimals)
        positions << QString::number(decimals);
    decimals_.setItems(positions << "E");
    decimals_.valueIsIndex();
    // Without a third argument the position is 3, which means 2 decimals, and a number outside 1
    // to 12 is pulled to the nearer end. Once a set is loaded, its own stored position takes over.
    decimals_.setIndex(std::clamp(positionIn(arguments, 2, 3), 1, formatPositions));
    spinner_.setArrowsOnly();
    spinner_.stepsThrough(decimals_);
    // Commas are shown unless the fourth argument is a flag that turns them off.
    commas_.setChecked(arguments.size() > 3 && arguments[3].isFlag() ? arguments[3].flag() : true);
    decimals_.onChange([this] { applyFormat(); });
    commas_.onClick([this] { applyFormat(); });
}

// Repeats the docking done at opening, with the same offsets; without a main window it does
// nothing.
void SetsWindow::addMembers() {
    addMethod("UpdatePosition", [this] {
        if (Window* main = context().windows.find("oCalc"))
            dockBeside(*main, Side::Right, {gapToMainWindow, belowMainTop});
    });
}

// With no set it gives an empty pair of quotation marks, so the tips and captions need no check of
// their own.
QString SetsWindow::quotedName() const {
    return selected() > 0 ? lib::quoted(QString(sets_.entry(selected())[setCatalogue.name]).trimmed())
                          : "\"\"";
}

// A set written from the calculator memory takes this position with it, and loading the set puts
// it back into the decimals list.
int SetsWindow::mainDecimalsPosition() const {
    return memory_.calculator().format().position;
}

// Rebuilds the names in catalogue order, so that a list position is also the set's number here. A
// position past the end is cut to the last set: with three sets 4 becomes 3, and with none it
// becomes 0, which makes load clear the view.
void SetsWindow::fillList(int select) {
    QStringList names;
    for (int set = 1; set <= sets_.count(); ++set)
        names << QString(sets_.entry(set)[setCatalogue.name]);
    list_.setItems(names);
    list_.setIndex(std::min(select, sets_.count()));
    load();
}

// Loads outright, so that the result does not depend on whether setting the index runs the list's
// change handler.
void SetsWindow::select(int set) {
    list_.setIndex(set);
    load();
}

void SetsWindow::load() {
    const int set = selected();
    if (set == 0) {
        // Without this the cells of a set that has just been deleted would stay in the shown
        // table.
        sets_.shown().clear();
        madeAt_.setCaption("");
        delete_.setCaption("Delete");
        enableKeys(false);
        return;
    }
    madeAt_.setCaption(dateTimeText(sets_.entry(set)[setCatalogue.madeAt]));
    sets_.show(set);
    // The stored position is held to the list's range before applyFormat reads it back from the
    // list and rounds by it.
    decimals_.setIndex(std::clamp(int(sets_.entry(set)[setCatalogue.decimals]), 1, formatPositions));
    applyFormat();
    delete_.setCaption("Delete\n" + quotedName());
    grid_.refresh();
    grid_.activateCell(1);
    // The shown table now equals the stored one, so there is nothing to save. This comes before
    // enableKeys, which leaves the Save key on if it finds it on.
    keep_.setEnabled(false);
    enableKeys(true);
}

// New is disabled when there is no set, since save then creates one whatever the box says.
void SetsWindow::enableKeys(bool loaded) {
    for (Control* control : std::initializer_list<Control*>{&transfer_, &rename_, &print_, &copy_, &new_})
        control->setEnabled(loaded);
    delete_.setEnabled(sets_.count() > 0);
    chart_.setEnabled(sets_.count() > 0);
    // This can turn the Save key off but not on; turning it on is left to an edit in the grid.
    keep_.setEnabled(keep_.isEnabled() && loaded);
}

void SetsWindow::showTransferCaption() {
    const bool swap = swap_.isChecked();
    const bool append = append_.isChecked();
    transfer_.setCaption(swap && append ? "Append with Swap"
                         : append       ? "Append to Calc"
                         : swap         ? "Swap with Calc"
                                        : "Transfer to Calc");
}

// Checking New clears Swap, so the transfer key's caption is worked out again along with the save
// key's.
void SetsWindow::followNew() {
    if (new_.isChecked())
        swap_.setChecked(false);
    save_.setCaption(new_.isChecked() ? "Save from Calc" : "Ovwrt from Calc");
    showTransferCaption();
}

// Rounding starts from the full values each time, so going from 2 decimals to 5 brings the digits
// back. The chart key plots these rounded values, so they have to follow the list as the grid's
// text does.
void SetsWindow::applyFormat() {
    sets_.round(decimals_.index());
    grid_.refresh();
}

} // namespace nb::memory
