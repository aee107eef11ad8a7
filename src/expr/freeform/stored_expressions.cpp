#include "expr/freeform/stored_expressions.h"

#include "expr/freeform/freeform_tables.h"
#include "platform/tables/table.h"

namespace nb::expr {

int StoredExpressions::count() const {
    return table_.count();
}

QString StoredExpressions::at(int position) const {
    return table_.has(position) ? table_[position][storedExpressionTable.expression] : QString();
}

int StoredExpressions::find(const QString& expression) const {
    const QString wanted = expression.trimmed();
    for (int position = 1; position <= table_.count(); ++position)
        if (at(position).trimmed() == wanted)
            return position;
    return 0;
}

int StoredExpressions::add(const QString& expression) {
    if (const int position = find(expression))
        return position;
    return table_.append({{storedExpressionTable.expression, expression}}).number();
}

bool StoredExpressions::remove(const QString& expression) {
    const int position = find(expression);
    if (position)
        table_.remove(position);
    return position != 0;
}

void StoredExpressions::clear() {
    table_.clear();
}

} // namespace nb::expr
