/*
 * Sets up the equation window and keeps it in step with the tab in front. The constructor
 * registers a builder for each page and the open and close handlers; build ties a tab's controls
 * to its record, and activate loads that record whenever a tab comes forward. The calculator, the
 * string variable window and the math catalogue are looked up by name each time, because they may
 * be closed. What opening changes in the calculator and the string variable window is undone on
 * closing.
 */
#include "expr/equations/window/equation_window.h"

#include "expr/catalogues/catalogue_keys.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/window/equation_settings.h"
#include "platform/tables/store.h"
#include "platform/ui/events.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::expr {
namespace {

// Both names belong to keys on the calculator window, not to controls of this one.
constexpr auto launcherKey = "Command60";
constexpr auto calculatorCloseKey = "Command67";
const QColor activeTabColor{0, 130, 0};

} // namespace

EquationWindow::EquationWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Numbrava Equation Processor"), book_(store(), suite.context.interpreter) {
    setName("FUNCTION_PROCESSOR");
    setFrame(Frame::NoMaximize);
    // With no arguments, or a first argument that is not a flag, the window opens in view.
    const bool unseen = !arguments.empty() && arguments[0].isFlag() && arguments[0].flag();
    if (unseen)
        startHidden();
    // The builder runs when a page is first needed, so an entry of tabs_ is null until then;
    // active() makes sure the page is built before using it.
    for (int number = 1; number <= equationTabCount; ++number)
        pages_.addPage(QString("Eq %1").arg(number), [this, number](Page& page) { build(page, number); });
    pages_.onClick([this] { activate(activeNumber()); });
    // A saved equation may be far longer than the window is wide.
    savedText_.setElided();
    Column{Row{savedLabel_, saved_, Grow{savedText_}, recall_, delete_, exit_}, Grow{pages_}}.attachTo(*this);
    connectSavedList();
    exit_.setAccessKey('x');
    exit_.onClick([this] { close(); });
    setStatedWidth(625);
    setHeightRange(350, 530);
    addScriptMembers();
    onOpen([this, unseen] {
        placeBesideCalculator();
        // The stored number is clamped, so a setting of 0 or 25 still opens tab 1 or 10. The page
        // must be set before activate, which takes its number from the page frame.
        pages_.setActivePage(std::clamp(store().get(lastEquationTab), 1, equationTabCount));
        activate(activeNumber());
        // While this window is open the string variable window follows its front tab, so the user
        // may not move the spinner there.
        if (Window* strings = context().windows.find("oStrDisp"))
            if (Control* spinner = strings->findControl("Spinner1"))
                spinner->setEnabled(false);
        fillSavedList();
        saved_.setEnabled(!savedRows_.empty());
        if (!unseen)
            bringToFront();
    });
    onClose([this] {
        store().set(lastEquationTab, activeNumber());
        context().windows.close("oEqDispFrm");
        context().windows.close("oEqCtl");
        // The saved colour is valid only if placeBesideCalculator found the launcher key, so an
        // unset colour is not painted on it.
        if (Window* calculator = context().windows.find("oCalc")) {
            if (Control* key = calculator->findControl(launcherKey); key && launcherColor_.isValid())
                key->setBackColor(launcherColor_);
            if (Control* key = calculator->findControl(calculatorCloseKey))
                key->setVisible(false);
        }
        // The catalogue stays open as long as oMakeTable is open.
        if (!context().windows.isOpen("oMakeTable"))
            context().windows.close(mathCatalogueName);
        // The string variable window stays for the free-form calculator, which then lets it move.
        if (Window* strings = context().windows.find("oStrDisp")) {
            if (context().windows.isOpen("oFFcalc")) {
                if (Control* spinner = strings->findControl("Spinner1"))
                    spinner->setEnabled(true);
            } else {
                strings->close();
            }
        }
    });
}

