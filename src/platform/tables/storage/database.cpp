/*
 * Wraps SQLite's C calls so that failures surface as thrown errors, not as codes that callers must
 * look at. Statements work on the connection that a database object owns and hand their result
 * codes to its check, which remembers the failure, notes damage beside the file and throws. The
 * object that runs statements must therefore outlive them.
 */
#include "platform/tables/storage/database.h"

#include "platform/core/error.h"

#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace nb::storage {

namespace {

constexpr int busyTimeoutMs = 2000;

QString messageFor(int result) {
    switch (result) {
    case SQLITE_FULL: return "The disk is full, so the change could not be saved.";
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return Database::unwritableMessage;
    case SQLITE_IOERR: return "The disk could not be read or written. It may be full.";
    case SQLITE_BUSY: return "Another program is using the data file.";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "The data file is damaged. It will be set aside at the next start, together with "
               "every change made until then.";
    default: return "The data file could not be used.";
    }
}

} // namespace

// SQLite refuses to close a connection that still has unfinalized statements, so they must go
// first.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(QString path) : path_(std::move(path)) {
    // NOMUTEX leaves out the connection's own lock, so two threads must not use one connection at
    // once.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path_), &connection, flags, nullptr);
    // Owned before the check, because SQLite usually hands out a connection even when opening
    // fails: the throw then still closes it.
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, busyTimeoutMs);
}

Database::~Database() = default;

void Database::run(const QString& sql) {
    check(sqlite3_exec(connection_.get(), sql.toUtf8(), nullptr, nullptr, nullptr));
}

bool Database::isInTransaction() const {
    // Asks SQLite and not a flag of our own, since some failures, such as a full disk, can roll
    // back by themselves.
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

qint64 Database::changes() const {
    return sqlite3_changes64(connection_.get());
}

void Database::abandonTransaction() noexcept {
    if (isInTransaction())
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::setCheckpointOnClose(bool enabled) {
    // The option is worded as a refusal, so enabling passes 0.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

void Database::onCommit(std::function<void(int logPages)> committed) {
    committed_ = std::move(committed);
    // A hook of its own takes the place of SQLite's, which would fold the log in at the commit.
    sqlite3_wal_hook(connection_.get(), committed_ ? &Database::tellCommit : nullptr, this);
}

int Database::tellCommit(void* database, sqlite3* /*connection*/, const char* /*name*/, int logPages) {
    static_cast<Database*>(database)->committed_(logPages);
    return SQLITE_OK;
}

bool Database::failedOnContents() const {
    // The low byte is the primary code: 2067, a broken UNIQUE rule, gives 19, SQLITE_CONSTRAINT.
    switch (lastFailure_ & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH: return true;
    default: return false;
    }
}

QString Database::damageMarkerPath(const QString& path) {
    return path + "-check";
}

void Database::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    lastFailure_ = result;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        isDamaged_ = true;
        // Opening creates the file, and its presence alone is the message. A failure here is
        // ignored, so the error below is still thrown.
        QFile(damageMarkerPath(path_)).open(QIODevice::WriteOnly);
    }
    // The text describes the connection's latest failure, so check must follow the failed call
    // directly.
    throw Error(messageFor(result), path_ + ": " + QString::fromUtf8(sqlite3_errmsg(connection_.get())));
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement::Statement(Database& database, const QString& sql) : database_(database) {
    sqlite3_stmt* statement = nullptr;
    database.check(sqlite3_prepare_v2(database.connection_.get(), sql.toUtf8(), -1, &statement, nullptr));
    statement_.reset(statement);
    texts_.resize(sqlite3_bind_parameter_count(statement));
}

Statement::~Statement() = default;

inline void Statement::checkBinding(int result) {
    // Binding fails only on a misuse or a lack of memory; a row of values should not pay for the full check.
    if (result != SQLITE_OK) [[unlikely]]
        database_.check(result);
}

void Statement::bindNull(int parameter) {
    // SQLite numbers parameters from 1. Binding is refused while a statement stands on a row, so
    // run it until next() gives false first.
    checkBinding(sqlite3_bind_null(statement_.get(), parameter + 1));
}

void Statement::bind(int parameter, int number) {
    checkBinding(sqlite3_bind_int(statement_.get(), parameter + 1, number));
}

void Statement::bind(int parameter, double number) {
    checkBinding(sqlite3_bind_double(statement_.get(), parameter + 1, number));
}

void Statement::bind(int parameter, const QString& text) {
    QByteArray& buffer = texts_[parameter];
    if (const qsizetype needed = encoder_.requiredSpace(text.size()); buffer.size() < needed)
        buffer.resize(needed);
    char* start = buffer.data();
    const char* end = encoder_.appendToBuffer(start, text);
    // SQLITE_STATIC makes SQLite read the buffer in place, so it must stay unchanged until the
    // parameter is bound again. The buffer may be longer than the text: "é" passes a length of 2.
    checkBinding(
        sqlite3_bind_text64(statement_.get(), parameter + 1, start, end - start, SQLITE_STATIC, SQLITE_UTF8));
}

bool Statement::next() {
    if (sqlite3_step(statement_.get()) == SQLITE_ROW)
        return true;
    // Resetting reports the failure of the last step, if it was one.
    database_.check(sqlite3_reset(statement_.get()));
    return false;
}

bool Statement::isNumber(int column) const {
    const int type = sqlite3_column_type(statement_.get(), column);
    // Tells how the value is stored: the text '12' is no number.
    return type == SQLITE_FLOAT || type == SQLITE_INTEGER;
}

bool Statement::isText(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_TEXT;
}

int Statement::integer(int column) const {
    return sqlite3_column_int(statement_.get(), column);
}

double Statement::number(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

QString Statement::text(int column) const {
    // Fetched before the size, since this call may convert the value to UTF-8, whose bytes are
    // then counted. NULL and empty text both give a null QString.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return size == 0 ? QString() : QString::fromUtf8(bytes, size);
}

QString quoted(const QString& name) {
    // Doubling keeps an inner quote from ending the name: a"b becomes "a""b".
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

} // namespace nb::storage
