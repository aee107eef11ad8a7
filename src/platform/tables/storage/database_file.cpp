#include "platform/tables/storage/database_file.h"

#include "platform/core/error.h"
#include "platform/tables/storage/mending.h"
#include "platform/tables/storage/notices.h"
#include "platform/tables/storage/salvage.h"
#include "platform/tables/storage/stored_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>

namespace nb::storage {

namespace {

/// A larger file would slow the start, so it is checked through only after damage has shown.
constexpr qint64 largestFileAlwaysChecked = qint64{4} * 1024 * 1024;

/// Marks the program's databases, so that another program's file in their place is told apart.
constexpr int applicationId = 0x4e627276;

/// What an opened file is to the store.
enum class Verdict { Usable, Damaged, Emptied, Foreign };

/// Whether the file holds nothing at all. The program never leaves one so, so it has lost its data.
bool isEmptied(const QString& path) {
    const QFileInfo log(path + "-wal");
    return QFileInfo(path).size() == 0 && (!log.exists() || log.size() == 0);
}

bool isSound(Database& database, bool checksThrough) {
    // Only the file: a check of every database would open the temporary one too, and its cache.
    Statement check(database, checksThrough ? "PRAGMA main.quick_check(1)"
                                            : "SELECT 'ok', count(*) FROM sqlite_schema");
    return check.next() && check.text(0) == "ok";
}

int markOf(Database& database) {
    Statement select(database, "PRAGMA application_id");
    return select.next() ? select.integer(0) : 0;
}

/// Marked as the program's, or unmarked as earlier versions left their files: these always hold the
/// list of delete marks. A file without tables is nobody's, and may be taken.
bool isOurs(Database& database) {
    if (const int mark = markOf(database); mark != 0)
        return mark == applicationId;
    Statement select(database,
                     "SELECT count(*), count(CASE WHEN name = '#marks' THEN 1 END) FROM sqlite_schema");
    return select.next() && (select.integer(0) == 0 || select.integer(1) > 0);
}

void prepare(Database& database) {
    // With a write-ahead log, NORMAL keeps the file whole through any crash without making each
    // key press wait for the disk.
    database.run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "PRAGMA secure_delete = OFF; PRAGMA legacy_alter_table = ON");
    if (markOf(database) != applicationId)
        database.run(QString("PRAGMA application_id = %1").arg(applicationId));
    prepareCatalogue(database);
}

/// What the file is; a usable one is left prepared and mended.
Verdict verdictOf(Database& database, const QString& path) {
    if (isEmptied(path))
        return Verdict::Emptied;
    const bool checksThrough =
        QFileInfo(path).size() <= largestFileAlwaysChecked || QFile::exists(Database::damageMarkerPath(path));
    try {
        if (!isSound(database, checksThrough))
            return Verdict::Damaged;
        if (!isOurs(database))
            return Verdict::Foreign;
        prepare(database);
        mendTables(database);
        return Verdict::Usable;
    } catch (const Error&) {
        if (database.failedOnContents())
            return Verdict::Damaged;
        throw;
    }
}

QString draftOf(const QString& path) {
    return path + "-new";
}

/// Beside the database while a damaged file is being replaced: where it goes, and what to tell. A start
/// stopped in between finds it and tells what was done.
QString replacingMarkerOf(const QString& path) {
    return path + "-aside";
}

void removeDraft(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-check"})
        QFile::remove(draftOf(path) + suffix);
}

Error unwritableFolder(const QString& path, const QString& detail) {
    return Error(QString("The data folder %1 cannot be written to. Allow writing to it, or free some space "
                         "on its disk, and start the program again.")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
                 detail);
}

/// Moves the draft to the database's name, which it takes only once it is whole: an empty file is
/// never ours.
void takeName(const QString& path) {
    if (QFile::rename(draftOf(path), path))
        return;
    // Another start of the program may have made one at the same moment.
    removeDraft(path);
    if (!QFile::exists(path))
        throw unwritableFolder(path, path);
}

void makeDatabase(const QString& path) {
    removeDraft(path);
    {
        Database database(draftOf(path));
        prepare(database);
    }
    takeName(path);
}

QString asideNameOf(const QString& path) {
    const QFileInfo file(path);
    const auto nameFor = [&](int attempt) {
        return file.dir().filePath(file.completeBaseName() + "-damaged-" + QString::number(attempt) + '.' +
                                   file.suffix());
    };
    int attempt = 1;
    while (QFileInfo::exists(nameFor(attempt)) || QFileInfo::exists(nameFor(attempt) + "-wal"))
        ++attempt;
    return nameFor(attempt);
}

void setAside(const QString& path, const QString& newPath) {
    // The log holds the latest actions, and goes first so that it never meets a new database.
    for (const char* suffix : {"-wal", ""}) {
        if (QFileInfo::exists(path + suffix) && !QDir().rename(path + suffix, newPath + suffix))
            throw Error("The data file is damaged and could not be set aside.", path);
    }
    QFile::remove(path + "-shm");
}

/// The rows that read, from a copy, so that the damaged file stays as it was found.
Salvage salvageFrom(const QString& path, Database& into) {
    const QTemporaryDir scratch(QFileInfo(path).absolutePath() + "/salvage-XXXXXX");
    const QString copy = scratch.filePath("damaged.db");
    if (!scratch.isValid() || !QFile::copy(path, copy))
        return {};
    QFile::copy(path + "-wal", copy + "-wal");
    return salvageRows(copy, into);
}

QString noticeOf(Verdict verdict, const QString& aside, const Salvage& salvage, bool isFolder) {
    const QString kept = QDir::toNativeSeparators(aside);
    if (isFolder)
        return "A folder stood where the data file belongs, so the data begins anew. The folder has been "
               "moved to " +
               kept;
    if (verdict == Verdict::Foreign)
        return "The data file was not made by this program, so the data begins anew. The file has been "
               "kept as " +
               kept;
    if (salvage.rows == 0)
        return "The stored data could not be read, so it begins anew. The damaged file has been kept as " +
               kept;
    const QLocale english(QLocale::English);
    const QString lost = salvage.incomplete.isEmpty()
                             ? QString(", every row that it held")
                             : "; some rows of " + salvage.incomplete.join(", ") + " could not be read";
    const auto counted = [&english](qint64 count, const char* one, const char* many) {
        return english.toString(count) + ' ' + (count == 1 ? one : many);
    };
    return QString("The stored data was damaged. What could still be read has been kept: %1 of %2%3. The "
                   "damaged file has been kept as %4")
        .arg(counted(salvage.rows, "row", "rows"), counted(salvage.tables, "table", "tables"), lost, kept);
}

/// The new database as a draft, with what could be read of the old one, and the notice that tells of
/// it kept in it.
QString makeReplacement(const QString& path, Verdict verdict, const QString& aside, bool isFolder) {
    removeDraft(path);
    Salvage salvage;
    if (verdict == Verdict::Damaged) {
        Database draft(draftOf(path));
        salvage = salvageFrom(path, draft);
        try {
            prepare(draft);
            mendTables(draft);
        } catch (const Error&) {
            salvage = {};
        }
    }
    // The damage that reading met was the old file's, not the draft's.
    QFile::remove(Database::damageMarkerPath(draftOf(path)));
    if (salvage.tables == 0)
        removeDraft(path);
    Database draft(draftOf(path));
    prepare(draft);
    const QString notice = noticeOf(verdict, aside, salvage, isFolder);
    keepNotice(draft, notice);
    return notice;
}

/// Sets the file aside and puts a new database in its place. Beside it, a marker says where the old
/// file goes and what to tell, until the new database holds the notice.
QString replace(const QString& path, Verdict verdict) {
    const QString aside = asideNameOf(path);
    const QString notice = makeReplacement(path, verdict, aside, QFileInfo(path).isDir());
    QSaveFile marker(replacingMarkerOf(path));
    if (!marker.open(QIODevice::WriteOnly) || marker.write((aside + '\n' + notice).toUtf8()) < 0 ||
        !marker.commit())
        throw unwritableFolder(path, marker.errorString());
    setAside(path, aside);
    takeName(path);
    return aside;
}

/// What a start stopped while it replaced the database left undone: the new database takes its name,
/// and the copies that rows were read from go.
void finishReplacing(const QString& path) {
    QDir folder = QFileInfo(path).absoluteDir();
    // Compared as text: a name filter would be compiled into a pattern, and loading the pattern
    // library for it alone costs every start half a megabyte.
    for (const QString& scratch : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (scratch.startsWith("salvage-", Qt::CaseInsensitive))
            QDir(folder.filePath(scratch)).removeRecursively();
    }
    if (!QFile::exists(replacingMarkerOf(path)))
        return;
    if (!QFileInfo::exists(path) && QFileInfo::exists(draftOf(path)))
        takeName(path);
}

void keepReplacingNotice(Database& database, const QString& path) {
    QFile marker(replacingMarkerOf(path));
    if (!marker.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(marker.readAll());
    const QString aside = text.section('\n', 0, 0);
    if (QFileInfo::exists(aside) || QFileInfo::exists(aside + "-wal"))
        keepNotice(database, text.section('\n', 1));
    marker.close();
    marker.remove();
}

} // namespace

OpenedDatabase openDatabaseFile(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw Error("The data folder could not be created.", folder);
    try {
        finishReplacing(path);
        OpenedDatabase opened;
        if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
            opened.setAsidePath = replace(path, Verdict::Foreign);
        else if (!QFileInfo::exists(path))
            makeDatabase(path);

        opened.database = std::make_unique<Database>(path);
        // Until the file is known to be usable, closing must leave it as it was found.
        opened.database->setCheckpointOnClose(false);
        if (const Verdict verdict = verdictOf(*opened.database, path); verdict != Verdict::Usable) {
            opened.database.reset();
            opened.setAsidePath = replace(path, verdict);
            opened.database = std::make_unique<Database>(path);
            prepare(*opened.database);
        }
        opened.database->setCheckpointOnClose(true);
        keepReplacingNotice(*opened.database, path);
        QFile::remove(Database::damageMarkerPath(path));
        return opened;
    } catch (const Error& error) {
        if (error.message() == Database::unwritableMessage)
            throw unwritableFolder(path, error.detail());
        throw;
    }
}

} // namespace nb::storage
