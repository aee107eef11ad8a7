// How the random user leaves the program before it starts it again: by the main window's File > EXit
// with whatever windows it has open, by the system's request to end, or as a session that ends under
// the windows. The next start is the program's own, and any warning that it shows is a fault.

#include "random_user/random_user.h"

#include "driver/input.h"
#include "driver/menu_picker.h"
#include "platform/core/error.h"
#include "platform/ui/window_registry.h"

#include <QMenuBar>
#include <QTest>

#include <csignal>

namespace nb::monkey {
namespace {

constexpr int endingPatienceMilliseconds = 5000;

} // namespace

/// Picks File > EXit on the main window as a person does; false where no such bar can be reached.
bool RandomUser::exitByMenu() {
    Window* main = program_->context().windows.find(plan_.product.mainWindow);
    auto* bar = main ? main->widget()->findChild<QMenuBar*>() : nullptr;
    if (!bar || !driver::activate(*bar))
        return false;
    try {
        driver::pickBar(*bar, "File > EXit");
    } catch (const Error&) {
        return false;
    }
    note("leave by File > EXit");
    return true;
}

void RandomUser::leave() {
    if (program_->hasEnded())
        return;
    if (chance(1.0 / 3)) {
        note("leave as the session ends");
        return;
    }
    if (!chance(0.5) || !exitByMenu()) {
        note("leave by the system's request to end");
        std::raise(SIGTERM);
    }
    if (!QTest::qWaitFor([this] { return program_->hasEnded(); }, endingPatienceMilliseconds))
        note("the program has not ended: the session ends it");
}

} // namespace nb::monkey
