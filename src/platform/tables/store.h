#pragma once

#include "platform/core/signal.h"
#include "platform/core/value.h"
#include "platform/tables/schema.h"
#include "platform/tables/setting.h"
#include "platform/tables/table.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace nb {

namespace storage {
class Database;
class LogCopier;
} // namespace storage

/// All tables of one folder, kept in one SQLite database.
///
/// Writes gather into an action, which `commit` makes lasting as a whole. When writing fails, the
/// whole action is taken back and an `Error` says so.
class Store {
public:
    /// Opens the folder's database, making both when they are missing. A database that breaks
    /// the store's own rules is mended from its data; one that is damaged, empty or beyond mending
    /// is set aside and a new one is begun.
    explicit Store(const QString& folder);
    /// Saves what is pending, if it can.
    ~Store();

    /// The database file of a folder, whether or not it exists.
    static QString databasePath(const QString& folder);
    /// Where a damaged database was put on opening, for telling the user; empty if none was.
    const QString& setAsidePath() const { return setAsidePath_; }
    /// What the store has to tell the user of how it found its file, such as where a damaged one was
    /// kept. Each is kept until it is dismissed, so that a start stopped before it told one tells it
    /// at the next.
    QStringList notices();
    void dismissNotice(const QString& message);

    // Declaring

    /// Makes tables and settings known by name. It costs next to nothing: a table is read, or
    /// made and filled with its shipped rows, at its first use.
    template <typename... Declarations>
    void declare(const Declarations&... declarations) {
        (declareOne(declarations), ...);
    }
    /// Declares a table by its name alone: `schema` is asked for the rest when the table is first
    /// reached, by name or by schema, or at once if the database holds it. Until then it costs no more
    /// than its name, and it counts as declared wherever a declared table does.
    void declareOnFirstUse(const QString& name, std::function<const Schema&()> schema);
    /// Reads those of these tables that the database holds, with their first records, so that their
    /// first use finds them read; declared later, they take their schema then. Called on the thread
    /// that opened the store, it reads them while another thread does something else.
    void readAhead(const QStringList& names);
    /// Declares a read-only table whose values are worked out when they are read.
    void declareComputed(const Schema& schema, int count,
                         std::function<Value(int number, int fieldIndex)> compute);
    /// Claims names for tables that the program makes while it runs, such as backups.
    void reserve(const QStringList& names);
    /// Whether the name is declared or reserved, so that a user's table must not take it.
    bool isOwn(const QString& name) const;

    // Finding

    /// The table of a schema, which is declared if it was not.
    Table& operator[](const Schema& schema);
    /// The table of that name; an error when there is none.
    Table& table(const QString& name);
    Table* find(const QString& name);
    bool exists(const QString& name) { return find(name) != nullptr; }
    QStringList tableNames() const;

    // Whole tables

    /// Makes an empty table, in place of any of that name but a declared one.
    Table& create(const QString& name, std::vector<FieldInfo> fields);
    /// Copies a table of this store or another, with its marks, in place of any of that name.
    /// A declared target keeps its own structure and takes the fields by name.
    Table& copy(Table& source, const QString& name);
    /// Moves a table to another name, in place of any of that name, without copying it.
    void rename(const QString& from, const QString& to);
    /// Removes a table if there is one. A declared table goes back to its shipped rows.
    void drop(const QString& name);

    // Settings

    /// The stored value, or the default when it is missing or out of range.
    template <typename T>
    T get(const Setting<T>& setting) {
        return Field<T>::fromValue(settingValue(setting));
    }
    template <typename T>
    void set(const Setting<T>& setting, const std::type_identity_t<T>& content) {
        setSettingValue(setting, Field<T>::toValue(content));
    }
    Value settingValue(const SettingInfo& setting);
    void setSettingValue(const SettingInfo& setting, Value value);
    /// The one-record table `CalcSaveParams` that holds the settings.
    Table& settings();

    // What scripts and formulas share

    /// The selected table, if any.
    Table* selected() const { return selected_ && selected_->exists() ? selected_ : nullptr; }
    void select(Table* table);
    /// The program-wide switch that keeps marked records out of every view.
    bool hidesMarked() const { return hidesMarked_; }
    void setHidesMarked(bool hide);

    // Actions

    /// Announces the changes and makes everything written since the last commit lasting. It is
    /// cheap when nothing was written. Inside `atomically` it only announces.
    void commit();
    /// Takes back everything written since the last commit.
    void rollBack();
    /// Runs `work`; if that throws, what it wrote is taken back. Calls may be nested.
    void atomically(const std::function<void()>& work);
    /// Sends `changed` for each table that has changed since it was last sent.
    void announceChanges();
    /// Whether there is anything to commit or to announce.
    bool hasPendingChanges() const { return hasWrites_ || hasNews_; }

private:
    friend class Table;

    struct NameOrder {
        bool operator()(const QString& left, const QString& right) const {
            return left.compare(right, Qt::CaseInsensitive) < 0;
        }
    };

    void declareOne(const Schema& schema);
    void declareOne(const SettingInfo& setting);
    /// Declares the table of that name now if it was left for its first use.
    void declareIfLeft(const QString& name);
    int settingIndex(const SettingInfo& setting);
    Table& slotFor(const QString& name);
    void readCatalogue();
    bool isBestMovedInDatabase(const Table& source, const Table& target) const;
    void copyRecords(Table& source, Table& target);

    /// Runs statements in the action's transaction, after handing it what is pending.
    void write(const std::function<void()>& statements);
    void saveAction();
    void reloadTables();

    QString setAsidePath_;
    std::unique_ptr<storage::Database> database_;
    /// Goes before the database, whose closing then folds in what is left of the log.
    std::unique_ptr<storage::LogCopier> logCopier_;
    std::map<QString, std::unique_ptr<Table>, NameOrder> tables_;
    /// The tables declared for their first use that have not been reached yet.
    std::map<QString, std::function<const Schema&()>, NameOrder> leftForFirstUse_;
    QStringList reservedNames_;
    Table* settings_ = nullptr;
    Table* selected_ = nullptr;
    bool hidesMarked_ = false;

    bool hasWrites_ = false;
    bool hasNews_ = false;
    int atomicDepth_ = 0;
    int rollBacks_ = 0;
    std::uint64_t lastStructureId_ = 0;
};

} // namespace nb
