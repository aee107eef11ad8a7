/*
 * Runs the window in which up to four variables of one equation are stepped in nested loops. Most
 * controls are bound to two tables: the equation tab's record holds the slot values, and VnameList
 * holds each variable's tab, direction, step and condition. layTabs settles which variable each
 * page carries and binds the controls to its row, showTab brings one page up to date, and the
 * handlers from connectPage write choices back. run gathers the remaining settings into a request
 * for runNestedIteration, then refreshes the boxes and the processor window.
 */
#include "expr/equations/iteration/iteration_window.h"

#include "dialogs/dialogs.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/iteration/iteration_tabs.h"
#include "lib/display_format.h"
#include "lib/text/phrases.h"
#include "platform/core/number_picture.h"
#include "platform/desktop/desktop.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/long_work.h"
#include "platform/ui/window_registry.h"

#include <cmath>

namespace nb::expr {
namespace {

constexpr auto processorName = "oEqProc";
constexpr auto tableViewer = "ocEqTable";
constexpr int scientificPosition = 12;
/// The variable table's own decimals list ends in "E" at this position.
constexpr int viewerScientificPosition = 14;

/// The list of conditions of an iteration tab; tab 1 has another while it tests the result.
const ConditionListSchema& conditionsFor(const IterationPage& page) {
    // Entry 5 is the list without "Fixed Repetitions"; otherwise a page takes the entry of its own
    // number, 1 to 4.
    return conditionLists[page.testsResult() ? 5 : page.number];
}

} // namespace

IterationWindow::IterationWindow(Context& context, const Arguments& arguments)
    : Window(context, "Variable Iteration Select Window"), book_(context.store, context.interpreter) {
    setName("VARITERATION");
    setFrame(Frame::NoMaximize);
    Table& tabs = context.store[equationList];
    // A number that names no existing record falls through to the table's current record. If there
    // is none either, equationTab_ keeps its starting value.
    if (!arguments.empty() && arguments[0].isNumber() && tabs.has(int(arguments[0].number())))
        equationTab_ = int(arguments[0].number());
    else if (tabs.has(tabs.currentNumber()))
        equationTab_ = tabs.currentNumber();
    fileName_ = arguments.size() > 2 && arguments[2].isText() ? arguments[2].text() : QString();
    for (int number = 1; number <= iterationTabCount; ++number) {
        Page& tab = frame_.addPage(QString());
        // The handlers keep references to the pages, so each is held by pointer and stays at its
        // address.
        pages_[number - 1] = std::make_unique<IterationPage>(tab, number);
        connectPage(page(number));
    }
    layOut();

    // The result's row has to be marked before layTabs runs, which could otherwise hand it out as
    // a free variable.
    prepareNames(context.store[variableNames]);
    tabs.goTo(equationTab_);
    limit_.bind(equationTab(), equationList.limit);
    layTabs();
    frame_.setActivePage(1);
    showTab(1);
    // Position 3 gives two decimals. showTab has already made masks from the earlier position, so
    // they are made again.
    decimals_.setIndex(3);
    applyFormats();
    onClose([this] { this->context().windows.close(tableViewer); });
}

void IterationWindow::layOut() {
    frame_.setToolTip("Assign selected variable name to this tab");
    frame_.onClick([this] { showTab(frame_.activePage()); });
    // The key says what it does until the pointer first comes to it, and then offers both presses.
    run_.setToolTip("Do the Calculations as Chosen");
    run_.onHover([this](bool over) {
        if (over)
            run_.setToolTip(
                lib::clickToTip("Do the Specified Calculations", "Set the Init Values to Previous"));
    });
    run_.onClick([this] { run(); });
    run_.onRightClick([this] { restoreStartValues(); });
    showTable_.onClick([this] { showTable(); });
    // The table changes first, then layTabs binds the pages to their new rows, and only then is
    // page 1 shown.
    resetOrder_.onClick([this] {
        resetTabOrder(store()[variableNames], equationTab(), slotCount());
        layTabs();
        frame_.setActivePage(1);
        showTab(1);
    });
    decimalsArrows_.setArrowsOnly();
    decimalsArrows_.stepsThrough(decimals_);
    decimals_.onChange([this] { applyFormats(); });
    commas_.onClick([this] { applyFormats(); });
    limit_.resetsOnRightClick(0);
    limit_.setToolTip("Right-Click to clear");
    // The properties are functions, so a reader gets the name and the condition as they stand at
    // that moment.
    addProperty("cfilename", [this] { return fileName_; });
    addProperty("cglobalcondition", [this] { return everyPassCondition_; });
    addProperty("lcheckglobalcondition", [this] { return !everyPassCondition_.isEmpty(); });
    Column{
        Grow{frame_},
        Row{decimalsLabel_, decimals_, decimalsArrows_, commas_, Stretch{}, resetOrder_},
        Form{{"Limit total number of iterations to:", limit_}},
        Row{restoreStart_, recordSteps_},
        Row{Stretch{}, showTable_, run_},
    }
        .attachTo(*this);
}

void IterationWindow::connectPage(IterationPage& tab) {
    tab.subject.onChange([this, &tab] { applyTestChoice(tab); });
    tab.condition.onChange([this, &tab] {
        // Stored as a position in the list, from which showTab chooses the entry again.
        if (const int slot = slotOnTab(store()[variableNames], tab.number))
            store()[variableNames].at(slot).set(variableNames.method, double(tab.condition.index()));
        applyUntilFormat(tab);
        if (tab.number == 1)
            composeEveryPass();
    });
    tab.assign.onChange([this, &tab] {
        // The list leaves out the result, so its entry 1 is slot 2.
        assignToTab(store()[variableNames], tab.number, tab.assign.index() + 1, equationTab(), slotCount());
        // Moving one variable can change other pages too, so all of them are bound again before
        // the visible one is shown.
        layTabs();
        showTab(frame_.activePage());
    });
    if (tab.everyPass) {
        tab.everyPass->onClick([this] { composeEveryPass(); });
        tab.until.onChange([this] { composeEveryPass(); });
    }
}

Record IterationWindow::equationTab() const {
    return store()[equationList].at(equationTab_);
}

int IterationWindow::slotCount() const {
    return slotsInUse(equationTab());
}

void IterationWindow::layTabs() {
    Table& names = store()[variableNames];
    // The qualified name reaches the function that works on the tables; the plain one would mean
    // this method.
    expr::layTabs(names, equationTab(), slotCount());
    QStringList variables;
    for (int slot = 2; slot <= std::min(slotCount(), names.count()); ++slot)
        variables << QString(names.at(slot)[variableNames.name]);
    for (int number = 1; number <= iterationTabCount; ++number) {
        IterationPage& tab = page(number);
        // Slot 0 stands for a page without a variable. The page is then disabled, and applyFormats
        // and request go by that state.
        const int slot = isTabEnabled(number, slotCount()) ? slotOnTab(names, number) : 0;
        tab.page.setEnabled(slot > 0);
        if (slot == 0) {
            tab.page.setCaption(QString());
            continue;
        }
        const Record row = names.at(slot);
        const QString name = row[variableNames.name];
        tab.page.setCaption(name);
        // Bound to the slot's value in the equation record, not to the initialValue column of
        // VnameList.
        tab.initial.bind(equationTab(), equationList.slot[slot - 1].value);
        tab.steps.bind(row, variableNames.steps);
        tab.direction.bind(row, variableNames.direction);
        tab.step.bind(row, variableNames.step);
        tab.subject.bind(row, variableNames.variable);
        if (tab.restores)
            tab.restores->bind(row, variableNames.resets);
        tab.assign.setItems(variables);
        // The reverse of the shift in connectPage: slot 3 is entry 2.
        tab.assign.setIndex(slot - 1);
        tab.steps.setCaption("Automatic Increment/Decrement: " + lib::quoted(name));
        tab.variable.setCaption("Variable: " + lib::quoted(name));
        tab.subject.option(1).setCaption(name);
        if (number == 1) {
            tab.subject.option(2).setCaption(equationTab()[equationList.slot[0].name]);
            // Page 1 goes back to its first condition whenever the tabs are laid. The other pages
            // get only their list here, and their stored choice in showTab.
            applyTestChoice(tab);
        } else {
            fillConditions(tab);
        }
    }
}

void IterationWindow::fillConditions(IterationPage& tab) {
    const ConditionListSchema& list = conditionsFor(tab);
    QStringList conditions;
    for (Record row : store()[list])
        conditions << QString(row[list.condition]);
    tab.condition.setItems(conditions);
}

// For page 1 only, as it uses everyPass unchecked. The two lists number their entries differently,
// ">=" being 2 in one and 1 in the other, so an old position would mean another test; control and
// row both go back to 1.
void IterationWindow::applyTestChoice(IterationPage& tab) {
    fillConditions(tab);
    tab.everyPass->setVisible(tab.testsResult());
    if (!tab.testsResult())
        tab.everyPass->setChecked(false);
    tab.condition.setIndex(1);
    if (const int slot = slotOnTab(store()[variableNames], 1))
        store()[variableNames].at(slot).set(variableNames.method, 1.0);
    applyUntilFormat(tab);
    // Comes last, because it reads the box and the condition set above.
    composeEveryPass();
}

void IterationWindow::showTab(int number) {
    Table& names = store()[variableNames];
    const int slot = slotOnTab(names, number);
    if (slot == 0)
        return;
    names.goTo(slot);
    IterationPage& tab = page(number);
    // The list is filled before the position is set, since the position counts within that list.
    fillConditions(tab);
    tab.condition.setIndex(int(names.at(slot)[variableNames.method]));
    for (Control* control :
         std::initializer_list<Control*>{&tab.steps, &tab.direction, &tab.step, &tab.initial, &tab.subject})
        control->refresh();
    if (tab.restores) {
        tab.restores->refresh();
        tab.restores->setToolTip("Check to reset " + lib::quoted(tab.page.caption()) +
                                 " to Initial value after iteration loop is complete");
    }
    const Record record = equationTab();
    // The text is written to the record before refreshProcessor, so that the processor window can
    // pick it up.
    record.set(equationList.shownResult,
               lib::formatNumber(record[equationList.slot[0].value],
                                 {.commas = false, .decimals = book_.decimals(equationTab_)}));
    refreshProcessor();
    applyFormats();
}

void IterationWindow::applyFormats() {
    for (int number = 1; number <= iterationTabCount; ++number) {
        IterationPage& tab = page(number);
        if (!tab.page.isEnabled())
            continue;
        const QString mask = [this] {
            // An index of 0 is treated as position 1, which gives no decimal point. Position 3
            // gives two places, so with commas the mask is 999,999,999,999,999.99.
            const int position = std::max(1, decimals_.index());
            if (position == scientificPosition)
                return NumberPicture{.scientific = true}.toString();
            const int places = position - 1;
            return QString(commas_.isChecked() ? "999,999,999,999,999" : "999999999999999") +
                   (places > 0 ? "." + QString(places, u'9') : QString());
        }();
        tab.initial.setMask(mask);
        tab.step.setMask(mask);
        // A repetition count is whole, so its box takes seven digits and no decimals whatever the
        // list says.
        tab.until.setMask(tab.condition.text().contains("Fixed") ? QString("9999999") : mask);
    }
}

void IterationWindow::applyUntilFormat(IterationPage& tab) {
    // A fixed count touches this box only; another condition goes through applyFormats, which
    // makes the masks of all enabled pages anew.
    if (tab.condition.text().contains("Fixed"))
        tab.until.setMask("9999999");
    else
        applyFormats();
}

void IterationWindow::composeEveryPass() {
    IterationPage& first = page(1);
    // An empty condition means that there is nothing to check; request and the
    // lcheckglobalcondition property go by that alone.
    if (!first.testsResult() || !first.everyPass->isChecked()) {
        everyPassCondition_.clear();
        return;
    }
    // Rounds to five decimals before the text is made: 0.1234567 becomes 12345.67, then 12346,
    // then 0.12346. With ">=" the condition reads "nva >= 0.12346".
    const double until = std::round(first.until.number() * 1e5) / 1e5;
    everyPassCondition_ = "nva " + first.condition.text().trimmed() + " " + QString::number(until, 'g', 15);
}

NestedRunRequest IterationWindow::request() {
    NestedRunRequest request{.equationTab = equationTab_};
    for (int number = 1; number <= iterationTabCount; ++number) {
        // Page 1 fills entry 0. Disabled pages hand over an until value as well, so enabled has to
        // be looked at before that value is used.
        request.enabled[number - 1] = page(number).page.isEnabled();
        request.until[number - 1] = page(number).until.number();
    }
    request.restoreStartValues = restoreStart_.isChecked();
    request.record = recordSteps_.isChecked();
    // Only the fact that there is a condition goes into the request; its text stays with the
    // window.
    request.checkEveryPass = !everyPassCondition_.isEmpty();
    return request;
}

void IterationWindow::run() {
    frame_.setActivePage(1);
    showTab(1);
    LongWork work;
    NestedRunRequest asked = request();
    // Refers to the local work, so the request must not be kept beyond this call.
    asked.interrupted = [&work] { return work.isStopped(); };
    const NestedRunOutcome outcome = runNestedIteration(book_, store(), asked);
    // The boxes show slot values that the run may have changed, on hidden pages as well as on page
    // 1.
    for (const auto& tab : pages_)
        tab->initial.refresh();
    refreshProcessor();
    // A finished run with recording on opens the table and shows no message; another outcome shows
    // its message if it has one.
    if (outcome.finished() && recordSteps_.isChecked())
        showTable();
    else if (!outcome.message.isEmpty())
        dialogs::warnCounting(context(), outcome.caption, outcome.message, 6);
}

void IterationWindow::restoreStartValues() {
    // The callback gets a tab number, refreshes that tab's initial value and then waits 200
    // milliseconds, which spaces the updates out.
    expr::restoreStartValues(book_, store(), request(), [this](int number) {
        page(number).initial.refresh();
        context().windows.guard().waitForInput(
            [this] { context().desktop.clock.wait(std::chrono::milliseconds(200)); });
    });
    refreshProcessor();
}

void IterationWindow::showTable() {
    // An earlier viewer is closed first, so that the table opens with the present equation and
    // format.
    context().windows.close(tableViewer);
    // The default name is kept, so later calls and the cfilename property see it too.
    if (fileName_.isEmpty())
        fileName_ = "MultiVariable Equation Table";
    // Only the scientific choice needs translating: 12 is sent as 14, while 3 stays 3.
    const int position =
        decimals_.index() == scientificPosition ? viewerScientificPosition : decimals_.index();
    context().windows.open("complexeqtable3", {QString(equationTab()[equationList.equation]),
                                               double(position), commas_.isChecked(), fileName_});
}

void IterationWindow::refreshProcessor() {
    // The processor window need not be open; without it there is nothing to refresh.
    if (Window* processor = context().windows.find(processorName))
        callMethod(*processor, "RefreshVariables");
}

} // namespace nb::expr
