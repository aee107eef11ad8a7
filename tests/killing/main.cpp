// numbrava-kill: kills the real program in the middle of its work, again and again, and checks after
// each restart that every action it stored is whole.

#include "killing/kill_cases.h"
#include "platform/core/error.h"
#include "platform/tables/storage/database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <iostream>
#include <random>

namespace nb::killing {
namespace {

// Counts actions, each of which may be several lines. They are queued before the kill so that the
// program still has work when it comes.
constexpr int linesAhead = 400;
// Limits each single wait on the driver, not a run as a whole.
constexpr int longestRunMs = 120'000;
// Limits the faults kept from one kill, as one broken store can yield a fault for each record.
constexpr int faultsTold = 5;

const QString startedMark = "started";

/// The driver, working one folder.
class DriverRun {
public:
    // Starts the driver at once, on the offscreen platform so that its windows need no display.
    // The root is both its folder argument and its working directory.
    DriverRun(const QString& driver, const KillCase& kind, const QString& root) {
        process_.setProgram(driver);
        QStringList arguments{"--folder", root};
        if (kind.isCompanion)
            arguments += "--companion";
        process_.setArguments(arguments);
        process_.setWorkingDirectory(root);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process_.setProcessEnvironment(environment);
        process_.start();
    }

    // The closing newline ends the last line, so that lines from the next call do not run on from
    // it. QProcess buffers what is written and passes it on during the waits, since no event loop
    // runs here.
    void send(const QStringList& lines) { process_.write((lines.join('\n') + '\n').toUtf8()); }

    /// Ends the input and waits for a normal end; what the run printed.
    QString finish() {
        // The end of input is what lets the driver finish; the channel closes once the lines still
        // buffered are written.
        process_.closeWriteChannel();
        process_.waitForFinished(longestRunMs);
        return QString::fromUtf8(process_.readAllStandardOutput() + process_.readAllStandardError());
    }

    bool waitForMark() {
        // Output is gathered across reads because the mark may arrive in pieces, such as "sta" and
        // then "rted". A timeout or an early end of the program gives false.
        while (!output_.contains(startedMark)) {
            if (!process_.waitForReadyRead(longestRunMs))
                return false;
            output_ += QString::fromUtf8(process_.readAllStandardOutput());
        }
        return true;
    }

    void kill() {
        // On Unix this is SIGKILL, which leaves the program no chance to flush or close its files.
        // The wait makes sure it is gone before the restart opens the same stores.
        process_.kill();
        process_.waitForFinished(longestRunMs);
    }

