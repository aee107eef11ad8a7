/*
 * Lets the user add, delete, edit, sort and print the occasions. The window is either idle or in
 * an entry, as entering_ tells, and two keys change their meaning with it: New or Save, and Delete
 * or Cancel. Each change of state goes through showState, which derives captions and enabled
 * controls from entering_, the table and the editable columns. Changes to the table are passed on
 * to Date Calc, if it is open, by calling its script methods by name.
 */
#include "dates/occasions/occasion_editor.h"

#include "dates/names.h"
#include "dates/occasions/occasion_report.h"
#include "dates/occasions/occasions.h"
#include "dates/pickers.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::dates {
namespace {

const char* const firstNewCaption = "New Occasion/Birthday";
const char* const finishCaption = "Finish Edit";

constexpr QColor sortedHeader{97, 217, 252};
constexpr int windowWidth = 440;
constexpr int dateColumnWidth = 120;
constexpr int longKeyWidth = 170;

// An occasion keeps a name and a date, as it had to have when it was saved.
void renameOccasion(Record occasion, const Value& name) {
    // A name of blanks alone is refused before anything is written. Otherwise only trailing blanks
    // are cut, so "  Ann " is kept as "  Ann".
    if (name.text().trimmed().isEmpty())
        throw Error("An occasion needs a name.");
    occasion.set(occasionTable.name, trimRight(name.text()));
}

void redateOccasion(Record occasion, const Value& date) {
    if (!date.isDate() || !date.date().isValid())
        throw Error("An occasion needs a date of the form MM/DD/YYYY.");
    occasion.set(occasionTable.date, date.date());
}

} // namespace

OccasionEditor::OccasionEditor(Context& context, Mode mode)
    : Window(context, "Occasion Entry/Edit"), occasions_(context.store[occasionTable]) {
    setName("IMPORTANTDATES");
    setIcon(calendarIcon);
    setModal(mode == Mode::Modal);
    arrange();
    connectEntry();
    connectList();

    // The sort order is stored with the records and read from the first one. An empty table has
    // none, and 0 means that no order is chosen.
    order_.setChosen(occasions_.isEmpty() ? 0 : static_cast<int>(occasions_.first()[occasionTable.order]));
    showOrder();
    // No entry is under way yet; this call puts the controls into their idle state for the first
    // time.
    endEntry(firstNewCaption);
    placeBesideDateCalc();
    onClose([this] {
        // A column still being edited is finished first, so its sorting and the notice to Date
        // Calc are done before the companion calendar is updated.
        finishEditing();
        updateCompanionCalendar(this->context());
    });
}

void OccasionEditor::arrange() {
    nameLabel_.keepSpaceWhenHidden();
    dateLabel_.keepSpaceWhenHidden();
    newOrSave_.setPrimary();
    newOrSave_.setFixedWidth(longKeyWidth);
    editNames_.setFixedWidth(longKeyWidth);
    editDates_.setFixedWidth(longKeyWidth);
    print_.setIcon(":/icons/print.svg");
    sort_.setVisible(false);
    list_.setColumns({{.header = "Occasion", .field = occasionTable.name.name(), .write = renameOccasion},
                      {.header = "Occasion Date",
                       .field = occasionTable.date.name(),
                       .width = dateColumnWidth,
                       .write = redateOccasion}});
    list_.show(occasions_);
    Column{
        Group{{},
              Column{Grid{{nameLabel_, dateLabel_}, {name_, date_}}.growColumn(0),
                     Row{newOrSave_, Stretch{}, deleteOrCancel_}}},
        Grow{list_},
        Row{"Sort by:", order_, Stretch{}},
        Row{editNames_, editDates_, Stretch{}, print_},
    }
        .attachTo(*this);
    setStatedWidth(windowWidth);
}

void OccasionEditor::connectEntry() {
    name_.setToolTip("Enter Occasion ");
    // Each keystroke may complete or spoil the entry, and showState enables Save accordingly.
    name_.onAnyChange([this] { showState(); });
    date_.setToolTip("Right-Click to open calendar to select date");
    date_.onAnyChange([this] { showState(); });
    date_.onRightClick([this] { pickEntryDate(); });

    // The same key begins an entry and saves it; entering_ decides at the time of the click.
    newOrSave_.onClick([this] { entering_ ? save() : beginEntry(); });
    deleteOrCancel_.onClick([this] { entering_ ? endEntry(firstNewCaption) : deleteCurrent(); });
    deleteOrCancel_.setToolTip([this]() -> QString {
        if (entering_)
            return "Cancel Occasion Entry";
        const std::optional<Record> current = list_.current();
        return "Delete " + lib::quoted(current ? (*current)[occasionTable.name] : QString()) + " from list";
    });
    // During an entry the Tab key goes round its boxes and its two keys.
    deleteOrCancel_.onKey([this](const KeyStroke& stroke) {
        // Outside an entry the Tab key is left alone, and false is returned for it.
        const bool goesRound = entering_ && stroke.code == keycode::tab;
        if (goesRound)
            name_.setFocus();
        return goesRound;
    });
}

void OccasionEditor::connectList() {
    order_.onChange([this] { sort(); });
    sort_.onClick([this] { sort(); });
    editNames_.onClick([this] { toggleEditing(ListColumn::Name); });
    editDates_.onClick([this] { toggleEditing(ListColumn::Date); });
    print_.onClick([this] { printOccasions(context()); });
}

void OccasionEditor::placeBesideDateCalc() {
    // The editor's top is lined up with Date Calc's key for adding an occasion. Without an open
    // Date Calc the window is not moved here.
    if (Window* dateCalc = context().windows.find(dateCalcName))
        placeBeside(*dateCalc, Side::Right, {0, dateCalc->control("Command7").top()});
}

