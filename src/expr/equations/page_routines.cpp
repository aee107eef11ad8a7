/*
 * Registers the string variable and equation page routines that formulas and scripts call by name.
 * The lambdas hold shared pointers to one StringVariables and one EquationBook, which keeps both
 * alive as long as the routines, while the context and its store are held by reference and must
 * outlive them. Routines that calculate a page first make it the current record of the equation
 * table, since the test for a page's variables reads the current record, and KeepsTab then puts
 * the pointer back.
 */
#include "expr/equations/page_routines.h"

#include "expr/equations/equation_book.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/strings/string_variables.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "platform/ui/window_registry.h"

#include <memory>

namespace nb::expr {
namespace {

constexpr auto stringDisplay = "oStrDisp";

/// Puts the record pointer of the tabs back where it stood when it goes out of scope.
class KeepsTab {
public:
    // Notes the position when built, so it has to be created before the pointer is moved.
    explicit KeepsTab(Table& tabs) : tabs_(tabs), number_(tabs.currentNumber()) {}
    ~KeepsTab() {
        // The destructor also runs when an evaluation throws, so a failed calculation does not
        // leave the caller on another page. If the noted record no longer exists, the pointer
        // stays where it is.
        if (tabs_.has(number_))
            tabs_.goTo(number_);
    }

private:
    Table& tabs_;
    int number_;
};

Record pageRecord(Store& store, int page) {
    Table& tabs = store[equationList];
    // The routines that calculate a page call this for the check alone, before they move the
    // record pointer or change a value.
    if (!tabs.has(page))
        throw Error(QStringLiteral("There is no equation page %1.").arg(page));
    return tabs.at(page);
}

/// Whether variable 1 to 9 is one of the current page's variables, and the value a number.
bool isPageVariable(Store& store, const Value& variable, const Value& value) {
    if (!variable.isNumber() || !value.isNumber())
        return false;
    Table& tabs = store[equationList];
    // With no current record there is no page to ask, and the answer is false instead of an error.
    if (!tabs.has(tabs.currentNumber()))
        return false;
    // Slot 1 is the result, so variable n lies in slot n + 1. With a variableCount of 4, slots 2
    // to 4 pass, which are variables 1 to 3.
    const double slot = variable.number() + 1;
    return slot >= 2 && slot <= double(tabs.current()[equationList.variableCount]);
}

void showStringDisplay(Context& context) {
    // Does nothing when the window is not open or has no such spinner. Firing Change leaves the
    // refresh to the window's own handler, as if the spinner had been moved.
    if (Window* display = context.windows.find(stringDisplay))
        if (Control* spinner = display->findControl("Spinner1"))
            spinner->fire(Event{EventKind::Change});
}

void addTabStringRoutines(Context& context, const std::shared_ptr<StringVariables>& strings) {
    // Page and variable are optional in some of these routines, and StringVariables settles what a
    // left-out argument means. Yes-or-no answers go back to scripts as the numbers 1 and 0.
    const auto routines = context.routines.category("String variables");
    routines.add(
        "SV(nVariable, nPage)",
        [strings](int variable, std::optional<int> page) { return strings->tabText(variable, page); },
        "String variable 1 to 5 of the current equation page, or of page 1 to 10.");
    routines.add(
        "GetStrfromVar(nVariable, nPage)",
        [strings](std::optional<int> variable, std::optional<int> page) {
            return strings->tabTextOrFirst(variable, page);
        },
        "String variable 1 to 5 of an equation page; any other variable is 1, any other page the current.");
    routines.add(
        "SaveSV(cValue, nVariable, nPage)",
        [strings](const Value& value, int variable, std::optional<int> page) {
            return strings->saveTabText(value, variable, page) ? 1.0 : 0.0;
        },
        "Stores a text in string variable 1 to 5 of an equation page; 1 when stored, else 0.");
    routines.add(
        "SwapSV(nVariable1, nPage1, nVariable2, nPage2)",
        [strings](int first, int firstPage, int second, int secondPage) {
            return strings->swapTabTexts(first, firstPage, second, secondPage) ? 1.0 : 0.0;
        },
        "Exchanges two string variables of the equation pages; 1 when done, else 0.");
    routines.add(
        "FindSV(cText)", [strings](const QString& text) { return strings->findTabText(text); },
        "The first page string variable that holds exactly the text: its number plus the page / 100.");
    routines.add(
        "UpdateStrVarDisp()", [&context] { showStringDisplay(context); },
        "Shows the string variables of the current page again in the open string variable window.");
}

void addGeneralStringRoutines(Context& context, const std::shared_ptr<StringVariables>& strings) {
    const auto routines = context.routines.category("String variables");
    routines.add(
        "SVX(vNameOrNumber)", [strings](const Value& which) { return strings->general(which); },
        "The value of a general string variable, found by its number or by its name in any case.");
    routines.add(
        "SNX(vTextOrNumber, lNumber)",
        [strings](const Value& which, bool number) { return strings->generalNameOf(which, number); },
        "The name, or number, of the first general string variable whose value holds the text; given a "
        "number, that variable's name.");
    routines.add(
        "SaveSVX(cName, cValue, nNumber)",
        [strings](const Value& name, const Value& value, int number) {
            return strings->saveGeneral(name, value, number) ? 1.0 : 0.0;
        },
        "Sets the name and value of general string variable 1 to 1000; 1 when done, else 0.");
    routines.add(
        "SwapSVX(vFirst, vSecond)",
        [strings](const Value& first, const Value& second) -> Value {
            // There are three answers: 1 when exchanged, 0 when not, and the logical value false,
            // not a number, when swapGeneral returns no answer at all.
            const std::optional<bool> swapped = strings->swapGeneral(first, second);
            return swapped ? Value(*swapped ? 1.0 : 0.0) : Value(false);
        },
        "Exchanges two general string variables, given by number or by exact name; 1 when done.");
}

void addEquationPageRoutines(Context& context, const std::shared_ptr<EquationBook>& book) {
    const auto routines = context.routines.category("Equations");
    Store& store = context.store;
    routines.add(
        "Eq(nPage, nField)",
        [&store](int page, int field) {
            // A page or field out of range gives 0, not an error, so a formula cannot tell it from
            // a stored 0. Fields count from 1 and the slot array from 0: field 3 reads slot[2],
            // which is variable 2.
            if (page < 1 || page > equationTabCount || field < 1 || field > equationSlotCount)
                return 0.0;
            return double(store[equationList].at(page)[equationList.slot[field - 1].value]);
        },
        "The result (field 1) or variable 1 to 9 (fields 2 to 10) of an equation page.");
    routines.add(
        "ReComputePage(nPage)",
        [&store, book](int page) {
            pageRecord(store, page);
            KeepsTab kept(store[equationList]);
            store.select(&store[equationList]);
            store[equationList].goTo(page);
            const Value value = book->evaluate(page);
            // Thrown before storeResult, so the page keeps its earlier result when the equation
            // gives text or a logical value.
            if (!value.isNumber())
                throw Error(QStringLiteral("The equation of page %1 gives no number.").arg(page));
            book->storeResult(page, value);
            return value.number();
        },
        "Calculates an equation page again and gives its result.");
    routines.add(
        "lVarValid(nVariable, nValue)",
        [&store](const Value& variable, const Value& value) {
            return isPageVariable(store, variable, value);
        },
        "Whether the number is one of the current equation page's variables and the value a number.");
    routines.add(
        "ReCalcPagex(nPage, nVar1, nVal1, nVar2, nVal2, nVar3, nVal3, nVar4, nVal4, nVar5, nVal5)",
        [&store, book](Arguments arguments) {
            // A missing page, or one that is not a number, becomes 0 and goes through the same
            // check as any other page number.
            const int page = arguments.empty() || !arguments[0].isNumber() ? 0 : int(arguments[0].number());
            pageRecord(store, page);
            KeepsTab kept(store[equationList]);
            store.select(&store[equationList]);
            // Must come before the pairs are read, because isPageVariable judges them against the
            // current page.
            store[equationList].goTo(page);
            // The pairs start at arguments 1, 3, 5, 7 and 9, and a variable without a value after
            // it is ignored. For (2, 1, 5, 3), variable 1 of page 2 becomes 5 and the lone 3 is
            // dropped. A pair that fails the test is skipped and the others still count.
            for (std::size_t pair = 1; pair + 1 < arguments.size() && pair <= 9; pair += 2)
                if (isPageVariable(store, arguments[pair], arguments[pair + 1]))
                    book->setSlotValue(page, int(arguments[pair].number()) + 1, arguments[pair + 1].number());
            const Value value = book->evaluate(page);
            // Unlike ReComputePage, this stores and returns whatever the equation gives, text and
            // logical values included.
            book->storeResult(page, value);
            return value;
        },
        "Sets up to five variables of an equation page, calculates it and gives its result.");
}

} // namespace

void addPageRoutines(Context& context) {
    // Both groups of string routines share this object. The callback lets it refresh the string
    // variable window without knowing about windows itself.
    auto strings =
        std::make_shared<StringVariables>(context.store, [&context] { showStringDisplay(context); });
    addTabStringRoutines(context, strings);
    addGeneralStringRoutines(context, strings);
    addEquationPageRoutines(context, std::make_shared<EquationBook>(context.store, context.interpreter));
}

} // namespace nb::expr
