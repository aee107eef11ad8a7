/*
 * Passes each request of the calculator on to the dialogs, prompts, windows or random source of
 * the context, which must outlive this host.
 */
#include "calc/dialog_host.h"

#include "dialogs/dialogs.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

namespace nb::calc {

namespace {

constexpr double noticeSeconds = 3;

} // namespace

void DialogHost::warn(const QString& title, const QString& message) {
    dialogs::warn(context_, title, message);
}

void DialogHost::notify(const QString& message) {
    context_.prompts.notice(message, noticeSeconds);
}

void DialogHost::notifyAndWait(const QString& message) {
    context_.prompts.waitMessage(message, noticeSeconds);
}

void DialogHost::inform(const QString& title, const QString& message) {
    dialogs::showBrief(context_, message, title);
}

bool DialogHost::pickPrime() {
    // Only a result of true counts as a choice, so any other value that the window ends with reads
    // as closed without one.
    return context_.windows.run("pickprime") == Value(true);
}

double DialogHost::randomFraction() {
    return context_.desktop.random.fraction();
}

} // namespace nb::calc
