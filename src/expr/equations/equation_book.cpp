/*
 * Turns the equation typed on a tab into a record ready for evaluation, and files evaluated
 * results in that same record. process parses the text, gives each variable a slot and rewrites
 * the names as slot fields; compiled keeps a Formula for the rewritten text, evaluate runs it on
 * the record and storeResult writes the value back. The tab's record is the shared state, so a new
 * equation counts only after process has stored it. Tabs and slots are numbered from 1, while the
 * arrays behind them start at 0.
 */
#include "expr/equations/equation_book.h"

#include "expr/equations/equation_tables.h"
#include "expr/equations/parser.h"
#include "lib/display_format.h"
#include "platform/tables/store.h"

namespace nb::expr {
namespace {

QString fieldOf(int slot) {
    return QStringLiteral("NV%1").arg(slot);
}

// Helps process decide whether slot values survive, so a change of case or of outer blanks counts
// as no change: " rate " equals "Rate".
bool sameText(const QString& left, const QString& right) {
    return left.trimmed().compare(right.trimmed(), Qt::CaseInsensitive) == 0;
}

/// The right-hand side of a translated equation, or all of it when it has no "=".
QString evaluationText(const QString& translated) {
    // Only the first "=" splits the text: "y = NV2*SIN(NV3)" leaves "NV2*SIN(NV3)" once the blank
    // after the sign is skipped.
    const qsizetype equals = translated.indexOf(u'=');
    const QString side = equals < 0 ? translated : translated.mid(equals + 1);
    qsizetype start = 0;
    while (start < side.size() && side[start].isSpace())
        ++start;
    return side.mid(start);
}

// Row k has to describe slot k, since the iteration code uses the row number as the slot; so the
// old rows go first and the names are added in parse order.
void fillNames(Table& names, const QStringList& variables) {
    names.clear();
    for (const QString& name : variables)
        names.append({{variableNames.name, displayCase(name)},
                      {variableNames.resets, true},
                      {variableNames.variable, 1},
                      {variableNames.method, 1},
                      {variableNames.direction, 1},
                      {variableNames.initialValue, 1},
                      {variableNames.step, 1},
                      {variableNames.amount, 0},
                      {variableNames.times, 100},
                      {variableNames.steps, true}});
}

} // namespace

// Everything is lowered first and only a blank starts a new word, so "Y = A*SIN(B)" becomes "Y =
// A*sin(b)": the star and the bracket do not count.
QString displayCase(const QString& text) {
    QString shown = text.toLower();
    bool wordStart = true;
    for (QChar& character : shown) {
        if (wordStart)
            character = character.toUpper();
        wordStart = character == u' ';
    }
    return shown;
}

EquationBook::EquationBook(Store& store, Interpreter& interpreter)
    : store_(store), interpreter_(interpreter), tabs_(store[equationList]) {}

Record EquationBook::tab(int number) const {
    return tabs_.at(number);
}

ProcessedEquation EquationBook::process(int number, const QString& text) {
    const ParsedEquation parsed = parseEquation(text);
    // A failed parse returns before the store is touched, so the tab keeps its former equation and
    // values.
    if (!parsed.ok())
        return {.error = parsed.error};
    const Record record = tab(number);
    const QString stored = record[equationList.equation];
    ProcessedEquation processed;
    QString translated = parsed.equation;
    if (!parsed.variables.isEmpty())
        fillNames(store_[variableNames], parsed.variables);
    for (int slot = 1; slot <= parsed.variables.size(); ++slot) {
        const QString& name = parsed.variables[slot - 1];
        const EquationSlotFields& fields = equationList.slot[slot - 1];
        // An edited equation zeroes the value of each slot it names, even where the name stays the
        // same. Text that matches the stored equation keeps the values under unchanged names.
        if (!sameText(record[fields.name], name) || !sameText(text, stored)) {
            record.set(fields.name, displayCase(name));
            record.set(fields.value, 0.0);
        }
        translated = replaceName(translated, name, fieldOf(slot));
        processed.names.append(displayCase(name));
    }
    processed.text = displayCase(parsed.equation);
    processed.translated = translated;
    processed.changed = stored.trimmed() != processed.text;
    // The slot count stays as it was when the equation names nothing.
    const int count = parsed.variables.isEmpty() ? slotsInUse(record) : int(parsed.variables.size());
    record.set({{equationList.evaluation, evaluationText(translated)},
                {equationList.equation, processed.text},
                {equationList.processedText, processed.text},
                {equationList.variableCount, double(count)}});
    if (processed.changed)
        record.set({{equationList.slot[0].value, 0.0},
                    {equationList.shownResult,
                     lib::formatNumber(0, {.commas = true, .decimals = decimals(number)})}});
    return processed;
}

const Formula& EquationBook::compiled(int number) {
    Compiled& entry = compiled_[number - 1];
    const QString text = tab(number)[equationList.evaluation];
    if (!entry.formula || entry.text != text) {
        // The text is noted only after the formula is built. If building throws, the entry holds
        // no formula and the next call tries again.
        entry.formula.reset();
        entry.formula.emplace(interpreter_, text);
        entry.text = text;
    }
    return *entry.formula;
}

Value EquationBook::evaluate(int number) {
    const Formula& formula = compiled(number);
    return formula.valueOn(tab(number));
}

void EquationBook::calculate(int number) {
    // The evaluation comes first, so when it throws, the former result stays in the record.
    storeResult(number, evaluate(number));
}

void EquationBook::calculate(int number, const QString& text) {
    // Builds a Formula for this one call and leaves the tab's cached one alone.
    storeResult(number, Formula(interpreter_, text).valueOn(tab(number)));
}

// A value of another kind matches no branch and leaves the record as it was.
void EquationBook::storeResult(int number, const Value& value) {
    const Record record = tab(number);
    const NumberField& result = equationList.slot[0].value;
    if (value.isNumber()) {
        record.set({{result, value.number()},
                    {equationList.shownResult,
                     lib::formatNumber(value.number(), {.commas = true, .decimals = decimals(number)})},
                    {equationList.resultType, QStringLiteral("N")}});
    } else if (value.isText()) {
        record.set({{result, 1.0},
                    {equationList.shownResult, value.text()},
                    {equationList.resultType, QStringLiteral("C")}});
    } else if (value.isFlag()) {
        record.set(
            {{result, value.flag() ? 1.0 : 0.0},
             {equationList.shownResult, value.flag() ? QStringLiteral("True") : QStringLiteral("False")},
             {equationList.resultType, QStringLiteral("L")}});
    }
}

void EquationBook::clearResult(int number) {
    tab(number).set({{equationList.slot[0].value, 0.0}, {equationList.shownResult, QStringLiteral("0")}});
}

int EquationBook::decimals(int number) const {
    // The clamp comes before the subtraction, so the answer lies between 0 and 13 whatever the
    // record holds: position 3 gives 2, position 0 gives 0.
    return static_cast<int>(std::clamp(tab(number)[equationList.decimalsPosition], 1.0, 14.0)) - 1;
}

void EquationBook::setDecimalsPosition(int number, int position) {
    const Record record = tab(number);
    // Text and logical results also have a number in the slot, and formatting it would overwrite
    // the words shown. The position is not stored in that case either.
    if (record[equationList.resultType] != QStringLiteral("N"))
        return;
    // Has to be stored before the formatting below, as decimals reads the position back from the
    // record.
    record.set(equationList.decimalsPosition, double(std::clamp(position, 1, 14)));
    const double value = record[equationList.slot[0].value];
    record.set(equationList.shownResult,
               lib::formatNumber(value, {.commas = true, .decimals = decimals(number)}));
}

double EquationBook::slotValue(int number, int slot) const {
    return tab(number)[equationList.slot[slot - 1].value];
}

void EquationBook::setSlotValue(int number, int slot, double value) {
    tab(number).set(equationList.slot[slot - 1].value, value);
}

} // namespace nb::expr
