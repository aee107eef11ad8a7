/*
 * Tests names against one pattern: CalcMemory_004217 passes, while CalcMemory_4217 fails.
 */
#include "memory/sets/set_tables.h"

#include <QRegularExpression>

namespace nb::memory {

bool isSetTableName(const QString& name) {
    static const QRegularExpression form("^CalcMemory_[0-9]{6}$");
    return form.match(name).hasMatch();
}

} // namespace nb::memory
