/*
 * Registers the dialog windows under the module names that scripts run, and then the script
 * routines that open them. The windows come from two sources: the list of message modules, which
 * share MessageDialog, and the three entry dialogs. A routine looks its window up by name at the
 * time of the call, so the name it uses must be a registered one. Arguments travel by position, so
 * a routine whose order differs from its module's has to rearrange them.
 */
#include "dialogs/dialogs.h"

#include "dialogs/entry_dialogs.h"
#include "dialogs/message_dialog.h"
#include "dialogs/tables/table_routines.h"
#include "platform/script/interpreter.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

namespace nb::dialogs {
namespace {

void addWindows(WindowRegistry& windows) {
    for (const MessageModule& module : messageModules()) {
        // The factory keeps its own copy of the module, because the list from messageModules() is
        // gone once the loop ends, while windows are made later.
        windows.addFactory({module.module, {}, Instances::Many},
                           [module](Context& context, Arguments arguments) {
                               return std::make_unique<MessageDialog>(context, module.planFor(arguments));
                           });
    }
    windows.add<NumberEntry>({"entervalue", {}, Instances::Many});
    windows.add<SpinnerEntry>({"enterspinnervalue", {}, Instances::Many});
    windows.add<TextEntry>({"entertext", "oEntText", Instances::Many});
}

Value run(Context& context, const QString& module, Arguments arguments) {
    return context.windows.run(module, {arguments.begin(), arguments.end()});
}

// A window that closes without a number gives 0 here, so a caller cannot tell that from a 0 that
// the user entered.
double numberOrZero(const Value& result) {
    return result.isNumber() ? result.number() : 0;
}

void showScriptMessage(Context& context, const Value& title, const Value& message, Arguments rest) {
    // Waits until no object is named oScriptMsg, so that one script message does not start on top
    // of another.
    context.prompts.waitUntil([&context] { return !context.interpreter.findObject("oScriptMsg"); });
    const bool centred = true;
    std::vector<Value> arguments{title, message, centred};
    // The caller's further arguments go behind the fixed flag and so move up by one: its third,
    // the leave-open value, becomes the module's fourth.
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    run(context, "showmessagescript", arguments);
}

void addMessageRoutines(Context& context, const Routines::Category& routines) {
    routines.add(
        "ShowWarning(cCaption, cMessage, lLeaveOpen, nSecs)",
        [&context](Arguments arguments) { run(context, "Warningx", arguments); },
        "Shows a warning that counts down, or stays open.");
    routines.add(
        "ShowMessageInWindowSz(cCaption, cMessage, lCenter, lLeaveOpen)",
        [&context](Value caption, Value message, Value centred, Value leaveOpen) {
            // The module takes text, centring, leave-open and caption in that order, so the
            // caption moves from first place to last.
            context.windows.run("ShowMessage2", {message, centred, leaveOpen, caption});
        },
        "Shows a longer message for five seconds, or until it is closed.");
    routines.add(
        "ShowBriefMessage(cCaption, cMessage, nSecOpen)",
        [&context](Value caption, Value message, Value seconds) {
            // The text goes before the caption here. The module has no seconds of its own, so no
            // countdown runs unless the caller gives a number.
            context.windows.run("ShowMsgWinXSt", {message, caption, seconds});
        },
        "Shows one line for some seconds, or until it is closed.");
    routines.add(
        "ShowMessageInWindow(cTitle, cMessage, nLeaveOpen, nWindowColor, nBoxColor, nTextColor, "
        "nButtonColor, nButtonTextColor, lFontBold)",
        [&context](Value title, Value message, Arguments rest) {
            showScriptMessage(context, title, message, rest);
        },
        "Shows a message in colours of your choice.");
}

void addEntryRoutines(Context& context, const Routines::Category& routines) {
    routines.add(
        "GetValue(cPrompt, lInteger, nDefault, cInputMask)",
        [&context](Value prompt, Value whole, Value proposal, Value mask) {
            return numberOrZero(context.windows.run("entervalue", {prompt, whole, proposal, mask}));
        },
        "Asks for a number; gives 0 when the window is closed.");
    routines.add(
        "GetSpinnerValue(cPrompt, nDefault)",
        [&context](Arguments arguments) {
            return numberOrZero(run(context, "enterspinnervalue", arguments));
        },
        "Asks for a whole number from 0 to 1000.");
    routines.add(
        "GetText(cCaption, cPrompt, nCx, lMandatory, cDefault)",
        [&context](Arguments arguments) { return run(context, "entertext", arguments).text().trimmed(); },
        "Asks for a line of text, optionally of an exact length.");
}

} // namespace

void install(Context& context) {
    addWindows(context.windows);
    const Routines::Category routines = context.routines.category("Dialogs");
    addMessageRoutines(context, routines);
    addEntryRoutines(context, routines);
    installTableTools(context);
}

} // namespace nb::dialogs
