/*
 * Connects four keys to the clipboard and to the calculator's active value. The constructor sets
 * up each key's handlers, then registers one follower that copies the Swap and Recall states from
 * the calculator to their keys. Paste does not take its state from there: a copy or the window's
 * activation enables it, and pointing at it checks the clipboard again. The clipboard is read anew
 * at each use, so no copied value is remembered here.
 */
#include "calc/window/keys/edit_keys.h"

#include "calc/engine/calculator.h"
#include "calc/engine/clipboard_number.h"
#include "calc/window/main_window.h"
#include "lib/text/phrases.h"
#include "platform/core/number_text.h"
#include "platform/ui/theme/theme.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::calc {
namespace {

using lib::quoted;

constexpr int feedbackMilliseconds = 1500;
constexpr QColor copiedColor{0, 240, 0};

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

// Commas go first, so that "1,234.5" is parsed as 1234.5. Callers take 0 to mean that there is
// nothing to transfer, whether the text holds a zero or no number.
double clipboardNumber() {
    const QString text = clipboardText().trimmed().remove(',');
    return parseNumber(text).value_or(leadingNumber(text));
}

// Compares text, not value: an empty result, "0" and "-0" are the only ones refused.
bool canPaste() {
    const QString number = pastedNumber(clipboardText());
    return !number.isEmpty() && number != "0" && number != "-0";
}

/// Runs `look` whenever the pointer enters a key or moves over it.
void whenPointedAt(Key& key, const Action& look) {
    key.on(EventKind::MouseEnter, look);
    key.on(EventKind::MouseMove, look);
}

} // namespace

EditKeys::EditKeys(MainWindow& window)
    : window_(window),
      calculator_(window.calculator()),
      copy_(window, "Copy", "Copy"),
      swap_(window, "Command77", "Swap"),
      paste_(window, "PasteExt", "Paste"),
      recall_(window, "Command83", "Recall"),
      copyFeedback_(window, "Timer2", feedbackMilliseconds, WindowTimer::Ticks::Once) {
    setUpCopy();
    setUpPaste();
    setUpSwap();
    setUpRecall();
    window.followCalculator([this] {
        swap_.setEnabled(calculator_.isEnabled(CalcKey::Swap));
        recall_.setEnabled(calculator_.isEnabled(CalcKey::Recall));
    });
}

void EditKeys::addTo(Row& row) {
    row.spacing(theme::keySpacing);
    for (Key* key : {&copy_, &paste_, &swap_, &recall_}) {
        key->setBackColor(colors::plainKey);
        row.add(Grow{*key});
    }
}

void EditKeys::setUpCopy() {
    copy_.setAccessKey('Y');
    // Opening the window replaces whatever the clipboard held with "0", so a right-click on Copy
    // has nothing to transfer until something else is copied.
    window_.onOpen([] { QGuiApplication::clipboard()->setText("0"); });
    copy_.onClick([this] {
        QGuiApplication::clipboard()->setText(calculator_.text().trimmed());
        // Enables Paste even after copying a zero; the next pointer movement over that key applies
        // canPaste() again.
        paste_.setEnabled(true);
        showDone(copiedColor);
    });
    copy_.onRightClick([this] {
        if (const double number = clipboardNumber(); number != 0) {
            callMethod(window_, "TransferValueToMem", {number});
            showDone(colors::blue);
        }
    });
    // Undoes both changes that showDone() makes, the caption and the colour.
    copyFeedback_.onTick([this] {
        copy_.setCaption("Copy");
        copy_.setBackColor(colors::plainKey);
    });
    copy_.setToolTip([this] {
        QString tip = "Copy " + quoted(calculator_.text().trimmed()) + " to Windows Clipboard";
        // The same condition as in the right-click handler, so the second line appears only when
        // that click would act.
        if (clipboardNumber() != 0)
            tip += "\nRight-click to transfer " + quoted(clipboardText().trimmed()) +
                   " (last copied value) to memory";
        return tip;
    });
}

void EditKeys::showDone(const QColor& color) {
    copy_.setCaption("Done");
    copy_.setBackColor(color);
    copyFeedback_.start();
}

void EditKeys::setUpPaste() {
    paste_.setAccessKey('P');
    paste_.onClick([this] { calculator_.paste(clipboardText()); });
    whenPointedAt(paste_, [this] { paste_.setEnabled(canPaste()); });
    // The user may have copied something in another window.
    window_.onActivate([this] { paste_.setEnabled(true); });
    paste_.setToolTip([this]() -> QString {
        if (!canPaste())
            return "Paste Disabled for 0";
        return QString("Paste \"%1\" into Calc Level \"%2\"\nNote:  Non-numeric characters parsed out")
            .arg(pastedNumber(clipboardText()))
            .arg(calculator_.level());
    });
}

void EditKeys::setUpSwap() {
    // Paste has the same letter. The two keys are constructed in the order of their members in the
    // header, whatever the order of these setup calls.
    swap_.setAccessKey('P');
    swap_.onClick([this] { calculator_.swap(); });
    swap_.setToolTip([this]() -> QString {
        // Comes before the lookup, so that the level below is read only while the calculator
        // allows a swap.
        if (!calculator_.isEnabled(CalcKey::Swap))
            return {};
        const Level& below = calculator_.state().levels.at(calculator_.level() - 1);
        return "Swap Operands " + quoted(calculator_.text().trimmed()) + " And " +
               quoted(below.text.trimmed());
    });
}

void EditKeys::setUpRecall() {
    // Looks up the active level at each call, so the handlers follow a change of level. They
    // capture this lambda by copy, because the local one is gone when setUpRecall() returns.
    const auto recallValue = [this] { return calculator_.state().levels.active().recall; };
    recall_.setAccessKey('L');
    recall_.onClick([this] { calculator_.recall(); });
    // Sets the state in the calculator rather than on the key, because the constructor's follower
    // overwrites the key's state from there.
    whenPointedAt(recall_, [=, this] { calculator_.setEnabled(CalcKey::Recall, recallValue().value != 0); });
    recall_.setToolTip([=, this]() -> QString {
        if (recallValue().value == 0)
            return {};
        return QString("Recall \"%1\" To Calc level \"%2\"")
            .arg(recallValue().text.trimmed())
            .arg(calculator_.level());
    });
}

} // namespace nb::calc