EquationTab& EquationWindow::build(Page& page, int number) {
    // The tab must be stored before anything is connected to it: the handlers keep references to
    // it, and the unique_ptr keeps its address fixed.
    tabs_[number - 1] = std::make_unique<EquationTab>(page);
    EquationTab& tab = *tabs_[number - 1];
    const Record record = book_.tab(number);
    tab.result.bind(record, equationList.shownResult);
    tab.description.bind(record, equationList.description);
    // Starts at row 2 because the result box is bound to the shown text above, not to the numeric
    // value of slot 1.
    for (int row = 2; row <= equationSlotCount; ++row)
        tab.value(row).bind(record, equationList.slot[row - 1].value);
    tab.limit.bind(record, equationList.limit);
    tab.decimals.setPosition(std::clamp(int(record[equationList.decimalsPosition]), 1, 14));
    connectTab(tab, number);
    connectRows(tab);
    connectIteration(tab);
    connectSaving(tab, number);
    addToolTips(tab);
    hideAllVariables(tab);
    showTransferKeys(tab, false, 0);
    for (Control* control :
         {static_cast<Control*>(&tab.clearResult), static_cast<Control*>(&tab.clearAll),
          static_cast<Control*>(&tab.resultFrame), static_cast<Control*>(&tab.iterates),
          static_cast<Control*>(&tab.severalVariables), static_cast<Control*>(&tab.closeCatalogue)})
        control->setVisible(false);
    showIteration(false);
    tab.calculate.setEnabled(false);
    tab.clear.setEnabled(false);
    return tab;
}

// A page that has not been in front yet has no tab, so it is built before the pointer is followed.
EquationTab& EquationWindow::active() {
    const int number = activeNumber();
    pages_.page(number).ensureBuilt();
    return *tabs_[number - 1];
}

void EquationWindow::activate(int number) {
    context().windows.close("oEqCtl");
    // The active tab's caption is bold and green, the others plain black.
    for (int each = 1; each <= equationTabCount; ++each) {
        pages_.page(each).setHeaderColor(each == number ? activeTabColor : QColor(Qt::black));
        pages_.page(each).setHeaderBold(each == number);
    }
    EquationTab& tab = active();
    // Moves the table's current record to the tab, so code that works on the current record sees
    // the tab in front.
    store()[equationList].goTo(number);
    if (Window* strings = context().windows.find("oStrDisp"))
        if (auto* spinner = dynamic_cast<Input*>(strings->findControl("Spinner1"))) {
            spinner->setValue(double(number));
            // The change is announced by hand so that the string variable window reacts to the new
            // tab number.
            spinner->fire(Event{EventKind::Change});
        }
    tab.decimals.setPosition(std::clamp(int(book_.tab(number)[equationList.decimalsPosition]), 1, 14));
    applyDecimals();
    showCatalogueState(tab);
    // build binds the description and the values but not the equation, so its text is copied from
    // the record here.
    tab.equation.setText(book_.tab(number)[equationList.equation]);
    tab.save.setEnabled(!tab.equation.text().isEmpty());
    tab.clear.setEnabled(!tab.equation.text().isEmpty());
    tab.description.refresh();
    // An equation of blanks enables the two keys above but is not processed; saveEquation turns
    // such a text away itself.
    if (!tab.equation.text().trimmed().isEmpty())
        processEquation();
    else
        tab.process.setEnabled(false);
    lastTab_ = number;
}

void EquationWindow::showCatalogueState(EquationTab& tab) {
    const bool open = context().windows.isOpen(mathCatalogueName);
    tab.catalogue.setBackColor(open ? QColor(0, 255, 0) : QColor(0, 128, 192));
    tab.closeCatalogue.setVisible(open);
}

void EquationWindow::placeBesideCalculator() {
    standLeftOfMainWindow();
    Window* calculator = context().windows.find("oCalc");
    if (!calculator)
        return;
    // The colour has to be read before the key is painted green, or closing would restore green.
    if (Control* key = calculator->findControl(launcherKey)) {
        launcherColor_ = key->backColor();
        key->setBackColor(QColor(0, 255, 0));
    }
}

} // namespace nb::expr
