#pragma once

#include <QString>

#include <optional>

namespace nb {
struct Context;
}

/// The standard modal dialogs, one call each. The other looks are opened by their module names.
namespace nb::dialogs {

/// Registers every dialog by its module name, and the routines that open them.
void install(Context& context);

/// The standard warning (`Warning`), which closes itself after 6 seconds.
void warn(Context& context, const QString& title, const QString& text);
/// A warning that stays within the calling window (`Warningxs`).
void warnInside(Context& context, const QString& title, const QString& text);
/// A warning with a visible countdown of 2 to 9 seconds (`Warningx`).
void warnCounting(Context& context, const QString& title, const QString& text, int seconds = 7);
/// A warning that stays until "Ok" (`Warningx`).
void warnUntilOk(Context& context, const QString& title, const QString& text);

/// How a message window (`ShowMessage2`) is shown.
struct MessageOptions {
    QString caption = "Message Window";
    bool leaveOpen = false;
    bool smaller = false;
};

/// A longer message, centred, which closes after 5 seconds unless left open.
void showMessage(Context& context, const QString& text, const MessageOptions& options = {});
/// A one-line error that stays until "Ok" (`ShowMsgXS`).
void showError(Context& context, const QString& text, const QString& caption = "Error Message");
/// A brief box that counts down (`ShowMsgWinXS`).
void showBrief(Context& context, const QString& text, const QString& caption = {}, int seconds = 5);
/// A brief box that stays until "Ok" (`ShowMsgWinXSnt`).
void showBriefUntilOk(Context& context, const QString& text, const QString& caption = {});
/// The small message window of scripts (`showmessagescriptintop`), centred, counting `seconds` down.
/// Where scripts are not installed, the brief box stands in.
void showSmallMessage(Context& context, const QString& text, int seconds);

/// A yes/no question (`CalcDialogxs`), shown `pixelsUp` above the centre.
bool ask(Context& context, const QString& question, int pixelsUp = 0);
/// A yes/no question under a caption of its own (`Dialogxs`).
bool ask(Context& context, const QString& caption, const QString& question);

/// What the number entry (`entervalue`) is opened with.
struct NumberRequest {
    QString prompt = {};
    bool whole = false;
    std::optional<double> proposal = {};
    QString mask = {};
};

/// Asks for a number; gives nothing when the window is closed instead.
std::optional<double> askNumber(Context& context, const NumberRequest& request);
/// Asks for a whole number from 0 to 1000 on a spinner (`enterspinnervalue`).
std::optional<double> askSpinner(Context& context, const QString& prompt, double proposal = 0);

/// What the text entry (`entertext`) is opened with.
struct TextRequest {
    QString title = {};
    QString prompt = {};
    int maxLength = 0;
    bool exactLength = false;
    std::optional<QString> proposal = {};
};

/// Asks for one line and gives it untrimmed; the empty text when the window is closed instead.
QString askText(Context& context, const TextRequest& request);

} // namespace nb::dialogs
