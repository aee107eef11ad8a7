/*
 * Connects the saved equations list to the tab in front: saving a tab, recalling an entry into it,
 * and deleting one. The drop-down shows names only, and savedRows_ holds the table row of each
 * name in the same order, so each change to the table must be followed by fillSavedList. An entry
 * may carry data as well: tabData gathers the values and iteration settings, and restoreData puts
 * them back once the equation has been processed.
 */
#include "dialogs/dialogs.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/window/equation_window.h"
#include "lib/display_format.h"
#include "lib/text/phrases.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

// Undoes the display format: "1,234.50" gives 1234.5. The text is taken by value because remove
// changes it, and a text that is no number gives 0.
double numberShown(QString text) {
    return text.remove(u',').trimmed().toDouble();
}

const QColor savedBack{0, 120, 0};
const QColor saveBack{0, 0, 255};

} // namespace

void EquationWindow::connectSavedList() {
    saved_.setWidthInDigits(16);
    saved_.onChange([this] { showChosenSaved(); });
    saved_.onMouseDown([this](const MousePress& press) {
        // Going through the key makes the mouse shortcut run the same handler as a press on
        // Recall.
        if (press.button == MouseButton::Right && press.held == Held::Shift)
            recall_.click();
    });
    // The tips are functions, not fixed texts, because the chosen name and the front tab change
    // while the window is open.
    saved_.setToolTip([this] {
        return "Shift-Right-Click to transfer " + lib::quotedRunOn(saved_.text()) + "into tab " +
               activeTabQuoted();
    });
    recall_.setToolTip([this] {
        return "Transfer equation " + lib::quotedRunOn(saved_.text()) + "to equation tab " +
               activeTabQuoted();
    });
    delete_.setToolTip([this] { return "Delete equation " + lib::quotedRunOn(saved_.text()); });
    recall_.onClick([this] { recall(); });
    delete_.onClick([this] { deleteSaved(); });
    saveTimer_.onTick([this] {
        Key& key = active().save;
        key.setCaption("Save");
        key.setColors(saveBack, QColor(255, 255, 255));
        saveTimer_.stop();
    });
}

void EquationWindow::connectSaving(EquationTab& tab, int number) {
    // The name can be typed only between the two presses of the edit key, which editName handles.
    tab.description.setEnabled(false);
    tab.save.onClick([this] { saveEquation(); });
    tab.save.setToolTip([this, &tab] {
        const QString name = tab.description.text().trimmed();
        if (name.isEmpty())
            return QString("Must enter equation name before you can save");
        return "Save \"" + name + "\"" + (tab.withData.isChecked() ? " with Variable Data" : "") +
               " to Saved equations list";
    });
    tab.editName.onClick([this] { editName(); });
    tab.print.setIcon(":/icons/print.svg");
    tab.print.setToolTip(number == 1 ? "Print this Equation Tab" : "Print this equation tab");
    tab.print.onClick([this] { printTab(); });
    tab.strings.onClick([this] { openStringVariables(); });
}

QString EquationWindow::activeTabQuoted() const {
    return lib::quoted(QString::number(activeNumber()));
}

// Positions in the list count from 1, and 0 means none. With rows 7, 2 and 5, choosing row 2 gives
// position 2, no choice gives 1, and an empty list gives 0. A chosen row must be in the list,
// otherwise the position falls one past its end.
void EquationWindow::fillSavedList(std::optional<int> chosen) {
    savedRows_ = savedInListOrder(store());
    QStringList names;
    Table& table = store()[savedEquations];
    for (int row : savedRows_)
        names << QString(table.at(row)[savedEquations.name]);
    saved_.setItems(names);
    int index = names.isEmpty() ? 0 : 1;
    if (chosen)
        index = int(std::find(savedRows_.begin(), savedRows_.end(), *chosen) - savedRows_.begin()) + 1;
    saved_.setIndex(index);
    // Called directly so that the text beside the list matches the new selection, and is blanked
    // when the list is empty.
    showChosenSaved();
    enableRecallDelete();
}

// Turns the list position back into a table row. Position 0, or one beyond the list, gives no row,
// and the callers then do nothing or show a blank.
std::optional<int> EquationWindow::chosenSaved() const {
    const int index = saved_.index();
    if (index < 1 || index > int(savedRows_.size()))
        return std::nullopt;
    return savedRows_[index - 1];
}

void EquationWindow::showChosenSaved() {
    const std::optional<int> row = chosenSaved();
    savedText_.setCaption(row ? QString(store()[savedEquations].at(*row)[savedEquations.equation])
                              : QString());
}

void EquationWindow::enableRecallDelete() {
    recall_.setEnabled(!savedRows_.empty());
    delete_.setEnabled(!savedRows_.empty());
}

void EquationWindow::saveEquation() {
    EquationTab& tab = active();
    const QString equation = tab.equation.text();
    if (equation.trimmed().isEmpty())
        return;
    // Without a name nothing is saved; the press opens the name for editing instead, and the user
    // saves again afterwards.
    const QString name = tab.description.text();
    if (name.trimmed().isEmpty())
        return editName();
    // A row of the same name is replaced after the user agrees. The row found is passed on below,
    // so the table write knows whether it replaces an entry.
    const std::optional<int> existing = findSavedEquation(store(), name);
    if (existing && !dialogs::ask(context(), "An Equation with the name " + lib::quotedRunOn(name.trimmed()) +
                                                 "already exits.  Overwrite?"))
        return;
    // Stays empty unless the data box is ticked, which is how recall later tells an equation saved
    // alone from one saved with its data.
    std::optional<SavedData> data;
    if (tab.withData.isChecked())
        data = tabData();
    // The qualified name is needed because the member function of the same name hides the free
    // one.
    const int row = nb::expr::saveEquation(store(), existing, name, equation, data);
    fillSavedList(row);
    // The list was disabled on opening if it had no entries, and now it has at least one.
    saved_.setEnabled(true);
    tab.save.setCaption("Saved");
    tab.save.setColors(savedBack, QColor(0, 0, 0));
    saveTimer_.start();
}

