/*
 * Binds five text boxes to the record of the chosen tab and shows the general variables in a grid
 * with a search below it. Changing the tab rebinds the boxes and makes that tab the table's
 * current record. The search keeps its matches as record numbers and uses the caption of its key
 * as its state, so the captions steer the control flow. Any change to the text or the search field
 * puts that state back to the start.
 */
#include "expr/equations/strings/string_window.h"

#include "dialogs/dialogs.h"
#include "expr/equations/equation_tables.h"
#include "expr/equations/strings/string_variables.h"
#include "lib/text/phrases.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

#include <QWidget>

namespace nb::expr {

StringWindow::StringWindow(Context& context, const Arguments& arguments)
    : Window(context, "String Variable Display/Enter/Edit") {
    setName("ChrVars");
    // The boxes must exist before `layOut`, which dereferences all five.
    for (int number = 1; number <= tabStringCount; ++number)
        strings_[number - 1] = std::make_unique<TextBox>(*this, QString("Text%1").arg(number));
    layOut();
    const bool movable = !arguments.empty() && arguments[0].isFlag() && arguments[0].flag();
    Table& tabs = context.store[equationList];
    // A tab number without a record is ignored, and the table stays where it is.
    if (arguments.size() > 1 && arguments[1].isNumber() && tabs.has(int(arguments[1].number())))
        tabs.goTo(int(arguments[1].number()));
    tab_.setToolTip("Select Equation Tab String Variable Set");
    tab_.setValue(double(tabs.has(tabs.currentNumber()) ? tabs.currentNumber() : 1));
    tab_.setEnabled(movable);
    tab_.onChange([this] { showTab(); });
    showTab();

    grid_.setColumns(
        {{.header = "V num", .width = 60, .text = [](Record row) { return QString::number(row.number()); }},
         {.header = "Var Name", .field = stringVariables.name.name(), .width = 120, .editable = true},
         {.header = "Variable Value", .field = stringVariables.value.name(), .editable = true}});
    grid_.show(context.store[stringVariables]);
    number_.setNumber(1);
    go_.setToolTip(
        [this] { return "Go to string cell # " + lib::quoted(QString::number(number_.integer())); });
    go_.onClick([this] { goToVariable(); });
    searched_.onAnyChange([this] { searchChanged(); });
    searchBy_.onAnyChange([this] { searchChanged(); });
    search_.setToolTip([this] {
        const QString text = searched_.text().trimmed();
        if (searched_.text().isEmpty())
            return QString();
        return "Search for " + lib::quoted(text) + " in variable " + searchBy_.chosenCaption();
    });
    search_.onClick([this] { search(); });
    // Sets the starting state: the key is disabled while no text is entered.
    searchChanged();
    widget()->setMinimumWidth(368);
}

void StringWindow::layOut() {
    const auto box = [this](int number) -> TextBox& { return *strings_[number - 1]; };
    Column{
        Group{
            " Equation Tab Linked String Variables ",
            Column{
                Row{tabLabel_, tab_, Stretch{}},
                Form{
                    {"SV1:", box(1)}, {"SV2:", box(2)}, {"SV3:", box(3)}, {"SV4:", box(4)}, {"SV5:", box(5)}},
                applied_}},
        Grow{Group{" General String Variables Svx(1..1000) ",
                   Column{Grow{grid_}, Row{number_, go_, Stretch{}},
                          Row{Grow{searched_}, searchByLabel_, searchBy_, search_, found_}}}},
    }
        .attachTo(*this);
}

void StringWindow::showTab() {
    // The arrows wrap over the ten tabs.
    int number = tab_.integer();
    // The spinner runs from 0 to 11, one beyond the tabs at each end, so that a step down from 1
    // arrives as 0 and becomes 10, and a step up from 10 arrives as 11 and becomes 1.
    if (number < 1)
        number = equationTabCount;
    if (number > equationTabCount)
        number = 1;
    tab_.setValue(double(number));
    Table& tabs = context().store[equationList];
    context().store.select(&tabs);
    // Makes the tab shown the current one, which `StringVariables` uses when no tab is given.
    tabs.goTo(number);
    for (int variable = 1; variable <= tabStringCount; ++variable) {
        strings_[variable - 1]->bind(tabs.at(number), equationList.strings[variable - 1]);
        strings_[variable - 1]->refresh();
    }
}

void StringWindow::goToVariable() {
    const int number = number_.integer();
    // The message spells out the upper bound, so it has to change together with
    // `stringVariableCount`.
    if (number < 1 || number > stringVariableCount) {
        dialogs::showBrief(context(), "Value must be between 1 and 1000", {}, 3);
        return;
    }
    showVariable(number);
}

void StringWindow::showVariable(int number) {
    // Keeps the number box in step when the search, not the user, picked the variable.
    number_.setNumber(number);
    grid_.activateCell(number, 1);
    grid_.setFocus();
}

void StringWindow::searchChanged() {
    found_.setCaption({});
    // Besides the label, this makes the next click start a new search and drop the old matches.
    search_.setCaption("Search");
    search_.setEnabled(!searched_.text().isEmpty());
}

void StringWindow::search() {
    // "Search" and "Search from Top" both begin a new search; only "Next Match" steps on. With
    // three matches the clicks show 1/3, 2/3 and 3/3, the caption then turns to "Search from Top",
    // and a fourth click searches again and shows 1/3.
    if (search_.caption().contains("Search")) {
        matches_ =
            matchingStringVariables(context().store, searched_.text().trimmed(), searchBy_.chosen() == 2);
        // Returns before `matches_` is indexed; the key stays disabled until the text or the
        // search field changes.
        if (matches_.empty()) {
            found_.setCaption("No Find");
            search_.setEnabled(false);
            return;
        }
        match_ = 1;
        search_.setCaption("Next Match");
    } else {
        match_ = std::min(match_ + 1, int(matches_.size()));
        if (match_ == int(matches_.size()))
            search_.setCaption("Search from Top");
    }
    showVariable(matches_[match_ - 1]);
    // Disables the key after a first search with a single match, where there is no next one.
    if (search_.caption() == "Next Match")
        search_.setEnabled(match_ < int(matches_.size()));
    found_.setCaption(QString("%1/%2").arg(match_).arg(matches_.size()));
}

} // namespace nb::expr
