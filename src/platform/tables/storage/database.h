#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace nb::storage {

/// A connection to an SQLite file. Every failure is an `Error` in words that a user can act on.
class Database {
public:
    /// The message of an Error for a file or folder that cannot be written.
    static constexpr auto unwritableMessage = "The data folder cannot be written to.";

    explicit Database(QString path);
    ~Database();

    /// Runs statements that take no values and give no rows.
    void run(const QString& sql);
    bool isInTransaction() const;
    /// The rows that the last statement inserted, changed or deleted.
    qint64 changes() const;
    /// Ends the open transaction, if any, without its changes.
    void abandonTransaction() noexcept;

    /// Whether SQLite has found the file damaged.
    bool isDamaged() const { return isDamaged_; }
    /// Whether the last failure came from what the file holds, not from the disk or another program.
    bool failedOnContents() const;
    /// Whether closing folds the write-ahead log into the file.
    void setCheckpointOnClose(bool enabled);
    /// Has each commit tell how many pages the write-ahead log holds, in place of folding the log
    /// into the file at the commit once it is long. `committed` must not throw.
    void onCommit(std::function<void(int logPages)> committed);

    /// The file whose presence says that damage was seen in the database of that path.
    static QString damageMarkerPath(const QString& path);

private:
    friend class Statement;

    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void check(int result);
    static int tellCommit(void* database, sqlite3* connection, const char* name, int logPages);

    QString path_;
    std::unique_ptr<sqlite3, Closer> connection_;
    bool isDamaged_ = false;
    int lastFailure_ = 0;
    std::function<void(int logPages)> committed_;
};

/// A prepared statement. Parameters and columns both count from 0.
class Statement {
public:
    Statement(Database& database, const QString& sql);
    ~Statement();

    void bindNull(int parameter);
    void bind(int parameter, int number);
    void bind(int parameter, double number);
    void bind(int parameter, const QString& text);

    /// Moves to the next row; false when there is none, and the statement can then run again.
    bool next();
    /// Runs a statement that gives no rows.
    void run() { next(); }

    bool isNumber(int column) const;
    bool isText(int column) const;
    int integer(int column) const;
    double number(int column) const;
    QString text(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    void checkBinding(int result);

    Database& database_;
    /// The bound texts in UTF-8, one buffer a parameter, so that a row allocates nothing.
    std::vector<QByteArray> texts_;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

/// The name as an SQL identifier.
QString quoted(const QString& name);

} // namespace nb::storage
