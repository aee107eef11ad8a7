#include "platform/core/error.h"
#include "ratio.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <vector>

#include <xcb/xcb.h>

namespace nb::bench {
namespace {

constexpr int runs = 21;
constexpr int patienceMilliseconds = 20'000;
constexpr int settlingMilliseconds = 500;
constexpr int idleMilliseconds = 5000;

/// An X server of the benchmark's own, which tells when a window is mapped.
class Screen {
public:
    Screen() {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24"});
        if (!server_.waitForReadyRead(patienceMilliseconds))
            throw Error("Xvfb did not start.");
        display_ = ":" + server_.readLine().trimmed();
        connection_ = xcb_connect(display_.constData(), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
    }

    ~Screen() {
        xcb_disconnect(connection_);
        server_.terminate();
        server_.waitForFinished();
    }

    QString display() const { return display_; }

    void waitForWindow() {
        for (const QDeadlineTimer deadline(patienceMilliseconds); !deadline.hasExpired();) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(connection_),
                                                                              free);
            if (!event)
                QThread::usleep(100);
            else if (event->response_type == XCB_MAP_NOTIFY)
                return;
        }
        throw Error("No window appeared.");
    }

private:
    QProcess server_;
    QByteArray display_;
    xcb_connection_t* connection_ = nullptr;
};

/// A program of this build, started on a home folder and left until it has come to rest.
class Started {
public:
    Started(Screen& screen, const QString& name, const QTemporaryDir& home) {
        QProcessEnvironment environment;
        environment.insert("DISPLAY", screen.display());
        environment.insert("LANG", "C.UTF-8");
        environment.insert("HOME", home.path());
        environment.insert("XDG_RUNTIME_DIR", home.path());
        process_.setProcessEnvironment(environment);

        // A program of this build, or another by its command name.
        const QString own = QCoreApplication::applicationDirPath() + "/" + name;
        QElapsedTimer watch;
        watch.start();
        process_.start(QFile::exists(own) ? own : QStandardPaths::findExecutable(name), {});
        screen.waitForWindow();
        seconds_ = static_cast<double>(watch.nsecsElapsed()) / 1e9;
        QThread::msleep(settlingMilliseconds);
    }

    ~Started() {
        process_.terminate();
        process_.waitForFinished();
    }

    double seconds() const { return seconds_; }
    double residentKilobytes() const { return status("VmRSS"); }
    double wakeUps() const { return status("voluntary_ctxt_switches"); }

private:
    double status(const QString& field) const {
        QFile file(QString("/proc/%1/status").arg(process_.processId()));
        file.open(QIODevice::ReadOnly);
        return QRegularExpression("\n" + field + R"(:\s*(\d+))")
            .match(QString(file.readAll()))
            .captured(1)
            .toDouble();
    }

    QProcess process_;
    double seconds_ = 0;
};

/// What several starts took: the middle time, and the least memory. The shortest time would stand on
/// one lucky start, of either program, and a start's time varies far more than its memory.
class Cost {
public:
    void note(const Started& program) {
        seconds_.push_back(program.seconds());
        kilobytes_ = std::min(kilobytes_, program.residentKilobytes());
    }

    double seconds() {
        std::ranges::nth_element(seconds_, seconds_.begin() + std::ssize(seconds_) / 2);
        return seconds_[seconds_.size() / 2];
    }
    double kilobytes() const { return kilobytes_; }

private:
    std::vector<double> seconds_;
    double kilobytes_ = std::numeric_limits<double>::max();
};

} // namespace

RATIO_BENCHMARK(Start) {
    Screen screen;
    Cost bare;
    Cost first;
    Cost later;
    for (int run = 0; run < runs; ++run) {
        const QTemporaryDir home;
        bare.note(Started(screen, "bare_window", home));
        first.note(Started(screen, "numbrava", home));
        later.note(Started(screen, "numbrava", home));
    }
    reportRatio("start to the first window, against a bare window of 100 keys", 1.3, later.seconds(),
                bare.seconds());
    reportRatio("the same for the very first start", 2, first.seconds(), bare.seconds());
    reportRatio("resident memory, against that window", 1.35, later.kilobytes(), bare.kilobytes());
}

/// Other calculators, where `NUMBRAVA_PEERS` names their commands: each start and its memory against
/// this program's, in turns within one run. Those not installed are left out.
RATIO_BENCHMARK(Peers) {
    QStringList peers = qEnvironmentVariable("NUMBRAVA_PEERS").split(' ', Qt::SkipEmptyParts);
    peers.removeIf([](const QString& peer) { return QStandardPaths::findExecutable(peer).isEmpty(); });
    if (peers.isEmpty())
        return;
    Screen screen;
    Cost own;
    std::vector<Cost> others(peers.size());
    for (int run = 0; run < runs; ++run) {
        const QTemporaryDir home;
        Started(screen, "numbrava", home); // the first start, which makes the tables
        own.note(Started(screen, "numbrava", home));
        for (int peer = 0; peer < std::ssize(peers); ++peer)
            others[peer].note(Started(screen, peers[peer], home));
    }
    for (int peer = 0; peer < std::ssize(peers); ++peer) {
        const std::string name = peers[peer].toStdString();
        reportRatio("start to the first window, against " + name, 1, own.seconds(), others[peer].seconds());
        reportRatio("resident memory, against " + name, 1, own.kilobytes(), others[peer].kilobytes());
    }
}

RATIO_BENCHMARK(Idle) {
    Screen screen;
    const QTemporaryDir home;
    const Started program(screen, "numbrava", home);
    const double before = program.wakeUps();
    QThread::msleep(idleMilliseconds);
    reportRatio("wake-ups while idle, against seconds", 0, program.wakeUps() - before,
                idleMilliseconds / 1000.0);
}

} // namespace nb::bench
