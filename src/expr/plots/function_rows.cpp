/*
 * Changes rows of the function table in place, mostly by way of one shared flag, `checked`: the
 * ticking functions set it, while clearing and copying can pick their rows by it. Ticking only
 * ever adds, so a caller that wants an exact selection must untick first. Numbers reach the table
 * through tickRow, which drops those out of range, and texts through nameHolds.
 */
#include "expr/plots/function_rows.h"

#include "expr/plots/function_table.h"
#include "platform/script/conversion.h"
#include "platform/tables/table.h"

#include <QRegularExpression>

namespace nb::expr {
namespace {

const auto& f = functionDefinition;
const int white = 0xFFFFFF;

bool nameHolds(Record record, const QString& part) {
    // QString::contains finds an empty text in every string, so without the first test an empty
    // part would match every row.
    return !part.isEmpty() && record[f.name].contains(part, Qt::CaseInsensitive);
}

void tickRow(Table& functions, int row) {
    // Also drops the 0 that toInt gives for an empty or overflowing number.
    if (row >= 1 && row <= scriptRows && functions.has(row))
        functions.at(row).set(f.checked, true);
}

} // namespace

bool anyTicked(Table& functions) {
    return functions.find(f.checked, true).has_value();
}

void untickAll(Table& functions) {
    for (Record record : functions) {
        if (record[f.checked])
            record.set(f.checked, false);
    }
}

void tickByName(Table& functions, const QString& part) {
    const QString trimmed = part.trimmed();
    for (Record record : functions) {
        if (nameHolds(record, trimmed))
            record.set(f.checked, true);
    }
}

void clearRows(Table& functions, bool tickedOnly, const QString& part) {
    const QString trimmed = part.trimmed();
    for (Record record : functions) {
        // With tickedOnly the part is ignored.
        if (tickedOnly ? !record[f.checked] : !nameHolds(record, trimmed))
            continue;
        // In record 1 the axes, canvas colour and title belong to the whole plot, so they are left
        // out of the reset.
        record.set({{f.checked, false},
                    {f.formula, QString()},
                    {f.name, QString()},
                    {f.begin, 0},
                    {f.end, 0},
                    {f.step, 0},
                    {f.color, white},
                    {f.width, 1},
                    {f.tint, 0}});
    }
}

std::optional<int> copyIntoList(Table& functions, const FormulaToCopy& saved, bool toFirstTicked) {
    const std::optional<Record> target =
        toFirstTicked ? functions.find(f.checked, true)
                      : functions.find([](Record record) { return record[f.formula].isEmpty(); });
    if (!target)
        return std::nullopt;
    // The end is worked out from the count of steps: begin -5, step 0.5 and 20 steps give 5. The
    // target keeps its tick, colour and width.
    target->set({{f.name, saved.name},
                 {f.formula, saved.formula},
                 {f.begin, saved.begin},
                 {f.end, saved.begin + saved.steps * saved.step},
                 {f.step, saved.step}});
    return target->number();
}

void tickListed(Table& functions, const QString& list) {
    QString digits;
    // The added comma ends the last number. Other characters are skipped without ending one, so "1
    // 2" ticks row 12.
    for (const QChar character : list + ",") {
        if (character.isDigit()) {
            digits += character;
        } else if (character == ',') {
            tickRow(functions, digits.toInt());
            digits.clear();
        }
    }
}

void tickByNumberOrName(Table& functions, const QString& list) {
    static const QRegularExpression separators("[, ]");
    for (const QString& item : list.split(separators))
        tickItem(functions, item);
}

void tickItem(Table& functions, const QString& item) {
    static const QRegularExpression digitsOnly("^[0-9]*$");
    // "3, 7" also yields an empty item, which matches here and ends as row 0, ticking nothing. A
    // number is not looked up in names.
    if (digitsOnly.match(item).hasMatch()) {
        tickRow(functions, item.toInt());
        return;
    }
    // Names are matched in the whole table, past scriptRows too.
    for (Record record : functions) {
        if (nameHolds(record, item))
            record.set(f.checked, true);
    }
}

} // namespace nb::expr
