// numbrava-random-user: a seeded user who works the whole program at random, and fails on a crash,
// a hang, an internal error shown or a number that is not one stored.

#include "driver/screen.h"
#include "random_user/random_user.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace nb::monkey {
namespace {

std::mutex messagesLock;
std::set<QString> qtMessages;
/// Qt's warnings that tell of a fault in the program, each with the action that it came in.
QStringList faultWarnings;

/// What Qt says only when the program misuses it.
constexpr const char* faultSigns[] = {
    "called with an editor that does not belong to this view",
};

/// The user of the run, whose last actions a crash tells.
std::atomic<const RandomUser*> crashedUser{nullptr};
std::atomic<unsigned> crashedSeed{0};

void collectMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (driver::isChatter(message))
        return;
    if (type == QtFatalMsg) {
        std::cerr << message.toStdString() << std::endl;
        return;
    }
    const std::lock_guard lock(messagesLock);
    qtMessages.insert(message.left(200));
    const auto isSign = [&message](const char* sign) { return message.contains(QLatin1String(sign)); };
    if (std::ranges::any_of(faultSigns, isSign)) {
        const RandomUser* user = crashedUser.load();
        faultWarnings +=
            QString("%1 (in action %2)").arg(message.left(200)).arg(user ? user->done.load() + 1 : 0);
    }
}

void printLines(const QString& heading, const QStringList& lines) {
    std::cerr << heading.toStdString() << '\n';
    for (const QString& line : lines)
        std::cerr << "  " << line.toStdString() << '\n';
    std::cerr.flush();
}

/// Where a user's Escape goes: the focus, else the window in front, else any window on show.
QWidget* escapeTarget() {
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

/// Tells the last actions before the program dies of a crash. It runs on a stack of its own, so that
/// a stack that has run out can still be told of, and it is written for that moment only: nothing
/// else runs any more.
[[maybe_unused]] void tellCrash(int signal) {
    if (const RandomUser* user = crashedUser.exchange(nullptr))
        printLines(QString("FAULT seed %1, action %2: the program crashed with signal %3")
                       .arg(crashedSeed.load())
                       .arg(user->done.load())
                       .arg(signal),
                   user->recentActions());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void catchCrashes(const RandomUser& user, unsigned seed) {
#ifndef __SANITIZE_ADDRESS__
    static std::vector<char> stack(1 << 20);
    const stack_t own{.ss_sp = stack.data(), .ss_flags = 0, .ss_size = stack.size()};
    sigaltstack(&own, nullptr);
    struct sigaction action {};
    action.sa_handler = tellCrash;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
    crashedSeed = seed;
    crashedUser = &user;
#else
    // The sanitizer tells of a crash itself, with more than this could.
    static_cast<void>(user);
    static_cast<void>(seed);
#endif
}

/// The memory that the process holds now, in MiB, or 0 where the system does not tell.
long residentMiB() {
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = status.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) / 1024 : 0;
}

/// Ends the run when no action has finished for a long time, or when the program holds more memory
/// than it may, before the system ends it without a word. Halfway to a hang it presses Escape, as a
/// user would, to stop long work.
class Watchdog {
public:
    Watchdog(RandomUser& user, std::chrono::seconds patience, long memoryMiB)
        : user_(user), patience_(patience), memoryMiB_(memoryMiB) {
        thread_ = std::thread([this] { watch(); });
    }
    ~Watchdog() {
        stopped_ = true;
        thread_.join();
    }

private:
    void watch() {
        long last = -1;
        auto since = std::chrono::steady_clock::now();
        bool pressedEscape = false;
        while (!stopped_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto now = std::chrono::steady_clock::now();
            if (const long held = residentMiB(); held > memoryMiB_) {
                printLines(QString("FAULT the program holds %1 MiB at action %2, more than the %3 MiB it may")
                               .arg(held)
                               .arg(user_.done.load())
                               .arg(memoryMiB_),
                           user_.recentActions());
                std::_Exit(3);
            }
            if (user_.done != last) {
                last = user_.done;
                since = now;
                pressedEscape = false;
            } else if (!pressedEscape && now - since > patience_ / 2) {
                pressedEscape = true;
                QMetaObject::invokeMethod(qApp, [] {
                    if (QWidget* target = escapeTarget())
                        QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
                });
            } else if (now - since > patience_) {
                printLines(QString("FAULT no action has ended for %1 s, at action %2: the program hangs")
                               .arg(patience_.count())
                               .arg(last),
                           user_.recentActions());
                std::_Exit(3);
            }
        }
    }

    RandomUser& user_;
    std::chrono::seconds patience_;
    long memoryMiB_;
    std::atomic<bool> stopped_{false};
    std::thread thread_;
};

int runAsAsked() {
    const QCommandLineOption seed("seed", "Seed the user's choices with <n>.", "n", "1");
    const QCommandLineOption actions("actions", "Carry out <n> actions.", "n", "1000");
    const QCommandLineOption filled("filled", "Fill every small table with records first.");
    const QCommandLineOption companion("companion", "Work the companion program.");
    const QCommandLineOption patience("patience", "Call it a hang after <s> seconds without an action.", "s",
                                      "60");
    const QCommandLineOption memory("memory", "Call it a fault when the program holds more than <n> MiB.",
                                    "n", "6144");
    const QCommandLineOption tells("tell", "Print every action.");
    QCommandLineParser options;
    options.addOptions({seed, actions, filled, companion, patience, memory, tells});
    options.addHelpOption();
    options.process(*qApp);

    const QTemporaryDir folder;
    // A reply to a file picker may be a bare name, which must land in the run's own folder.
    QDir::setCurrent(folder.path());
    Plan plan{.seed = options.value(seed).toUInt(),
              .actions = options.value(actions).toLong(),
              .filled = options.isSet(filled),
              .folder = folder.path(),
              .tells = options.isSet(tells)};
    if (options.isSet(companion))
        plan.product = app::companion();
    RandomUser user(plan);
    catchCrashes(user, plan.seed);
    bool passed = false;
    {
        const Watchdog watchdog(user, std::chrono::seconds(options.value(patience).toInt()),
                                options.value(memory).toLong());
        passed = user.run();
    }
    crashedUser = nullptr;
    QStringList messages;
    {
        const std::lock_guard lock(messagesLock);
        messages = {qtMessages.begin(), qtMessages.end()};
        if (!faultWarnings.isEmpty()) {
            passed = false;
            user.faults += "Qt told of a fault: " + faultWarnings.join("; ");
        }
    }
    if (!messages.isEmpty())
        printLines("Qt said:", messages);
    if (!passed) {
        printLines("FAULT " + user.faults.join('\n'), user.recentActions());
        return EXIT_FAILURE;
    }
    std::cout << user.done << " actions with seed " << plan.seed << ": no fault" << std::endl;
    return EXIT_SUCCESS;
}

} // namespace
} // namespace nb::monkey

int main(int argc, char** argv) {
    // The same seed must give the same run, so Qt's hashes may not be seeded at random.
    qputenv("QT_HASH_SEED", "0");
    QTemporaryFile screenDescription;
    // The smallest screen that the windows are made for.
    nb::driver::chooseScreen(screenDescription, {1366, 768});
    qInstallMessageHandler(nb::monkey::collectMessage);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return nb::monkey::runAsAsked();
}
