/*
 * Brings the stored catalogue tables into line with the routine registry and the operator table.
 * Each refresh builds the wanted rows in memory, compares them with the stored ones and rewrites a
 * table only if they differ. Text that the user has written is gathered beforehand, since a
 * rewrite clears the table first. Script category codes are positions in a list, so the routine
 * rows and the headings must be built from the same list.
 */
#include "expr/catalogues/catalogue_tables.h"

#include "platform/script/language/operators.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"

#include <map>

namespace nb::expr {
namespace {

// The user's notes are not part of an entry, so writing one does not make the table count as
// changed.
struct MathEntry {
    QString function;
    QString description;
    QString category;
    bool operator==(const MathEntry&) const = default;
};

struct ScriptEntry {
    QString name;
    QString description;
    QString codes;
};

// Order matters, since the refresh compares row by row: operators come first, then the routines
// grouped by category in the registry's order.
std::vector<MathEntry> mathEntries(const Routines& routines) {
    std::vector<MathEntry> entries;
    for (const auto& spelling : language::operatorTable())
        entries.push_back({spelling.text.toString(), QString::fromUtf8(spelling.help),
                           operatorCategories[spelling.isArithmetic() ? 0 : 1]});
    for (const QString& category : routines.categories())
        for (const Routine* routine : routines.all())
            if (routine->category == category)
                entries.push_back({routine->signature(), routine->help, category});
    return entries;
}

QStringList ownCategories(const Routines& routines) {
    QStringList categories;
    for (const QString& category : routines.categories())
        for (const Routine* routine : routines.all())
            if (routine->category == category && !routine->isBuiltIn) {
                categories.append(category);
                // Adds a category once, at its first own routine. Categories with nothing but
                // built-in routines are left out and take up no code.
                break;
            }
    return categories;
}

/// Replaces every row of a table.
template <class Entry, class Fill>
void rewrite(Table& table, const std::vector<Entry>& wanted, const Fill& fill) {
    table.clear();
    for (const Entry& entry : wanted)
        fill(table.append(), entry);
}

void refreshCategories(Table& table, const TextField& field, const QStringList& names) {
    if (table.column(field) == std::vector<QString>(names.begin(), names.end()))
        return;
    table.clear();
    for (const QString& name : names)
        table.append({{field, name}});
}

} // namespace

QString categoryCode(int position) {
    // Pads with zeros to two digits: 3 gives "<03>", 12 gives "<12>", and 100 would give "<100>".
    return QString("<%1>").arg(position, 2, 10, QChar('0'));
}

void refreshMathCatalogue(Store& store, const Routines& routines) {
    const auto& fields = mathFunctionTable;
    const std::vector<MathEntry> wanted = mathEntries(routines);
    Table& table = store[mathFunctionTable];
    std::vector<MathEntry> present;
    std::map<QString, QString> notes;
    for (Record record : table) {
        present.push_back({record[fields.function], record[fields.description], record[fields.category]});
        // Notes are keyed by the whole signature, so the note of a routine whose parameters have
        // changed finds no entry and is not carried over by a rewrite.
        if (!record[fields.details].isEmpty())
            notes[record[fields.function]] = record[fields.details];
    }
    if (present != wanted) {
        rewrite(table, wanted, [&](Record record, const MathEntry& entry) {
            record.set({{fields.function, entry.function},
                        {fields.description, entry.description},
                        {fields.category, entry.category}});
            if (const auto note = notes.find(entry.function); note != notes.end())
                record.set(fields.details, note->second);
        });
    }
    refreshCategories(store[mathCategoryTable], mathCategoryTable.name,
                      operatorCategories + routines.categories());
}

void refreshScriptCatalogue(Store& store, const Routines& routines) {
    const auto& fields = scriptFunctionTable;
    // The position in this list sets the code. With two categories the second has "<02>"; a new
    // one ahead of it makes that "<03>", which the comparison of codes below notices.
    const QStringList categories = ownCategories(routines);
    std::vector<ScriptEntry> wanted;
    for (const Routine* routine : routines.all())
        if (!routine->isBuiltIn)
            wanted.push_back({routine->name(), routine->help,
                              categoryCode(static_cast<int>(categories.indexOf(routine->category)) + 1)});

    Table& table = store[scriptFunctionTable];
    std::map<QString, QString> edited;
    // Equal counts keep the index into the wanted rows within range; with unequal ones no row is
    // compared.
    bool same = table.count() == static_cast<int>(wanted.size());
    for (Record record : table) {
        const QString name = record[fields.name];
        // Gathered even once a difference is known, as a rewrite needs the edits of every row.
        // Upper-case keys let an edit survive a change of case in the routine's name.
        if (record[fields.edited])
            edited[name.toUpper()] = record[fields.description];
        if (!same)
            continue;
        const ScriptEntry& entry = wanted[record.number() - 1];
        // An edited description is left out of the comparison, or it would cause a rewrite at
        // every refresh.
        same = entry.name == name && entry.codes == record[fields.codes] &&
               (record[fields.edited] || entry.description == record[fields.description]);
    }
    if (!same) {
        rewrite(table, wanted, [&](Record record, const ScriptEntry& entry) {
            const auto kept = edited.find(entry.name.toUpper());
            record.set({{fields.name, entry.name},
                        {fields.description, kept == edited.end() ? entry.description : kept->second},
                        {fields.codes, entry.codes},
                        {fields.edited, kept != edited.end()}});
        });
    }

    Table& headings = store[scriptCategoryTable];
    // Comparing the names is enough, since a heading's code follows from its position. Records
    // count from 1, the list from 0.
    bool sameHeadings = headings.count() == categories.size();
    for (int position = 1; sameHeadings && position <= headings.count(); ++position)
        sameHeadings = headings[position][scriptCategoryTable.name] == categories[position - 1];
    if (!sameHeadings) {
        headings.clear();
        for (int position = 1; position <= categories.size(); ++position)
            headings.append({{scriptCategoryTable.name, categories[position - 1]},
                             {scriptCategoryTable.code, categoryCode(position)}});
    }
}

} // namespace nb::expr
