/*
 * Reads, writes, searches and swaps texts in two tables: one has a fixed set of text fields in
 * each tab's record, the other a name and a value per record. The tab routines settle on a tab
 * through one helper, and their swap is built from the reading and saving routines. The general
 * lookups take a number or a text, and the type of the value picks the way to search. Several
 * calls, even const ones, move a table's current record, and the tab left current is what a later
 * call without a tab uses.
 */
#include "expr/equations/strings/string_variables.h"

#include "expr/equations/equation_tables.h"
#include "platform/core/text.h"
#include "platform/tables/store.h"

namespace nb::expr {
namespace {

bool isTab(int tab) {
    return tab >= 1 && tab <= equationTabCount;
}

bool isTabVariable(int variable) {
    return variable >= 1 && variable <= tabStringCount;
}

} // namespace

StringVariables::StringVariables(Store& store, std::function<void()> shown)
    : store_(store), shown_(std::move(shown)) {}

// A tab out of range counts as none given. If the table's current record is no tab either, tab 1
// is taken, so the outcome is always a valid tab number.
int StringVariables::tabOrCurrent(std::optional<int> tab) const {
    if (tab && isTab(*tab))
        return *tab;
    const int current = store_[equationList].currentNumber();
    return isTab(current) ? current : 1;
}

QString StringVariables::tabText(int variable, std::optional<int> tab) const {
    // A tab that is given but out of range is refused here, before `tabOrCurrent` could replace it
    // by the current one.
    if (!isTabVariable(variable) || (tab && !isTab(*tab)))
        return {};
    return store_[equationList].at(tabOrCurrent(tab))[equationList.strings[variable - 1]];
}

QString StringVariables::tabTextOrFirst(std::optional<int> variable, std::optional<int> tab) const {
    store_.select(&store_[equationList]);
    // Both arguments are made valid first, so `tabText` does not refuse them.
    return tabText(variable && isTabVariable(*variable) ? *variable : 1, tabOrCurrent(tab));
}

bool StringVariables::saveTabText(const Value& value, int variable, std::optional<int> tab) {
    if (!value.isText() || !isTabVariable(variable))
        return false;
    Table& tabs = store_[equationList];
    // An invalid tab is not refused: the text then goes to the current tab.
    const int number = tabOrCurrent(tab);
    tabs.at(number).set(equationList.strings[variable - 1], value.text());
    store_.select(&tabs);
    tabs.goTo(number);
    // Runs last, when the text is stored and the table stands on its tab, so a display that reads
    // either finds the new state. The callback may be empty, and calling an empty one would throw.
    if (shown_)
        shown_();
    return true;
}

bool StringVariables::swapTabTexts(int firstVariable, int firstTab, int secondVariable, int secondTab) {
    // The tabs are checked here because `saveTabText` would send an invalid one to the current
    // tab.
    if (!isTabVariable(firstVariable) || !isTabVariable(secondVariable) || !isTab(firstTab) ||
        !isTab(secondTab))
        return false;
    // Both texts are read before either is written. The two saves then run `shown_` twice and
    // leave the table on the second tab.
    const QString first = tabText(firstVariable, firstTab);
    const QString second = tabText(secondVariable, secondTab);
    return saveTabText(second, firstVariable, firstTab) && saveTabText(first, secondVariable, secondTab);
}

double StringVariables::findTabText(const QString& text) const {
    Table& tabs = store_[equationList];
    // Goes through all variables of one tab before the next tab. Variable 3 of tab 1 gives 3.01
    // and variable 3 of tab 10 gives 3.1, so the whole part is the variable and the hundredths are
    // the tab.
    for (int tab = 1; tab <= equationTabCount; ++tab)
        for (int variable = 1; variable <= tabStringCount; ++variable)
            if (QString(tabs.at(tab)[equationList.strings[variable - 1]]).trimmed() == text)
                return variable + tab / 100.0;
    return 0;
}

QString StringVariables::general(const Value& nameOrNumber) const {
    Table& table = store_[stringVariables];
    if (nameOrNumber.isNumber()) {
        // The fraction is cut off, so 2.9 means record 2.
        const int number = int(nameOrNumber.number());
        if (!table.has(number))
            return {};
        table.goTo(number);
        return trimRight(table.at(number)[stringVariables.value]);
    }
    if (!nameOrNumber.isText())
        return {};
    // Only blanks at the end are ignored; leading ones count in the comparison.
    const QString wanted = trimRight(nameOrNumber.text());
    const auto found = table.find([&wanted](Record record) {
        return trimRight(record[stringVariables.name]).compare(wanted, Qt::CaseInsensitive) == 0;
    });
    if (!found)
        return {};
    table.goTo(found->number());
    return trimRight((*found)[stringVariables.value]);
}

Value StringVariables::generalNameOf(const Value& textOrNumber, bool number) const {
    Table& table = store_[stringVariables];
    const auto nameOf = [](Record record) { return QString(record[stringVariables.name]).remove(u' '); };
    if (textOrNumber.isNumber()) {
        const int wanted = int(textOrNumber.number());
        if (!table.has(wanted))
            return 0.0;
        table.goTo(wanted);
        // Looked up by number, the name comes back as stored; found by its value, it comes back
        // without blanks.
        return QString(table.at(wanted)[stringVariables.name]);
    }
    if (!textOrNumber.isText())
        return 0.0;
    const QString wanted = textOrNumber.text();
    // A part of the value is enough, and the first record in table order wins.
    const auto found = table.find([&wanted](Record record) {
        return trimRight(record[stringVariables.value]).contains(wanted, Qt::CaseInsensitive);
    });
    if (!found)
        return 0.0;
    table.goTo(found->number());
    return number ? Value(double(found->number())) : Value(nameOf(*found));
}

bool StringVariables::saveGeneral(const Value& name, const Value& value, int number) {
    Table& table = store_[stringVariables];
    if (!name.isText() || !value.isText() || !table.has(number))
        return false;
    table.at(number).set({{stringVariables.name, name.text()}, {stringVariables.value, value.text()}});
    return true;
}

std::optional<bool> StringVariables::swapGeneral(const Value& first, const Value& second) {
    // Two values that are neither numbers nor texts pass this check, but `numberOf` then gives 0
    // for both and the swap returns false.
    if (first.isNumber() != second.isNumber())
        return std::nullopt;
    Table& table = store_[stringVariables];
    const auto numberOf = [&table](const Value& given) -> int {
        if (given.isNumber())
            return table.has(int(given.number())) ? int(given.number()) : 0;
        if (!given.isText())
            return 0;
        // Case counts here, unlike in `general`, and blanks at both ends are ignored.
        const QString wanted = given.text().trimmed();
        const auto found = table.find(
            [&wanted](Record record) { return QString(record[stringVariables.name]).trimmed() == wanted; });
        return found ? found->number() : 0;
    };
    const int one = numberOf(first);
    const int other = numberOf(second);
    if (one == 0 || other == 0)
        return false;
    const Record a = table.at(one);
    const Record b = table.at(other);
    // Copied out before the first record is overwritten, since the second one is filled from these
    // copies.
    const QString name = a[stringVariables.name];
    const QString value = a[stringVariables.value];
    a.set({{stringVariables.name, QString(b[stringVariables.name])},
           {stringVariables.value, QString(b[stringVariables.value])}});
    b.set({{stringVariables.name, name}, {stringVariables.value, value}});
    return true;
}

} // namespace nb::expr

namespace nb::expr {

// An empty text is contained in every name and value, so it gives all records.
std::vector<int> matchingStringVariables(Store& store, const QString& text, bool byValue) {
    std::vector<int> numbers;
    const TextField& field = byValue ? stringVariables.value : stringVariables.name;
    for (Record record : store[stringVariables])
        if (QString(record[field]).contains(text, Qt::CaseInsensitive))
            numbers.push_back(record.number());
    return numbers;
}

} // namespace nb::expr
