/*
 * Opens the standard dialogs by module name through `windows.run` and turns their results into
 * plain C++ values. Arguments are passed by position, so their order here must match what each
 * dialog reads.
 */
#include "dialogs/dialogs.h"

#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::dialogs {
namespace {

// Fills the place of an argument that is not given, so that those after it keep their positions.
const Value absent = false;

// A result of 0 is still an answer; only a result that is not a number gives nothing.
std::optional<double> numberIn(const Value& result) {
    return result.isNumber() ? std::optional(result.number()) : std::nullopt;
}

} // namespace

void warn(Context& context, const QString& title, const QString& text) {
    context.windows.run("Warning", {title, text});
}

void warnInside(Context& context, const QString& title, const QString& text) {
    context.windows.run("Warningxs", {title, text});
}

void warnCounting(Context& context, const QString& title, const QString& text, int seconds) {
    context.windows.run("Warningx", {title, text, false, seconds});
}

void warnUntilOk(Context& context, const QString& title, const QString& text) {
    // The third argument sets this apart from `warnCounting`, which passes false there and the
    // seconds after it.
    context.windows.run("Warningx", {title, text, true});
}

void showMessage(Context& context, const QString& text, const MessageOptions& options) {
    context.windows.run("ShowMessage2",
                        {text, true, options.leaveOpen, options.caption, absent, options.smaller});
}

void showError(Context& context, const QString& text, const QString& caption) {
    context.windows.run("ShowMsgXS", {text, absent, caption});
}

void showBrief(Context& context, const QString& text, const QString& caption, int seconds) {
    context.windows.run("ShowMsgWinXS", {text, absent, caption, seconds});
}

void showBriefUntilOk(Context& context, const QString& text, const QString& caption) {
    context.windows.run("ShowMsgWinXSnt", {text, absent, caption});
}

void showSmallMessage(Context& context, const QString& text, int seconds) {
    constexpr auto module = "showmessagescriptintop";
    // Checked first because the module is not registered everywhere.
    if (context.windows.knows(module))
        context.windows.run(module, {text, true, seconds});
    else
        showBrief(context, text, {}, seconds);
}

bool ask(Context& context, const QString& question, int pixelsUp) {
    // Only a result of true counts as yes; whatever else comes back is a no.
    return context.windows.run("CalcDialogxs", {question, pixelsUp}) == Value(true);
}

bool ask(Context& context, const QString& caption, const QString& question) {
    return context.windows.run("Dialogxs", {caption, question}) == Value(true);
}

std::optional<double> askNumber(Context& context, const NumberRequest& request) {
    // A proposal of 0 is passed on as a number, distinct from no proposal.
    const Value proposal = request.proposal ? Value(*request.proposal) : absent;
    const Value mask = request.mask.isEmpty() ? absent : Value(request.mask);
    // `NumberEntry` reads these by index: prompt 0, whole 1, proposal 2, mask 3.
    return numberIn(context.windows.run("entervalue", {request.prompt, request.whole, proposal, mask}));
}

std::optional<double> askSpinner(Context& context, const QString& prompt, double proposal) {
    return numberIn(context.windows.run("enterspinnervalue", {prompt, proposal}));
}

// Closing gives the empty text because `TextEntry` sets that as its result before anything is
// typed.
QString askText(Context& context, const TextRequest& request) {
    const Value proposal = request.proposal ? Value(*request.proposal) : absent;
    return context.windows
        .run("entertext", {request.title, request.prompt, request.maxLength, request.exactLength, proposal})
        .text();
}

} // namespace nb::dialogs