void OccasionEditor::beginEntry() {
    entering_ = true;
    name_.setText({});
    date_.setDate({});
    newOrSave_.setCaption("Save");
    // Finishing a column sorts the list and activates a cell in it, so the focus is set only
    // afterwards. showState must also come before that, since a disabled box takes no focus.
    finishEditing();
    showState();
    name_.setFocus();
}

void OccasionEditor::endEntry(const QString& newCaption) {
    entering_ = false;
    name_.setText({});
    date_.setDate({});
    newOrSave_.setCaption(newCaption);
    showState();
    goToFirstRow();
}

bool OccasionEditor::isEntryComplete() const {
    return !name_.text().trimmed().isEmpty() && date_.date().isValid();
}

void OccasionEditor::pickEntryDate() {
    if (!entering_)
        return;
    // The picker needs a valid date to start from, so an empty box is given today's date first.
    if (!date_.date().isValid())
        date_.setDate(context().desktop.clock.today());
    date_.setDate(pickDate(context(), {.start = date_.date(), .caption = "Select Date", .anchor = &date_}));
    date_.setFocus();
}

void OccasionEditor::save() {
    if (!isEntryComplete())
        return;
    addOccasion(occasions_, name_.text(), date_.date());
    endEntry("New Occasion");
    // The new record is put in its sorted place before Date Calc reads the table again.
    sort();
    tellDateCalc("UpdateOccasions");
}

void OccasionEditor::deleteCurrent() {
    const std::optional<Record> current = list_.current();
    if (!current)
        return;
    deleteOccasion(context(), *current);
    tellDateCalc("UpdateNextIdate");
    showState();
    goToFirstRow();
}

bool OccasionEditor::isEditing(ListColumn column) const {
    return list_.column(static_cast<int>(column)).editable;
}

// Beginning only opens the column's cells for typing. Ending also sorts, since an edited name or
// date may belong in another row.
void OccasionEditor::toggleEditing(ListColumn column) {
    const bool begins = !isEditing(column);
    // The row is noted before the column changes, so that editing starts in the row the user was
    // on.
    const int row = list_.activeRow();
    list_.changeColumn(static_cast<int>(column), [begins](GridColumn& shown) { shown.editable = begins; });
    showState();
    if (begins) {
        list_.activateCell(row, static_cast<int>(column));
        list_.setFocus();
        return;
    }
    sort();
    // Ending date edits in the modeless editor makes no such call; there only the sort refreshes
    // Date Calc's list.
    if (column == ListColumn::Name || isModal())
        tellDateCalc("UpdateOccasions");
}

void OccasionEditor::finishEditing() {
    // Both columns can be open at once, and each one open is closed through toggleEditing with its
    // own sort.
    for (const ListColumn column : {ListColumn::Name, ListColumn::Date}) {
        if (isEditing(column))
            toggleEditing(column);
    }
}

void OccasionEditor::sort() {
    // An order not yet chosen becomes the one by month and day, so a sort never runs with 0.
    if (order_.chosen() == 0)
        order_.setChosen(static_cast<int>(OccasionOrder::ByMonthAndDay));
    Window* dateCalc = context().windows.find(dateCalcName);
    DropDown* choice = dateCalc ? &dateCalc->control<DropDown>("Combo3") : nullptr;
    // Sorting may move the chosen occasion to another row, so it is remembered by its text and
    // looked up again afterwards.
    const QString chosen = choice ? choice->text().trimmed() : QString();

    sortOccasions(occasions_, static_cast<OccasionOrder>(order_.chosen()));
    showOrder();
    if (choice) {
        choice->requery();
        // If the text is no longer found, the first entry is picked.
        choice->pick(std::max(choice->indexOf(chosen), 1));
    }
    list_.activateCell(1);
}

void OccasionEditor::goToFirstRow() {
    list_.refresh();
    list_.activateCell(1);
    (occasions_.isEmpty() ? static_cast<Control&>(newOrSave_) : list_).setFocus();
}

void OccasionEditor::showState() {
    nameLabel_.setVisible(entering_);
    dateLabel_.setVisible(entering_);
    name_.setEnabled(entering_);
    date_.setEnabled(entering_);
    // The key is disabled only during an entry that still lacks a name or a valid date.
    newOrSave_.setEnabled(!entering_ || isEntryComplete());
    deleteOrCancel_.setCaption(entering_ ? "Cancel" : "Delete");
    deleteOrCancel_.setVisible(entering_ || !occasions_.isEmpty());

    editNames_.setCaption(isEditing(ListColumn::Name) ? finishCaption : "Edit Occasion(s)");
    editDates_.setCaption(isEditing(ListColumn::Date) ? finishCaption : "Edit Occasion Date(s)");
    // Columns can be edited only outside an entry and while there are occasions.
    editNames_.setEnabled(!entering_ && !occasions_.isEmpty());
    editDates_.setEnabled(editNames_.isEnabled());
}

void OccasionEditor::showOrder() {
    const bool byName = order_.chosen() == static_cast<int>(OccasionOrder::ByName);
    for (const ListColumn column : {ListColumn::Name, ListColumn::Date}) {
        // Exactly one header is coloured: the name's when sorted by name, the date's for any other
        // order, including none chosen.
        const bool isSorted = byName == (column == ListColumn::Name);
        list_.changeColumn(static_cast<int>(column), [isSorted](GridColumn& shown) {
            shown.headerColor = isSorted ? sortedHeader : QColor();
        });
    }
}

void OccasionEditor::tellDateCalc(const QString& method) {
    if (Window* dateCalc = context().windows.find(dateCalcName))
        callMethod(*dateCalc, method);
}

} // namespace nb::dates
