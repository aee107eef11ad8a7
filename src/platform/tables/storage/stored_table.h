#pragma once

#include "platform/core/value.h"
#include "platform/tables/schema.h"
#include "platform/tables/storage/database.h"

#include <QString>
#include <QStringList>

#include <set>
#include <span>
#include <vector>

namespace nb::storage {

// No name of a table or field can hold a "#", so these two never clash with one.
inline constexpr auto recordColumn = "\"#record\"";
inline constexpr auto marksTable = "\"#marks\"";

/// Makes what the database needs beside the tables themselves.
void prepareCatalogue(Database& database);

/// The names of the tables in the database.
QStringList storedTableNames(Database& database);

/// All the SQL about one table. The record number is the row's key, so reaching a record and
/// counting are look-ups. Delete marks are rare, and kept in one list for all tables.
class StoredTable {
public:
    StoredTable(Database& database, QString name);

    /// Empty when the database has no such table.
    std::vector<FieldInfo> readFields() const;
    int readCount() const;
    std::set<int> readMarks() const;
    /// Fills `cells` with whole records from number `first` on.
    void readRecords(const std::vector<FieldInfo>& fields, int first, std::span<Value> cells) const;

    /// Makes the table anew, empty.
    void create(const std::vector<FieldInfo>& fields) const;
    void drop() const;
    void truncate(int count) const;
    void writeMarks(const std::set<int>& marks) const;
    void copyTo(const QString& name) const;
    void renameTo(const QString& name) const;

    /// Adds or replaces records, one after another.
    class Writer {
    public:
        Writer(const StoredTable& table, const std::vector<FieldInfo>& fields);
        void write(int number, std::span<const Value> cells);

    private:
        const std::vector<FieldInfo>& fields_;
        Statement insert_;
    };

private:
    Database* database_;
    QString name_;
};

} // namespace nb::storage
