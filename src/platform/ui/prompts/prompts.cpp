#include "platform/ui/prompts/prompts.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/guard.h"
#include "platform/ui/prompts/notice.h"
#include "platform/ui/prompts/stand_in.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScopeGuard>

namespace nb {
namespace {

void setUp(QMessageBox& box, const QString& caption, const QString& message) {
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
}

} // namespace

Prompts::Prompts(Desktop& desktop, StandIn* standIn)
    : standIn_(standIn), noticeTimer_(std::make_unique<Timer>(desktop.clock, [this] { clearNotice(); })) {}

// Defined here because the header only declares Notice and Timer, and unique_ptr needs the whole
// types to delete them.
Prompts::~Prompts() = default;

void Prompts::notice(const QString& text, double seconds) {
    if (!notice_)
        notice_ = std::make_unique<Notice>();
    // An earlier waitMessage() may have left this on.
    notice_->setSwallowsInput(false);
    notice_->present(text);
    // The timer of the notice before must not take this one away early.
    noticeTimer_->stop();
    if (standIn_)
        standIn_->read({}, text);
    if (standIn_ && !standIn_->leavesMessagesOpen()) {
        clearNotice();
    } else if (seconds > 0) {
        // 1.5 seconds become 1500 ms; with 0 or less no timer runs and the notice stays until
        // input or clearNotice().
        noticeTimer_->startOnce(Milliseconds(qRound64(seconds * 1000)));
    }
}

void Prompts::clearNotice() {
    noticeTimer_->stop();
    if (notice_)
        notice_->hide();
}

void Prompts::waitMessage(const QString& text, double seconds) {
    notice(text, seconds);
    notice_->setSwallowsInput(true);
    waitUntil([this] { return !notice_->isVisible(); });
    noticeTimer_->stop();
}

void Prompts::messageBox(const QString& caption, const QString& message, Icon icon) {
    const QMessageBox::Icon look = icon == Icon::Stop          ? QMessageBox::Critical
                                   : icon == Icon::Exclamation ? QMessageBox::Warning
                                                               : QMessageBox::Information;
    QMessageBox box(look, {}, {}, QMessageBox::Ok);
    setUp(box, caption, message);
    if (standIn_ && standIn_->leavesMessagesOpen()) {
        standIn_->read(caption, message);
        showUntilClosed(box);
        return;
    }
    runModally(box);
    if (standIn_)
        standIn_->read(caption, message);
}

bool Prompts::confirm(const QString& caption, const QString& question) {
    QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
    setUp(box, caption, question);
    runModally(box);
    // A message box's result is the button pressed, not QDialog::Accepted, so the value of
    // runModally() is no use here.
    if (!standIn_)
        return box.result() == QMessageBox::Yes;
    standIn_->read(caption, question);
    return standIn_->agrees();
}

QString Prompts::inputBox(const QString& caption, const QString& prompt, const QString& proposal) {
    QInputDialog box;
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(proposal);
    const bool accepted = runModally(box);
    if (standIn_)
        return standIn_->reply().value_or(QString());
    return accepted ? box.textValue() : QString();
}

void Prompts::waitUntil(const std::function<bool()>& done) {
    // Leaving here keeps the guard out of it when there is nothing to wait for.
    if (done())
        return;
    const auto wait = [this, &done] {
        if (standIn_)
            standIn_->actUntil(done);
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    if (guard_)
        guard_->waitForInput(wait);
    else
        wait();
}

void Prompts::cancelAll() {
    isEnding_ = true;
    clearNotice();
    // Rejecting only hides a dialog; each leaves the list when its own showUntilClosed() returns,
    // so the list holds still during this loop.
    for (QDialog* dialog : openDialogs_)
        dialog->reject();
}

bool Prompts::runModally(QDialog& dialog) {
    return showUntilClosed(dialog, standIn_ != nullptr);
}

// The dialog has no parent widget, which could be destroyed while it waits.
bool Prompts::showUntilClosed(QDialog& dialog, bool refusedAtOnce) {
    if (isEnding_)
        return false;
    openDialogs_.push_back(&dialog);
    // Waits nest: a dialog opened while another waits is closed and forgotten first, so the last
    // entry is this one.
    const auto forget = qScopeGuard([this] { openDialogs_.pop_back(); });
    dialog.setModal(true);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.show();
    // Refused only after being shown, so the dialog still goes through its showing; it is hidden
    // by the time of the wait, which then ends at once.
    if (refusedAtOnce)
        dialog.reject();
    waitUntil([&dialog] { return dialog.isHidden(); });
    return dialog.result() == QDialog::Accepted;
}

} // namespace nb
