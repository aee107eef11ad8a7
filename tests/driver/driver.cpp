#include "driver/driver.h"

#include "app/working_folder.h"
#include "driver/menu_picker.h"
#include "driver/printing.h"
#include "driver/screen.h"
#include "platform/script/interpreter.h"
#include "platform/ui/window_registry.h"

#include <QCoreApplication>
#include <QMenu>
#include <QScopeGuard>

#include <algorithm>

namespace nb::driver {

Driver::Driver(app::Product product, QString folder, Terminal& terminal)
    : product_(std::move(product)), folder_(std::move(folder)), terminal_(terminal) {}

Driver::~Driver() = default;

void Driver::run() {
    // Each run starts on the ordinary screen, whatever an earlier one asked for.
    screen_ = ordinaryScreen;
    resizeScreen(screen_);
    do {
        startProgram();
        while (takesLines()) {
            carryOutNextLine();
            // Only an event loop would do this by itself, and only here is no handler running.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        closePopups();
        program().finish();
    } while (std::exchange(restartWanted_, false));
    started_.reset();
}

void Driver::startProgram() {
    const bool clockWasStopped = started_ && context().desktop.clock.isStopped();
    const QDateTime stoppedAt = clockWasStopped ? context().desktop.clock.now() : QDateTime();
    started_.reset();
    const Folders folders = Folders::under(folder_, product_.name);
    started_ = std::make_unique<app::StartedProgram>(
        product_, std::make_unique<app::WorkingFolder>(folders.working, product_.firstTables), folders,
        Desktop::Mode::Quiet, static_cast<StandIn*>(this));
    if (clockWasStopped)
        context().desktop.clock.stopAt(stoppedAt);
    context().interpreter.expose("oTop", [this] {
        Window* top = context().windows.top();
        return top ? Value(ObjectRef(*top)) : Value();
    });
    started_->start();
    QCoreApplication::processEvents();
}

void Driver::carryOutNextLine() {
    std::optional<QString> line = terminal_.nextLine();
    inputEnded_ = !line;
    if (inputEnded_)
        return;
    // A line that queues a reply leaves it to the line that follows.
    const QString word = line->trimmed().section(' ', 0, 0).toLower();
    const bool queues = word.isEmpty() || word == "@answer" || word == "@choose";
    ++lineDepth_;
    if (!queues)
        claimAnswers();
    printingErrors([this, &line] { carryOut(*line); });
    if (!queues)
        dropUntakenAnswers();
    // The second round runs what the first one posted, such as a new layout after a change.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    tellMisfits();
    --lineDepth_;
}

void Driver::tellMisfits() {
    for (const QString& misfit : windowCheck_.untold())
        print("! " + misfit);
}

QString Driver::nameOf(const QWidget& window) {
    if (started_) {
        for (const Window* open : context().windows.openWindows())
            if (open->widget() == &window && !open->module().isEmpty())
                return open->module();
    }
    return window.objectName().isEmpty() ? window.windowTitle() : window.objectName();
}

void Driver::printingErrors(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        print("! " + error.message());
    } catch (const std::exception& failure) {
        print(QString("! ") + failure.what());
    }
}

void Driver::asOneAction(const std::function<void()>& work) {
    context().windows.guard().run([this, &work] { printingErrors(work); });
}

void Driver::print(const QString& text) {
    terminal_.print(oneLine(text));
}

void Driver::read(const QString& caption, const QString& message) {
    answering();
    tellMisfits();
    lastDialog_ = caption + "|" + message;
}

void Driver::claimAnswers() {
    for (Answer& answer : answers_)
        if (answer.line == 0)
            answer.line = lineDepth_;
}

void Driver::dropUntakenAnswers() {
    // A line that closed the modal window it ran in leaves its replies to the line that opened it.
    if (!modalWaits_.empty() && modalWaits_.back()()) {
        for (Answer& answer : answers_)
            if (answer.line == lineDepth_)
                answer.line = lineDepth_ - 1;
        return;
    }
    const auto untaken =
        std::ranges::partition(answers_, [this](const Answer& a) { return a.line != lineDepth_; });
    for (const Answer& answer : untaken)
        print(QString("! No dialog of this line took the answer \"%1\".").arg(answer.text));
    answers_.erase(untaken.begin(), untaken.end());
}

// A dialog takes the replies of the line that showed it, and then those of the lines that
// opened the modal windows around it.
std::optional<QString> Driver::reply() {
    answering();
    tellMisfits();
    for (int line = lineDepth_; line > 0; --line) {
        const auto mine = std::ranges::find(answers_, line, &Answer::line);
        if (mine != answers_.end()) {
            QString text = mine->text;
            answers_.erase(mine);
            return text;
        }
    }
    return std::nullopt;
}

void Driver::chooseFrom(QMenu& menu) {
    if (!menuChoices_.isEmpty())
        printingErrors([this, &menu] { pickBar(menu, menuChoices_.takeFirst()); });
}

void Driver::actUntil(const std::function<bool()>& done) {
    modalWaits_.push_back(done);
    const auto leave = qScopeGuard([this] { modalWaits_.pop_back(); });
    QCoreApplication::processEvents();
    tellMisfits();
    while (!done() && takesLines())
        carryOutNextLine();
    if (!done()) {
        program().close();
        context().windows.closeAll();
    }
}

} // namespace nb::driver
