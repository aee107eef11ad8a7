#include "app/program.h"

#include "app/working_folder.h"
#include "dialogs/dialogs.h"
#include "platform/script/interpreter.h"
#include "platform/ui/help/help_window.h"
#include "platform/ui/long_work.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_builtins.h"
#include "platform/ui/window_registry.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

namespace nb::app {
namespace {

/// How long the program leaves the rest of its start after the main window's first paint: the paint
/// reaches the screen, and what came in meanwhile, a key or a window manager's ping, is answered
/// first. An action that comes sooner finds the rest installed all the same.
constexpr std::chrono::milliseconds settlingTime{50};

/// Calls once, a while after a widget's first paint has reached the screen.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& widget, std::function<void()> then) : then_(std::move(then)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            // On a timer: the loop sends the painted window to the display only once it is back, after
            // what was queued meanwhile, and a key pressed or a ping sent once it shows is answered first.
            QTimer::singleShot(settlingTime, this, std::exchange(then_, {}));
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

struct Program::Parts {
    Parts(std::unique_ptr<WorkingFolder> opened, const Folders& folders, Desktop::Mode mode, StandIn* standIn)
        : workingFolder(std::move(opened)),
          instance(workingFolder->instance()),
          store(workingFolder->store()),
          desktop(folders, mode),
          prompts(desktop, standIn) {
        instance.answerKnocks();
    }

    std::unique_ptr<WorkingFolder> workingFolder;
    SingleInstance& instance;
    Store& store;
    Desktop desktop;
    Interpreter interpreter{store, desktop.clock, desktop.random};
    Prompts prompts;
    std::optional<LongWork> runningScript;
    /// Between the parts that models use and the windows that use models.
    KeptModels models;
    Context context{store, desktop, interpreter, interpreter.routines(), windows, prompts};
    WindowRegistry windows{context};
};

Program::Program(Product product, const Folders& folders, Desktop::Mode mode, StandIn* standIn)
    : Program(std::move(product), std::make_unique<WorkingFolder>(folders.working, product.firstTables),
              folders, mode, standIn) {}

Program::Program(Product product, std::unique_ptr<WorkingFolder> workingFolder, const Folders& folders,
                 Desktop::Mode mode, StandIn* standIn, Installing installing)
    : product_(std::move(product)) {
    theme::apply();
    parts_ = std::make_unique<Parts>(std::move(workingFolder), folders, mode, standIn);
    connectParts();
    installWindowBuiltins(context());
    installHelpWindow(context());
    product_.install(*this);
    restPending_ = product_.installRest != nullptr;
    if (installing == Installing::Whole)
        installRest();
    else if (restPending_)
        parts_->windows.expectMoreKinds([this] { installRest(); });
}

Program::~Program() {
    finish();
}

Context& Program::context() {
    return parts_->context;
}

KeptModels& Program::models() {
    return parts_->models;
}

void Program::connectParts() {
    Guard& guard = parts_->windows.guard();
    parts_->prompts.waitInside(guard);
    parts_->desktop.clock.setDispatcher([&guard](const std::function<void()>& tick) { guard.run(tick); });
    guard.onError([this](const Error& error) {
        if (!isClosing_)
            dialogs::warnUntilOk(context(), "Error", error.message());
    });
    parts_->interpreter.setPollHook([this] { pollScript(); }, [this] { parts_->runningScript.reset(); });

    mainWindowWatch_ = parts_->windows.closed.connect([this](const Window& window) {
        if (window.module().compare(product_.mainWindow, Qt::CaseInsensitive) == 0)
            end();
    });
}

void Program::pollScript() {
    if (isClosing_)
        throw Error("The program is closing.");
    if (!parts_->runningScript)
        parts_->runningScript.emplace();
    parts_->runningScript->check();
}

void Program::start() {
    stage_ = Stage::Running;
    parts_->windows.guard().run([this] {
        if (parts_->instance.isFirst())
            startUp();
        else
            parts_->windows.run("Warning4", {product_.alreadyRunningTitle, product_.alreadyRunningText});
    });
    if (parts_->windows.openWindows().empty() && (!parts_->instance.isFirst() || hasMainWindow()))
        end();
    else
        followFirstPaint();
}

void Program::followFirstPaint() {
    const auto follow = [this] {
        parts_->windows.guard().run([this] {
            installRest();
            shown();
        });
    };
    Window* main = parts_->windows.find(product_.mainWindow);
    if (!main || !main->widget()->isVisible())
        return follow();
    firstPaintWatch_ = std::make_unique<AfterFirstPaint>(*main->widget(), follow);
    // A user or a timer that acts before that paint finds every tool in place.
    if (restPending_)
        parts_->windows.guard().beforeNextAction([this] { installRest(); });
}

void Program::installRest() {
    if (!std::exchange(restPending_, false))
        return;
    product_.installRest(*this);
    parts_->windows.allKindsAdded();
}

bool Program::hasMainWindow() const {
    return parts_->windows.knows(product_.mainWindow);
}

void Program::startUp() {
    needsShutDown_ = true;
    // Each notice is dismissed only once it has been seen, so a start stopped first tells it again.
    for (const QString& notice : parts_->store.notices()) {
        dialogs::warnUntilOk(context(), "Damaged Data", notice);
        parts_->store.dismissNotice(notice);
        parts_->store.commit();
    }
    if (product_.startUp)
        product_.startUp(*this);
    if (!hasEnded() && hasMainWindow())
        parts_->windows.open(product_.mainWindow);
}

void Program::close() {
    if (!hasEnded())
        parts_->windows.guard().run([this] { parts_->windows.close(product_.mainWindow); });
    isClosing_ = true;
    end();
}

void Program::end() {
    if (hasEnded())
        return;
    stage_ = Stage::Ended;
    parts_->prompts.cancelAll();
    parts_->desktop.http.abortAll();
    parts_->windows.guard().run([this] { parts_->windows.closeAll(); });
    ended();
}

void Program::finish() {
    if (stage_ == Stage::Finished)
        return;
    close();
    stage_ = Stage::Finished;
    parts_->windows.guard().run([this] {
        parts_->windows.closeAll();
        if (needsShutDown_ && product_.shutDown)
            product_.shutDown(*this);
    });
}

} // namespace nb::app
