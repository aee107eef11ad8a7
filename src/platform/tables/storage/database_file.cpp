#include "platform/tables/storage/database_file.h"

#include "platform/core/error.h"
#include "platform/tables/storage/mending.h"
#include "platform/tables/storage/stored_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nb::storage {

namespace {

/// A larger file would slow the start, so it is checked through only after damage has shown.
constexpr qint64 largestFileAlwaysChecked = qint64{4} * 1024 * 1024;

/// Whether the file holds nothing at all. The program never leaves one so, so it has lost its data.
bool isEmptied(const QString& path) {
    const QFileInfo log(path + "-wal");
    return QFileInfo(path).size() == 0 && (!log.exists() || log.size() == 0);
}

bool isSound(Database& database, bool checksThrough) {
    Statement check(database,
                    checksThrough ? "PRAGMA quick_check(1)" : "SELECT 'ok', count(*) FROM sqlite_schema");
    return check.next() && check.text(0) == "ok";
}

void prepare(Database& database) {
    // With a write-ahead log, NORMAL keeps the file whole through any crash without making each
    // key press wait for the disk.
    database.run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "PRAGMA secure_delete = OFF; PRAGMA legacy_alter_table = ON");
    prepareCatalogue(database);
}

/// Whether the file can be used as it is or as mended; false when it must be set aside.
bool isUsable(Database& database, const QString& path) {
    if (isEmptied(path))
        return false;
    const bool checksThrough =
        QFileInfo(path).size() <= largestFileAlwaysChecked || QFile::exists(Database::damageMarkerPath(path));
    try {
        if (!isSound(database, checksThrough))
            return false;
        prepare(database);
        mendTables(database);
        return true;
    } catch (const Error&) {
        if (database.failedOnContents())
            return false;
        throw;
    }
}

/// Makes a new database, which takes its name only once it is whole: an empty file is never ours.
void makeDatabase(const QString& path) {
    const QString draft = path + "-new";
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(draft + suffix);
    {
        Database database(draft);
        prepare(database);
    }
    if (QFile::rename(draft, path))
        return;
    // Another start of the program may have made one at the same moment.
    QFile::remove(draft);
    if (!QFile::exists(path))
        throw Error("The data folder cannot be written to.", path);
}

QString setAside(const QString& path) {
    const QFileInfo file(path);
    const auto nameFor = [&](int attempt) {
        return file.dir().filePath(file.completeBaseName() + "-damaged-" + QString::number(attempt) + '.' +
                                   file.suffix());
    };
    int attempt = 1;
    while (QFile::exists(nameFor(attempt)))
        ++attempt;
    QString newPath = nameFor(attempt);

    // The log holds the latest actions, and goes first so that it never meets a new database.
    for (const char* suffix : {"-wal", ""}) {
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, newPath + suffix))
            throw Error("The data file is damaged and could not be set aside.", path);
    }
    QFile::remove(path + "-shm");
    return newPath;
}

} // namespace

OpenedDatabase openDatabaseFile(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw Error("The data folder could not be created.", folder);
    if (!QFile::exists(path))
        makeDatabase(path);

    OpenedDatabase opened{std::make_unique<Database>(path), {}};
    // Until the file is known to be usable, closing must leave it as it was found.
    opened.database->setCheckpointOnClose(false);
    if (!isUsable(*opened.database, path)) {
        opened.database.reset();
        opened.setAsidePath = setAside(path);
        makeDatabase(path);
        opened.database = std::make_unique<Database>(path);
        prepare(*opened.database);
    }
    opened.database->setCheckpointOnClose(true);
    QFile::remove(Database::damageMarkerPath(path));
    return opened;
}

} // namespace nb::storage
