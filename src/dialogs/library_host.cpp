/*
 * Gives the library callbacks for what it needs from the program: the state of a check box,
 * notices, brief messages and a text prompt. They hold the context by reference, so it must
 * outlive them.
 */
#include "dialogs/library_host.h"

#include "dialogs/dialogs.h"
#include "lib/library.h"
#include "platform/desktop/desktop.h"
#include "platform/script/interpreter.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::dialogs {
namespace {

// Gives false while there is no oCalc. The box's value may be a flag or a number, and a number
// other than 0 counts as ticked.
bool isCommasBoxTicked(const Interpreter& interpreter) {
    Object* calculator = interpreter.findObject("oCalc");
    if (!calculator)
        return false;
    const Value ticked = calculator->member("Check11").object()->member("Value");
    return ticked.isFlag() ? ticked.flag() : ticked.number() != 0;
}

} // namespace

void installLibrary(Context& context) {
    lib::Host host;
    host.showsCommas = [&context] { return isCommasBoxTicked(context.interpreter); };
    host.showNotice = [&context](const QString& text, double seconds) {
        context.prompts.notice(text, seconds);
    };
    host.showBrief = [&context](const QString& caption, const QString& text) {
        // showBrief takes the text before the caption, the reverse of this callback.
        showBrief(context, text, caption);
    };
    host.askText = [&context](const QString& caption, const QString& prompt) {
        return context.prompts.inputBox(caption, prompt);
    };
    lib::install(context.store, context.interpreter, context.desktop.random, host);
}

} // namespace nb::dialogs