    bool endedWell() const {
        // The exit code has a meaning only after a normal exit, so the status is tested first.
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }

private:
    QProcess process_;
    QString output_;
};

/// Lines that a run printed which tell of a failure.
QStringList failures(const QString& printed) {
    QStringList failed;
    for (const QString& line : printed.split('\n')) {
        if (line.startsWith("! "))
            failed += line;
    }
    return failed;
}

/// The databases below the root folder that SQLite does not find whole, and those set aside.
QStringList unsoundFiles(const QString& root) {
    QStringList faults;
    QDirIterator files(root, {"*.db"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains("-damaged-"))
            faults += "a database was set aside: " + path;
        storage::Database database(path);
        // SQLite answers with the single row "ok" for a whole database and otherwise with rows
        // that describe the damage, of which the first is told.
        storage::Statement check(database, "PRAGMA integrity_check");
        if (!check.next() || check.text(0) != "ok")
            faults += path + ": " + check.text(0);
    }
    return faults;
}

// One tally is passed through all the cases run, so its kills and faults add up across them.
struct Tally {
    bool tells = false;
    int kills = 0;
    QStringList faults;
};

void killOften(const QString& driver, const KillCase& kind, int kills, std::mt19937& random, Tally& tally) {
    // One folder serves all kills of the case, so each run goes on from what the last kill left.
    // It is removed on return, so the faults must carry all that is to be known.
    const QTemporaryDir root;
    if (kind.prepare)
        kind.prepare(root.path());
    DriverRun setUp(driver, kind, root.path());
    setUp.send(kind.setUp);
    const QString printed = setUp.finish();
    if (!setUp.endedWell() || !failures(printed).isEmpty()) {
        tally.faults += kind.name + ": the setting up failed: " + printed.trimmed();
        return;
    }
    // Never goes back, though a killed run carries out only some of its actions: the second run
    // starts at 401. Names made from the number, such as E401, are therefore not used twice.
    int next = 1;
    for (int kill = 1; kill <= kills; ++kill) {
        DriverRun run(driver, kind, root.path());
        // The mark is printed after the opening's lines, so waiting for it keeps the kill from
        // falling into the opening.
        run.send(kind.opening + QStringList{QString("? \"%1\"").arg(startedMark)});
        for (int ahead = 0; ahead < linesAhead; ++ahead)
            run.send(kind.action(next++));
        if (!run.waitForMark()) {
            tally.faults += QString("%1, kill %2: the program did not start").arg(kind.name).arg(kill);
            run.kill();
            return;
        }
        // Both ends count, so the delay is 0 to 1500 ms. A case killed once opened draws no number
        // and leaves the sequence for later cases as it was.
        const int delay = kind.killsOnceOpened ? 0 : std::uniform_int_distribution(0, 1500)(random);
        QThread::msleep(delay);
        run.kill();
        ++tally.kills;

        // The program itself must come up on the killed stores and end normally before they are
        // checked, so no other process holds them during the checks.
        DriverRun restart(driver, kind, root.path());
        restart.send({"? \"up\""});
        const QString after = restart.finish();
        if (!restart.endedWell() || !after.contains("up")) {
            tally.faults +=
                QString("%1, kill %2: no restart: %3").arg(kind.name).arg(kill).arg(after.trimmed());
            return;
        }
        QStringList found;
        // An Error thrown while the stores are read becomes a fault of this kill instead of ending
        // the whole program.
        try {
            found = unsoundFiles(root.path()) + kind.check(root.path());
        } catch (const Error& error) {
            found += error.message();
        }
        if (tally.tells)
            std::cout << QString("%1, kill %2 after %3 ms: %4")
                             .arg(kind.name)
                             .arg(kill)
                             .arg(delay)
                             .arg(kind.progress(root.path()))
                             .toStdString()
                      << std::endl;
        for (const QString& fault : found.mid(0, faultsTold))
            tally.faults += QString("%1, kill %2: %3").arg(kind.name).arg(kill).arg(fault);
        // Ends the case at the first faults. The tally also holds those of earlier cases, so after
        // one of them has failed, a later case ends after one kill.
        if (!tally.faults.isEmpty())
            return;
    }
}

int runAsAsked() {
    const QCommandLineOption kills("kills", "Kill the program <n> times in each case.", "n", "3");
    const QCommandLineOption only("case", "Only the case <name>.", "name");
    const QCommandLineOption seed("seed", "Seed the moments of killing with <n>.", "n", "1");
    const QCommandLineOption driver("driver", "The test driver.", "path",
                                    QDir(QCoreApplication::applicationDirPath()).filePath("numbrava-drive"));
    const QCommandLineOption tells("tell", "Tell how far the work had gone at each kill.");
    QCommandLineParser options;
    options.addOptions({kills, only, seed, driver, tells});
    options.addHelpOption();
    options.process(*QCoreApplication::instance());

    // One generator serves all cases in turn, so the same seed repeats the delays only for the
    // same choice of cases and kills.
    std::mt19937 random(options.value(seed).toUInt());
    Tally tally;
    tally.tells = options.isSet(tells);
    for (const KillCase& kind : killCases()) {
        if (!options.isSet(only) || options.value(only) == kind.name)
            killOften(options.value(driver), kind, options.value(kills).toInt(), random, tally);
    }
    for (const QString& fault : tally.faults)
        std::cerr << "FAULT " << fault.toStdString() << '\n';
    std::cout << tally.kills << " kills: " << (tally.faults.isEmpty() ? "every action whole" : "faults")
              << std::endl;
    // A run without kills fails too, such as one with an unknown case name or --kills 0, so that
    // it cannot pass for a success.
    return tally.faults.isEmpty() && tally.kills > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace nb::killing

int main(int argc, char** argv) {
    // Must exist before runAsAsked, which takes the arguments and the driver's default folder from
    // it.
    const QCoreApplication application(argc, argv);
    return nb::killing::runAsAsked();
}
