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
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include <sqlite3.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace nb::bench {
namespace {

/// Rounds of starts in turns. Single rounds' ratios spread widely (each program has a tail of slow
/// starts), so that the middle of 21 still moved by some 0.03 from one run to the next.
constexpr int runs = 42;
constexpr int patienceMilliseconds = 20'000;
constexpr int settlingMilliseconds = 500;
constexpr int idleMilliseconds = 5000;

/// The moments of a start, in seconds from the process's start: its first window mapped, that window's
/// first paint, and the first answer to a ping sent after the paint, when the program is ready for input.
struct Moments {
    double mapped = 0;
    double painted = 0;
    double answered = 0;
};

/// An X server of the benchmark's own, which tells when a window is mapped, first drawn on, and when
/// its program answers a ping.
class Screen {
public:
    Screen() {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24"});
        if (!server_.waitForReadyRead(patienceMilliseconds))
            throw Error("Xvfb did not start.");
        display_ = ":" + server_.readLine().trimmed();
        connection_ = xcb_connect(display_.constData(), nullptr);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // A program answers a ping to the root window for those who hear of the root's own structure.
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                            nullptr));
        damageNotify_ = xcb_get_extension_data(connection_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
        protocols_ = atom("WM_PROTOCOLS");
        ping_ = atom("_NET_WM_PING");
        xcb_flush(connection_);
    }

    ~Screen() {
        xcb_disconnect(connection_);
        server_.terminate();
        server_.waitForFinished();
    }

    QString display() const { return display_; }

    /// Follows a start from its clock: each new top-level window is watched for drawing from its
    /// creation, since a program may draw as soon as it is mapped.
    Moments follow(const QElapsedTimer& clock) {
        Moments moments;
        xcb_window_t shown = XCB_NONE;
        const auto now = [&] { return static_cast<double>(clock.nsecsElapsed()) / 1e9; };
        for (const QDeadlineTimer deadline(patienceMilliseconds); !deadline.hasExpired();) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(xcb_poll_for_event(connection_),
                                                                              free);
            if (!event) {
                QThread::usleep(50);
                continue;
            }
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
                shown = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
                moments.mapped = now();
            } else if (type == damageNotify_ && shown != XCB_NONE && moments.painted == 0 &&
                       reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable == shown) {
                moments.painted = now();
                sendPing(shown);
            } else if (type == XCB_CLIENT_MESSAGE && moments.painted != 0) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event.get());
                if (message->type == protocols_ && message->data.data32[0] == ping_) {
                    moments.answered = now();
                    return moments;
                }
            }
        }
        throw Error("No window appeared, or it was not drawn, or its program did not answer.");
    }

private:
    xcb_atom_t atom(const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name),
                                  nullptr),
            free);
        return reply ? reply->atom : XCB_NONE;
    }

    /// A ping as a window manager sends it: the program answers it to the root window once its event
    /// loop has it.
    void sendPing(xcb_window_t window) {
        xcb_client_message_event_t ping{};
        ping.response_type = XCB_CLIENT_MESSAGE;
        ping.format = 32;
        ping.window = window;
        ping.type = protocols_;
        ping.data.data32[0] = ping_;
        ping.data.data32[1] = XCB_CURRENT_TIME;
        ping.data.data32[2] = window;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
        xcb_flush(connection_);
    }

    QProcess server_;
    QByteArray display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    int damageNotify_ = 0;
    xcb_atom_t protocols_ = XCB_NONE;
    xcb_atom_t ping_ = XCB_NONE;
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
        QElapsedTimer clock;
        clock.start();
        process_.start(QFile::exists(own) ? own : QStandardPaths::findExecutable(name), {});
        moments_ = screen.follow(clock);
        QThread::msleep(settlingMilliseconds);
    }

    ~Started() {
        process_.terminate();
        process_.waitForFinished();
    }

    const Moments& moments() const { return moments_; }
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
    Moments moments_;
};

/// What one start of a program came to.
struct Start {
    Moments moments;
    double kilobytes = 0;
};

/// Starts a program, lets it come to rest and ends it again.
Start startOnce(Screen& screen, const QString& name, const QTemporaryDir& home) {
    const Started program(screen, name, home);
    return {program.moments(), program.residentKilobytes()};
}