// The result is read from the text on display, so it is saved with the decimals shown, while the
// variables come from the record. Index 0 is the result and index 1 is row 2.
SavedData EquationWindow::tabData() {
    EquationTab& tab = active();
    SavedData data;
    data.values[0] = numberShown(tab.result.text());
    for (int row = 2; row <= equationSlotCount; ++row)
        data.values[row - 1] = book_.slotValue(activeNumber(), row);
    // Iteration settings are saved only while the iteration box is ticked; their absence makes
    // restoreData untick it.
    if (tab.iterates.isChecked())
        data.iteration = SavedIteration{
            .direction = tab.direction.chosen(),
            .variablePosition = tab.variable.index(),
            .step = tab.step.number(),
            .watchedPosition = tab.watched.index(),
            .comparisonPosition = tab.comparison.index(),
            .until = tab.until.number(),
            .recordsSteps = tab.recordSteps.isChecked(),
        };
    return data;
}

void EquationWindow::editName() {
    EquationTab& tab = active();
    // The key's caption holds the state: a caption with "Enter" in it starts the edit, any other
    // ends it. Rewording either caption must keep that difference.
    if (tab.editName.caption().contains("Enter")) {
        tab.description.setEnabled(true);
        tab.description.setFocus();
        // Save stays off during the edit, until the second press has written the name to the
        // record.
        tab.save.setEnabled(false);
        tab.editName.setCaption("End Edit");
        return;
    }
    book_.tab(activeNumber()).set(equationList.description, tab.description.text());
    tab.description.setEnabled(false);
    tab.editName.setCaption("Enter/Edit Equation Name");
    tab.save.setEnabled(!tab.description.text().trimmed().isEmpty() &&
                        !tab.equation.text().trimmed().isEmpty());
}

// Replaces the front tab's equation, asking first if the tab has any text. Name and equation go
// into both the controls and the record, so the two agree when the tab is next activated.
void EquationWindow::recall() {
    const std::optional<int> chosen = chosenSaved();
    if (!chosen)
        return;
    EquationTab& tab = active();
    if (!tab.equation.text().isEmpty() &&
        !dialogs::ask(context(), "Overwrite existing equation in tab " + activeTabQuoted()))
        return;
    const Record row = store()[savedEquations].at(*chosen);
    const Record record = book_.tab(activeNumber());
    const QString equation = row[savedEquations.equation];
    tab.description.setValue(QString(row[savedEquations.name]));
    record.set(equationList.description, QString(row[savedEquations.name]));
    tab.equation.setText(equation);
    record.set(equationList.processedText, equation);
    equationEdited();
    processEquation();
    tab.process.setEnabled(false);
    // Data is restored after processing, because its values and list positions belong to the
    // variables that processing creates.
    if (const std::optional<SavedData> data = savedData(row)) {
        restoreData(*data);
    } else {
        // An equation saved without data turns iteration off, so settings of the previous equation
        // do not carry over.
        tab.iterates.setChecked(false);
        showIteration(false);
    }
}

void EquationWindow::restoreData(const SavedData& data) {
    EquationTab& tab = active();
    const int number = activeNumber();
    // The result is kept twice: as a number in slot 1, and as text with commas, to which the
    // result box is bound.
    book_.tab(number).set(
        {{equationList.slot[0].value, data.values[0]},
         {equationList.shownResult,
          lib::formatNumber(data.values[0], {.commas = true, .decimals = book_.decimals(number)})}});
    for (int row = 2; row <= equationSlotCount; ++row)
        book_.setSlotValue(number, row, data.values[row - 1]);
    // The values above went into the record, so the boxes must be told to read it again.
    refreshValues();
    tab.iterates.setChecked(data.iteration.has_value());
    showIteration(data.iteration.has_value());
    if (const auto& iteration = data.iteration) {
        tab.direction.setValue(double(iteration->direction));
        tab.variable.setIndex(iteration->variablePosition);
        tab.step.setNumber(iteration->step);
        tab.watched.setIndex(iteration->watchedPosition);
        // Each choice is followed by its own adjustment before the next setting is restored, so
        // the saved comparison and limit value are put in last and are not disturbed by it.
        chooseWatched();
        tab.comparison.setIndex(iteration->comparisonPosition);
        adaptToComparison();
        tab.until.setNumber(iteration->until);
        tab.recordSteps.setChecked(iteration->recordsSteps);
    }
}

void EquationWindow::deleteSaved() {
    const std::optional<int> chosen = chosenSaved();
    if (!chosen)
        return;
    // The name is read before the row is deleted, for the question to the user.
    const QString name = QString(store()[savedEquations].at(*chosen)[savedEquations.name]).trimmed();
    if (!dialogs::ask(context(), "Confirm Delete Equation: \"" + name + "\"?"))
        return;
    deleteSavedEquation(store(), *chosen);
    // The row numbers in savedRows_ are stale after a deletion, so the list is rebuilt; the first
    // entry, if any, becomes the chosen one.
    fillSavedList();
}

} // namespace nb::expr
