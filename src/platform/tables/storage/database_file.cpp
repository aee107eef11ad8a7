#include "platform/tables/storage/database_file.h"

#include "platform/core/error.h"
#include "platform/tables/storage/stored_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nb::storage {

namespace {

/// A larger file would slow the start, so it is checked through only after damage has shown.
constexpr qint64 largestFileAlwaysChecked = qint64{4} * 1024 * 1024;

bool isSound(Database& database, const QString& path) {
    const bool checkThrough =
        QFileInfo(path).size() <= largestFileAlwaysChecked || QFile::exists(Database::damageMarkerPath(path));
    try {
        Statement check(database,
                        checkThrough ? "PRAGMA quick_check(1)" : "SELECT 'ok', count(*) FROM sqlite_schema");
        return check.next() && check.text(0) == "ok";
    } catch (const Error&) {
        if (database.isDamaged())
            return false;
        throw;
    }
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

    OpenedDatabase opened{std::make_unique<Database>(path), {}};
    opened.database->setCheckpointOnClose(false);
    if (!isSound(*opened.database, path)) {
        opened.database.reset();
        opened.setAsidePath = setAside(path);
        opened.database = std::make_unique<Database>(path);
    }
    opened.database->setCheckpointOnClose(true);
    QFile::remove(Database::damageMarkerPath(path));

    // With a write-ahead log, NORMAL keeps the file whole through any crash without making each
    // key press wait for the disk.
    opened.database->run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                         "PRAGMA secure_delete = OFF; PRAGMA legacy_alter_table = ON");
    prepareCatalogue(*opened.database);
    return opened;
}

} // namespace nb::storage
