/*
 * Copies chosen fields of a source table into a new table of numbers, with the source's step in
 * front and the columns named after the variables. The names are turned into identifiers and made
 * unique before the table is created.
 */
#include "expr/tables/plot_table.h"

#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <QRegularExpression>

namespace nb::expr {
namespace {

constexpr auto stepField = "Step";
constexpr auto stepSource = "nstep";
constexpr int valueWidth = 20;
constexpr int valueDecimals = 10;

QString identifierFrom(const QString& name) {
    static const QRegularExpression other("[^A-Za-z0-9_]");
    // Trimming comes first, so outer spaces do not become underscores: " x 1 " gives x_1, "2a"
    // gives v_2a and a blank name gives v_.
    QString identifier = name.trimmed().replace(other, "_");
    if (identifier.isEmpty() || identifier.front().isDigit())
        identifier.prepend("v_");
    return identifier;
}

} // namespace

QStringList plotColumnNames(const QStringList& variables) {
    QStringList names;
    auto taken = [&names](const QString& name) {
        return name.compare(stepField, Qt::CaseInsensitive) == 0 || names.contains(name, Qt::CaseInsensitive);
    };
    for (const QString& variable : variables) {
        const QString base = identifierFrom(variable);
        QString name = base;
        // Names that differ only in case count as the same, and Step is reserved: a, A, a become
        // a, A_2, a_3, and step becomes step_2.
        for (int suffix = 2; taken(name); ++suffix)
            name = base + '_' + QString::number(suffix);
        names.append(name);
    }
    return names;
}

Table& buildPlotTable(Store& store, Table& source, const QStringList& fields, const QStringList& variables,
                      const QString& name) {
    if (fields.size() != variables.size())
        throw Error("Each field of a plot table needs a name.");
    const QStringList names = plotColumnNames(variables);
    std::vector<FieldInfo> structure{{stepField, FieldKind::Number}};
    for (const QString& column : names)
        structure.push_back({column, FieldKind::Number, valueWidth, valueDecimals});
    // Kept in the order of the structure, step first, since the values of a row are matched to its
    // columns by position.
    std::vector<int> indexes{source.fieldIndex(stepSource)};
    for (const QString& field : fields)
        indexes.push_back(source.fieldIndex(field));
    Table& table = store.create(name, structure);
    for (int record = 1; record <= source.count(); ++record) {
        RecordValues values;
        for (const int index : indexes)
            values.push_back(source.value(record, index));
        table.appendValues(std::move(values));
    }
    return table;
}

} // namespace nb::expr
