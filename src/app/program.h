#pragma once

#include "app/kept_models.h"
#include "platform/core/signal.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/context.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>

class QObject;

namespace nb {
class StandIn;
}

namespace nb::app {

class Program;
class WorkingFolder;

/// What makes a Program the calculator or the companion.
struct Product {
    /// Names the working folder and the icon.
    QString name;
    /// The module whose closing ends the program.
    QString mainWindow;
    /// The warning that a second start shows.
    QString alreadyRunningTitle;
    QString alreadyRunningText;

    /// The tables that the main window and what it needs read, if the folder holds them: they are read
    /// while the display opens. One missing here is read when first used, as any other.
    QStringList firstTables;
    /// About what building the main window takes on the main thread's heap before its first paint,
    /// which a thread faults in ahead; nothing if 0.
    std::size_t firstWindowHeap = 0;

    /// Registers the subsystems that the main window needs.
    void (*install)(Program&) = nullptr;
    /// Registers the rest, after `install`; if given.
    void (*installRest)(Program&) = nullptr;
    /// Runs before the main window opens, if given.
    void (*startUp)(Program&) = nullptr;
    /// Runs after every window has closed, if given.
    void (*shutDown)(Program&) = nullptr;
};

/// One whole program on its folders: store, desktop, interpreter, windows and subsystems.
class Program {
public:
    /// When the subsystems that the main window does not need are installed.
    enum class Installing {
        Whole,        ///< All at once, before anything opens.
        RestOnceShown ///< A moment after the main window's first paint, so that it shows and answers sooner.
    };

    /// Builds and installs, and opens nothing yet. With a stand-in nobody need attend.
    Program(Product product, const Folders& folders, Desktop::Mode mode, StandIn* standIn = nullptr);
    /// The same on a working folder that is already claimed and open.
    Program(Product product, std::unique_ptr<WorkingFolder> workingFolder, const Folders& folders,
            Desktop::Mode mode, StandIn* standIn = nullptr, Installing installing = Installing::Whole);
    /// Finishes a program that is still running.
    ~Program();

    Context& context();
    KeptModels& models();

    /// Starts up and opens the main window. Beside a running instance it warns and ends instead.
    void start();
    /// Closes the main window and every other, as when the session ends. Running scripts stop.
    void close();
    bool hasEnded() const { return stage_ == Stage::Ended || stage_ == Stage::Finished; }
    /// Closes and shuts down. No handler may be running.
    void finish();

    /// The last window has closed.
    Signal<> ended;
    /// The main window has been painted for the first time and has had a moment to answer what came
    /// after, and the rest is installed: what the first window can do without follows now. At once
    /// when there is no main window to wait for.
    Signal<> shown;

private:
    enum class Stage { Built, Running, Ended, Finished };
    struct Parts;

    void connectParts();
    void pollScript();
    bool hasMainWindow() const;
    void startUp();
    void followFirstPaint();
    void installRest();
    void end();

    Product product_;
    std::unique_ptr<Parts> parts_;
    Connection mainWindowWatch_;
    bool restPending_ = false;
    std::unique_ptr<QObject> firstPaintWatch_;
    Stage stage_ = Stage::Built;
    bool needsShutDown_ = false;
    bool isClosing_ = false;
};

} // namespace nb::app
