#pragma once

#include "platform/core/value.h"
#include "platform/tables/schema.h"
#include "platform/tables/storage/database.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <span>
#include <vector>

namespace nb::storage {

// No name of a table or field can hold a "#", so these two never clash with one.
inline constexpr auto recordColumn = "\"#record\"";
inline constexpr auto marksTable = "\"#marks\"";
inline constexpr auto holesTable = "\"#holes\"";
inline constexpr auto stampsTable = "\"#stamps\"";

/// Where the rows of a table are. Their keys run from 1 to `lastKey`, but for the holes that
/// removals leave, so that a removal does not move the rows behind it. Record n is the n-th row.
struct Numbering {
    int lastKey = 0;
    /// The keys below `lastKey` that hold no row, in order.
    std::vector<int> holes;
};

/// Makes what the database needs beside the tables themselves.
void prepareCatalogue(Database& database);

/// The names of the tables in the database.
QStringList storedTableNames(Database& database);

/// All the SQL about one table. A row's key is its record number but for the holes before it, so
/// reaching a record and counting are look-ups. Delete marks and holes are few, and each kind is
/// kept in one list for all tables; a mark names a record number.
class StoredTable {
public:
    StoredTable(Database& database, QString name);

    /// Empty when the database has no such table.
    std::vector<FieldInfo> readFields() const;
    Numbering readNumbering() const;
    /// The greatest key in the database, or 0.
    int readGreatestNumber() const;
    std::set<int> readMarks() const;
    /// The stamp last given to the rows; nothing once a row has been added, changed or removed since,
    /// by this program or any other, since the database itself takes the stamp away then.
    std::optional<QString> readStamp() const;
    /// Fills `cells` with the rows from key `first` on, leaving the cells of a hole as they are.
    void readRecords(const std::vector<FieldInfo>& fields, int first, std::span<Value> cells) const;

    /// Makes the table anew, empty.
    void create(const std::vector<FieldInfo>& fields) const;
    void drop() const;
    /// Drops the rows and the holes after key `lastKey`.
    void truncate(int lastKey) const;
    /// Drops the rows of these keys, which become holes.
    void removeRows(std::span<const int> keys) const;
    void writeMarks(const std::set<int>& marks) const;
    /// Stamps the rows as they now are.
    void writeStamp(const QString& stamp) const;
    void copyTo(const QString& name) const;
    void renameTo(const QString& name) const;

    /// Adds or replaces records, one after another. Records one past the greatest stored number are
    /// added several to a statement and numbered by the database; only a record that it holds
    /// already is replaced.
    class Writer {
    public:
        Writer(const StoredTable& table, const std::vector<FieldInfo>& fields);
        void write(int number, std::span<const Value> cells);
        /// Adds the records still held back. Call it once, after the last write.
        void finish();

    private:
        /// A statement and the texts, dates and blanks that it was last given, which stay bound
        /// from one execution to the next: a column of equal texts is encoded once.
        struct Bound {
            Bound(Database& database, const QString& sql, std::size_t cells, int firstCell);
            Statement statement;
            std::vector<Value> kept;
            /// The parameter of the first cell, after the record number if there is one.
            int firstCell;
        };

        Bound& appendStatement(std::optional<Bound>& statement, int records);
        void bind(Bound& target, int record, std::span<const Value> cells) const;
        void addHeld();

        const StoredTable& table_;
        const std::vector<FieldInfo>& fields_;
        const int recordsPerStatement_;
        /// Read at the first write.
        std::optional<int> greatest_;
        /// The cells of the records that are yet to be added, after one another.
        std::vector<Value> held_;
        std::optional<Bound> appendOne_;
        std::optional<Bound> appendMany_;
        std::optional<Bound> replace_;
    };

private:
    void truncateHoles(int lastKey) const;
    bool hasStampTriggers() const;
    void dropStamp() const;
    void copyHolesTo(const QString& name) const;

    Database* database_;
    QString name_;
};

} // namespace nb::storage
