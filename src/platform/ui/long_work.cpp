#include "platform/ui/long_work.h"

#include "platform/core/error.h"
#include "platform/ui/prompts/notice.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace nb {
namespace {} // namespace

/// Looks after the user from the moment that the work turns out to be long.
class LongWork::Attendant : public QObject {
public:
    Attendant() {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // Work that pauses or has opened a dialog is not busy meanwhile.
            if (!holdsInput_) {
                showBusy(false);
                hasRested_ = true;
            }
        });
    }
    ~Attendant() override { showBusy(false); }

    bool sawEscape() const { return sawEscape_; }

    void repaintAndListen() {
        const QScopedValueRollback holding(holdsInput_, true);
        showBusy(!std::exchange(hasRested_, false));
        QCoreApplication::processEvents();
    }

private:
    void showBusy(bool busy) {
        if (std::exchange(isBusy_, busy) == busy)
            return;
        if (busy) {
            note_.present("Working…  Press Esc to stop.");
            // Ahead of the note, which would hide at the first key.
            qApp->installEventFilter(this);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            note_.hide();
            QApplication::restoreOverrideCursor();
        }
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const bool isEscape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        // The work may let events run by itself; then an Escape is only its own if no dialog wants it.
        if (isEscape && (holdsInput_ || !QApplication::activeModalWidget())) {
            sawEscape_ = true;
            return true;
        }
        return holdsInput_ && holdBack(*event);
    }

    static bool holdBack(QEvent& event) {
        switch (event.type()) {
        case QEvent::ShortcutOverride: event.accept(); return true;
        case QEvent::Close:
            if (event.spontaneous())
                event.ignore();
            return event.spontaneous();
        case QEvent::Timer: return true;
        default: return event.isInputEvent();
        }
    }

    Notice note_;
    bool isBusy_ = false;
    bool hasRested_ = false;
    bool holdsInput_ = false;
    bool sawEscape_ = false;
};

LongWork::LongWork() : LongWork(Pace{}) {}

LongWork::LongWork(Pace pace) : pace_(pace) {
    sinceAttended_.start();
}

LongWork::~LongWork() = default;

bool LongWork::isStopped() {
    if (sinceAttended_.hasExpired(attendant_ ? pace_.repaintMs : pace_.patienceMs)) {
        if (!attendant_)
            attendant_ = std::make_unique<Attendant>();
        attendant_->repaintAndListen();
        sinceAttended_.start();
    }
    return attendant_ && attendant_->sawEscape();
}

void LongWork::check() {
    if (isStopped())
        throw Error("Stopped by the Escape key.");
}

} // namespace nb