/// The middle of a list; the ratio of one lucky start of either program says little.
double middle(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

/// Starts of a program against starts of a reference, taken in turns: each round's ratio meets the
/// machine in one state on both sides, and the middle of the rounds' ratios is reported.
class Rounds {
public:
    void note(const Start& program, const Start& reference) {
        const Moments& measured = program.moments;
        const Moments& base = reference.moments;
        mapped_.push_back(measured.mapped / base.mapped);
        painted_.push_back(measured.painted / base.painted);
        answered_.push_back(measured.answered / base.answered);
        seconds_.push_back(measured.answered);
        referenceSeconds_.push_back(base.answered);
        kilobytes_ = std::min(kilobytes_, program.kilobytes);
        referenceKilobytes_ = std::min(referenceKilobytes_, reference.kilobytes);
    }

    /// The three ratios, with `what` and `against` in their lines.
    void report(const std::string& what, const std::string& against, double mapBar, double paintBar,
                double answerBar) const {
        const auto line = [&](const std::string& moment, double bar, const std::vector<double>& ratios) {
            reportRatio(what + " to the " + moment + ", against " + against, bar, middle(ratios), 1);
        };
        line("first window", mapBar, mapped_);
        line("first paint", paintBar, painted_);
        line("first answer after it", answerBar, answered_);
        std::printf("     (middle times to the first answer: %.4g s against %.4g s)\n", middle(seconds_),
                    middle(referenceSeconds_));
    }
    void reportMemory(const std::string& against, double bar) const {
        reportRatio("resident memory, against " + against, bar, kilobytes_, referenceKilobytes_);
    }

private:
    std::vector<double> mapped_, painted_, answered_, seconds_, referenceSeconds_;
    double kilobytes_ = std::numeric_limits<double>::max();
    double referenceKilobytes_ = std::numeric_limits<double>::max();
};

} // namespace

RATIO_BENCHMARK(Start) {
    Screen screen;
    Rounds later;
    Rounds first;
    {
        // Both programs' files are read once before the rounds, so that every start is warm.
        const QTemporaryDir home;
        startOnce(screen, "bare_window", home);
        startOnce(screen, "numbrava", home);
    }
    for (int run = 0; run < runs; ++run) {
        const QTemporaryDir home;
        const Start bare = startOnce(screen, "bare_window", home);
        first.note(startOnce(screen, "numbrava", home), bare);
        later.note(startOnce(screen, "numbrava", home), bare);
    }
    const std::string bare = "a bare window of 100 keys";
    later.report("start", bare, 1.3, 1.25, 1.3);
    first.report("the very first start", bare, 2, 2, 2);
    later.reportMemory("that window", 1.35);
}

/// Fills the memory of a home that the program has started on once to that many cells, each
/// holding a value, as a script would leave them.
void fillMemory(const QTemporaryDir& home, int cells) {
    const QByteArray path = (home.path() + "/.local/share/numbrava/tables.db").toUtf8();
    sqlite3* database = nullptr;
    if (sqlite3_open(path.constData(), &database) != SQLITE_OK)
        throw Error("The program's database could not be opened.");
    const QByteArray fill =
        QString(R"(WITH RECURSIVE n(i) AS (SELECT 9 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
        INSERT INTO "Calc" ("#record", "memoryn", "memoryc", "label", "clabelnum", "cmemloc", "memset",
                            "checked", "labelbc")
        SELECT i, i * 0.25, printf('%.3f', i * 0.25), i, i, i, (i - 1) / 8 + 1, 0, 14211288 FROM n)")
            .arg(cells)
            .toUtf8();
    const int result = sqlite3_exec(database, fill.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
    if (result != SQLITE_OK)
        throw Error("The memory could not be filled.");
}

RATIO_BENCHMARK(StartWithManyCells) {
    Screen screen;
    const QTemporaryDir few;
    const QTemporaryDir many;
    startOnce(screen, "numbrava", few);
    startOnce(screen, "numbrava", many);
    fillMemory(many, 99'999);
    // The first start on the filled memory reads it once, as any later start finds it.
    startOnce(screen, "numbrava", many);
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run) {
        const double measured = startOnce(screen, "numbrava", many).moments.answered;
        ratios.push_back(measured / startOnce(screen, "numbrava", few).moments.answered);
    }
    reportRatio("start with 99,999 cells against 8, to the first answer", 1.3, middle(ratios), 1);
}

/// Other calculators, where `NUMBRAVA_PEERS` names their commands: each start and its memory against
/// this program's, in turns within one run. Those not installed are left out.
RATIO_BENCHMARK(Peers) {
    QStringList peers = qEnvironmentVariable("NUMBRAVA_PEERS").split(' ', Qt::SkipEmptyParts);
    peers.removeIf([](const QString& peer) { return QStandardPaths::findExecutable(peer).isEmpty(); });
    if (peers.isEmpty())
        return;
    Screen screen;
    std::vector<Rounds> againstPeers(peers.size());
    for (int run = 0; run < runs; ++run) {
        const QTemporaryDir home;
        // The first start of each makes its settings, so that both sides start warm.
        startOnce(screen, "numbrava", home);
        for (const QString& peer : peers)
            startOnce(screen, peer, home);
        for (int peer = 0; peer < std::ssize(peers); ++peer) {
            const Start own = startOnce(screen, "numbrava", home);
            againstPeers[peer].note(own, startOnce(screen, peers[peer], home));
        }
    }
    for (int peer = 0; peer < std::ssize(peers); ++peer) {
        const std::string name = peers[peer].toStdString();
        againstPeers[peer].report("start", name, 1, 1, 1);
        againstPeers[peer].reportMemory(name, 1);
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
