/*
 * Carries out the window's keys on the selected set. The actions leave changes of the tables to
 * StoredSets and then refill the list or load the set again where the view would be out of date. A
 * plain overwrite and a deletion are confirmed first. Without a set the actions return at once,
 * except save, which creates one.
 */
#include "calc/engine/calculator.h"
#include "charts/chart_request.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "memory/conditions/memory_reports.h"
#include "memory/memory.h"
#include "memory/operations/clearing.h"
#include "memory/sets/sets_window.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

#include <QFileInfo>
#include <QFont>

namespace nb::memory {

namespace {

constexpr int copiedMilliseconds = 2500;
constexpr int deleteQuestionRaise = 60;
constexpr int failureSeconds = 3;

} // namespace

void SetsWindow::save() {
    // An empty catalogue has nothing to overwrite, so a new set is made even with New unchecked.
    if (new_.isChecked() || sets_.count() == 0) {
        const int set = sets_.saveNew(mainDecimalsPosition(), context().desktop.clock.now());
        return fillList(set);
    }
    if (!dialogs::ask(context(), "Confirm you want to overwrite " + quotedName() + " with Calc Memory!"))
        return;
    const int set = selected();
    sets_.overwrite(set, mainDecimalsPosition());
    // Loading again brings the new cells and decimals position into view.
    fillList(set);
}

void SetsWindow::transfer() {
    const int set = selected();
    if (set == 0)
        return;
    const TransferChoice choice{swap_.isChecked(), append_.isChecked()};
    // Only a plain transfer asks, since it discards the memory's cells: a swap puts them into the
    // set, and an append leaves them in place.
    if (!choice.swap && !choice.append &&
        !dialogs::ask(context(), "Confirm you want to overwrite the Calc memory."))
        return;
    sets_.transfer(set, choice, mainDecimalsPosition());
    memory_.showFrom(1);
    // The swap gave the set other cells and another decimals position, so the window's controls
    // must be brought up to date.
    if (choice.swap)
        load();
    // The transfer is complete by now, so a refusal only leaves the labels as they are.
    if (choice.append && dialogs::ask(context(), "Do you want to re-number memory labels?"))
        renumberLabels(memory_);
}

void SetsWindow::keepEdits() {
    if (selected() == 0)
        return;
    sets_.keepEdits(selected());
    keep_.setEnabled(false);
}

void SetsWindow::rename() {
    const int set = selected();
    if (set == 0)
        return;
    const QString stored = sets_.entry(set)[setCatalogue.name];
    const Value answer = context().windows.run("Changememsetname", {stored});
    // A dialog that was closed gives false, which is not text, and the name stays.
    if (!answer.isText())
        return;
    sets_.rename(set, answer.text());
    // The list and the delete key's caption hold copies of the name, so both are rebuilt.
    fillList(set);
}

void SetsWindow::removeSet() {
    const int set = selected();
    if (set == 0)
        return;
    const QString name = QString(sets_.entry(set)[setCatalogue.name]).trimmed();
    if (!dialogs::ask(context(), "Confirm Delete: " + name + "?", deleteQuestionRaise))
        return;
    sets_.remove(set);
    // Selects the last set that remains, or 0 when none does.
    fillList(sets_.count());
    if (sets_.count() == 0) {
        // With no set left the next save creates one, and followNew makes the save key's caption
        // say so.
        new_.setChecked(true);
        followNew();
    }
}

void SetsWindow::print() {
    if (selected() == 0)
        return;
    // The filter looks at the full value, so a cell of 0.001 passes even when the grid shows 0.00.
    output::printReport(context(),
                        withNotes_.isChecked() ? memoryLayout::storedSetWithNotes : memoryLayout::storedSet,
                        {.table = &sets_.shown(),
                         .filter = [](Record cell) { return cell[shownSet.value] != 0; },
                         .title = sets_.entry(selected())[setCatalogue.name]});
}

void SetsWindow::copyToWorkbook() {
    const int set = selected();
    if (set == 0)
        return;
    try {
        // A workbook is the user's to keep and open, so it goes where the user keeps spreadsheets.
        const QString fileName = sets_.tableOf(set).name() + ".xls";
        // The workbook comes from the set's own table, so unsaved edits are not in it, whereas
        // print and chart take the shown table. The call is inside the try because tableOf throws
        // for an entry with an unfit table name.
        writeFile(pathInside(context().desktop.folders.spreadsheets(), fileName), sets_.workbookOf(set));
    } catch (const Error& error) {
        dialogs::showBrief(context(), "Copy Unsuccessful\n" + error.message(), {}, failureSeconds);
        return;
    }
    // The key has room for the folder; its tooltip names the file and where the folder is.
    const QString folder = QFileInfo(context().desktop.folders.spreadsheets()).fileName();
    copy_.flash("Copied to " + folder, copiedMilliseconds, {}, Key::FlashFont::SmallerBold);
}

void SetsWindow::chart() {
    const int set = selected();
    if (set == 0)
        return;
    charts::showChart(context(), sets_.shown(),
                      {.series = {{shownSet.shownValue.name()}},
                       .typePosition = charts::position::bars,
                       .title = sets_.entry(set)[setCatalogue.name],
                       .labelField = shownSet.label.name(),
                       .xCaption = "Memory Cell #",
                       .yCaption = "Memory Value",
                       .discrete = true,
                       .ofMemory = true});
}

} // namespace nb::memory
