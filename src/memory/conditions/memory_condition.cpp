/*
 * Turns a condition, held as data, into a filter over memory cells and into words for a title.
 * filterOf() chooses a list filter or a numeric test, applies it to the cell's number, label or
 * value, and finally narrows it to the displayed set if asked. The filters hold copies of what
 * they compare with, so they can outlive the condition. The list cleaners serve both the filters
 * and the title, which keeps the two in agreement.
 */
#include "memory/conditions/memory_condition.h"

#include "lib/text/phrases.h"
#include "memory/cells/cell_table.h"
#include "memory/cells/displayed_set.h"
#include "platform/core/error.h"

#include <QRegularExpression>

#include <cmath>
#include <set>

namespace nb::memory {

namespace {

/// The whole-number part, with the fraction cut off towards zero.
bool wholePartIsEven(double value) {
    // Works for negatives too: -3.7 is cut to -3, whose remainder is -1, so it is odd. 0.5 is cut
    // to 0 and is even.
    return std::fmod(std::trunc(value), 2) == 0;
}

std::function<bool(double)> testOf(const MemoryCondition& condition) {
    const double a = condition.first;
    const double b = condition.second;
    switch (condition.comparison) {
    case Comparison::Greater: return [a](double x) { return x > a; };
    case Comparison::AtLeast: return [a](double x) { return x >= a; };
    case Comparison::Equal: return [a](double x) { return x == a; };
    case Comparison::Less: return [a](double x) { return x < a; };
    case Comparison::AtMost: return [a](double x) { return x <= a; };
    case Comparison::Differs: return [a](double x) { return x != a; };
    // Both ends are included. If the first value is greater than the second, nothing is picked.
    case Comparison::Between: return [a, b](double x) { return a <= x && x <= b; };
    case Comparison::Even: return wholePartIsEven;
    case Comparison::Odd: return [](double x) { return !wholePartIsEven(x); };
    // filterOf() handles the two list comparisons before it calls this function, so they have no
    // numeric test here.
    case Comparison::Numbers:
    case Comparison::Labels: break;
    }
    return [](double) { return false; };
}

RecordFilter numbersFilter(const QString& list) {
    const QString cleaned = cleanedNumberList(list);
    // "abc" is cleaned to nothing and ",3" keeps its leading comma, so both are refused. Past this
    // check every piece between commas holds at least one digit.
    if (cleaned.isEmpty() || cleaned.startsWith(','))
        throw Error("There is a non numeric entry in " + lib::quoted(cleaned));
    std::set<int> numbers;
    for (const QString& number : cleaned.split(','))
        numbers.insert(number.toInt());
    return [numbers](Record cell) { return numbers.contains(cell[cellTable.number]); };
}

RecordFilter labelsFilter(const QString& list) {
    QStringList wanted;
    // Labels are compared whole and without regard to case, so both sides are case-folded; the
    // cell's label is folded below.
    for (const QString& value : labelListValues(list))
        wanted << value.toCaseFolded();
    return [wanted](Record cell) {
        return wanted.contains(QString(cell[cellTable.label]).trimmed().toCaseFolded());
    };
}

RecordFilter withinDisplayed(RecordFilter filter, bool displayedOnly, const DisplayedSet& displayed) {
    if (!displayedOnly)
        return filter;
    // The lambda captures `displayed` by copy, not by reference, because the filter is used after
    // this call returns. Cells outside the set are rejected before the inner filter runs.
    return [filter = std::move(filter), displayed](Record cell) {
        return displayed.contains(cell.number()) && filter(cell);
    };
}

} // namespace

bool takesFirst(Comparison comparison) {
    // Relies on the order of `Comparison`: the seven operators up to `Between` need a first value,
    // and those from `Even` on do not.
    return comparison <= Comparison::Between;
}

bool takesSecond(Comparison comparison) {
    return comparison == Comparison::Between;
}

bool takesList(Comparison comparison) {
    return comparison == Comparison::Numbers || comparison == Comparison::Labels;
}

QString cleanedNumberList(const QString& text) {
    QString cleaned = text;
    // Characters are removed before commas are merged, so "5,x,7" becomes "5,,7" and then "5,7". A
    // removed character does not separate numbers: "3 5" becomes "35".
    cleaned.remove(QRegularExpression("[^0-9,]"));
    cleaned.replace(QRegularExpression(",{2,}"), ",");
    if (cleaned.endsWith(','))
        cleaned.chop(1);
    return cleaned;
}

QStringList labelListValues(const QString& text) {
    QStringList values = text.trimmed().split(',');
    // Only one trailing empty value is dropped. Empty text splits into a single empty value, which
    // the size test keeps, and labelsFilter() then matches it with blank labels.
    if (values.size() > 1 && values.last().isEmpty())
        values.removeLast();
    return values;
}

QString conditionText(const MemoryCondition& condition, const std::function<QString(double)>& number) {
    static const QStringList operators{">", ">=", "==", "<", "<=", "#"};
    const bool values = condition.subject == Subject::Value;
    const QString subject = values ? "Mem Values" : "Mem Locations";
    const auto quotedValue = [&](double value) {
        // Cell numbers are written without their fraction, so 12.7 appears as "12"; values go
        // through the caller's `number`.
        return lib::quoted(values ? number(value) : QString::number(std::trunc(value), 'f', 0));
    };
    switch (condition.comparison) {
    case Comparison::Between:
        return subject + " Between  " + quotedValue(condition.first) + " AND " +
               quotedValue(condition.second);
    case Comparison::Even: return " Even " + subject;
    case Comparison::Odd: return " Odd " + subject;
    case Comparison::Numbers: return "In the list of: " + lib::quoted(cleanedNumberList(condition.list));
    case Comparison::Labels: {
        QStringList quoted;
        for (const QString& value : labelListValues(condition.list))
            quoted << lib::quoted(value);
        return "Calc Vals where Label Chars Match: " + quoted.join(',');
    }
    default: break;
    }
    // Only the first six comparisons get here, and they start at 1 while the list starts at 0:
    // `AtLeast` is 2 and takes entry 1, ">=".
    return subject + " " + operators.value(static_cast<int>(condition.comparison) - 1) + " " +
           quotedValue(condition.first);
}

RecordFilter filterOf(const MemoryCondition& condition, const DisplayedSet& displayed) {
    RecordFilter filter;
    // The list comparisons are tested before the subject, so a list always looks at the number or
    // the label, whichever subject is set.
    if (condition.comparison == Comparison::Numbers)
        filter = numbersFilter(condition.list);
    else if (condition.comparison == Comparison::Labels)
        filter = labelsFilter(condition.list);
    else if (condition.subject == Subject::Location)
        filter = [test = testOf(condition)](Record cell) { return test(cell[cellTable.number]); };
    else
        filter = [test = testOf(condition)](Record cell) { return test(cell[cellTable.value]); };
    return withinDisplayed(std::move(filter), condition.displayedOnly, displayed);
}

RecordFilter filterOf(const ToleranceCondition& condition, const DisplayedSet& displayed) {
    // A value of 10 with a tolerance of 0.5 gives 9.5 and 10.5. `Within` includes both ends,
    // `Above` starts beyond 10.5 and `Below` ends before 9.5. `Between` ignores both bounds: 10
    // with a tolerance of 20 picks 10 to 20.
    const double low = condition.value - condition.tolerance;
    const double high = condition.value + condition.tolerance;
    const double upper = condition.tolerance;
    std::function<bool(double)> test;
    // Each enumerator needs a case here; without one `test` stays empty, and calling it throws
    // std::bad_function_call.
    switch (condition.test) {
    case ToleranceTest::Within: test = [=](double x) { return low <= x && x <= high; }; break;
    case ToleranceTest::Between:
        test = [=, v = condition.value](double x) { return v <= x && x <= upper; };
        break;
    case ToleranceTest::Above: test = [=](double x) { return x > high; }; break;
    case ToleranceTest::AtLeast: test = [=](double x) { return x >= high; }; break;
    case ToleranceTest::Below: test = [=](double x) { return x < low; }; break;
    case ToleranceTest::AtMost: test = [=](double x) { return x <= low; }; break;
    case ToleranceTest::Outside: test = [=](double x) { return x < low || x > high; }; break;
    }
    return withinDisplayed([test](Record cell) { return test(cell[cellTable.value]); },
                           condition.displayedOnly, displayed);
}

} // namespace nb::memory
