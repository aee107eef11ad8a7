#include "platform/ui/long_work.h"

#include "platform/core/error.h"
#include "platform/ui/prompts/notice.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>

namespace nb {
namespace {

constexpr int patienceMs = 200;
constexpr int repaintIntervalMs = 50;

/// While it lives, only painting and Escape get through.
class InputGate : public QObject {
public:
    InputGate() { qApp->installEventFilter(this); }

    bool sawEscape() const { return sawEscape_; }

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            sawEscape_ |= static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
            return true;
        case QEvent::ShortcutOverride: event->accept(); return true;
        case QEvent::Close:
            if (event->spontaneous())
                event->ignore();
            return event->spontaneous();
        case QEvent::Timer: return true;
        default: return event->isInputEvent();
        }
    }

    bool sawEscape_ = false;
};

} // namespace

LongWork::LongWork() {
    sinceAttended_.start();
}

LongWork::~LongWork() {
    rest();
}

bool LongWork::isStopped() {
    if (!stopped_ && sinceAttended_.hasExpired(busyNote_ ? repaintIntervalMs : patienceMs))
        attendToUser();
    return stopped_;
}

void LongWork::check() {
    if (isStopped())
        throw Error("Stopped by the Escape key.");
}

void LongWork::attendToUser() {
    if (!busyNote_) {
        busyNote_ = std::make_unique<Notice>();
        busyNote_->present("Working…  Press Esc to stop.");
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Work that opens a dialog or pauses is not busy meanwhile.
        idleWatch_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                      &QAbstractEventDispatcher::aboutToBlock, [this] { rest(); });
    }
    const InputGate gate;
    const QSignalBlocker notIdle(QAbstractEventDispatcher::instance());
    QCoreApplication::processEvents();
    stopped_ = gate.sawEscape();
    sinceAttended_.start();
}

void LongWork::rest() {
    if (!busyNote_)
        return;
    QObject::disconnect(idleWatch_);
    QApplication::restoreOverrideCursor();
    busyNote_.reset();
}

} // namespace nb
