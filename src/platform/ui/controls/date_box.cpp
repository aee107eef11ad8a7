#include "platform/ui/controls/date_box.h"

#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/ui/internal/line_editor.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QRegularExpression>

namespace nb {
namespace {

constexpr int dateLength = 10;

/// Also reads the eight digits of a date without its slashes.
QDate typedDate(const QString& text) {
    const QDate date = parseDate(text);
    return date.isValid() ? date : QDate::fromString(text.trimmed(), "MMddyyyy");
}

/// A year typed with two digits that ends as the earlier date's year does keeps that date's
/// century, so that changing the day of a date shown as "03/05/48" leaves it in 1948.
QDate withCenturyOf(const QDate& typed, const QString& text, const QDate& before) {
    static const QRegularExpression separator("[-/. ]");
    const QString year = text.trimmed().section(separator, -1);
    const bool shortYear = year.size() <= 2 && text.contains(separator);
    if (!shortYear || !typed.isValid() || !before.isValid() || typed.year() % 100 != before.year() % 100)
        return typed;
    return typed.addYears(before.year() - typed.year());
}

} // namespace

DateBox::DateBox(Container& parent, const QString& name, QDate date) : LineBox(parent, name) {
    editor()->setFont(theme::figureFont());
    editor()->setNaturalDigits(dateLength + 1);
    setPlaceholder("mm/dd/yyyy");
    selectOnEntry();
    filterTyping([](const QString& text) {
        static const QRegularExpression characters("^[-0-9/. ]*$");
        return text.size() <= dateLength && characters.match(text).hasMatch();
    });
    onKey([this](const KeyStroke& stroke) {
        overtype(stroke.code);
        return false;
    });
    DateBox::showValue(date);
}

void DateBox::overtype(int character) {
    if (character < '0' || character > '9' || editor()->hasSelectedText() || isReadOnly())
        return;
    const QString shown = text();
    int at = cursorPosition();
    // A digit typed before a separator goes on into the next part, as on a form.
    if (at < shown.size() && !shown[at].isDigit() && at + 1 < shown.size())
        ++at;
    if (at < shown.size() && shown[at].isDigit())
        editor()->setSelection(at, 1);
}

void DateBox::showValue(const Value& value) {
    const QDate date = value.isNull()       ? QDate()
                       : value.isText()     ? parseDate(value.text())
                       : value.isDateTime() ? value.dateTime().date()
                                            : value.date();
    if (date == date_ && isTyping())
        return;
    date_ = beforeTyping_ = date;
    refused_.clear();
    finishTyping();
}

void DateBox::readTyped(const QString& text) {
    const QDate typed = withCenturyOf(typedDate(text), text, beforeTyping_);
    const bool isDate = typed.isValid() || text.trimmed().isEmpty();
    date_ = isDate ? typed : beforeTyping_;
    refused_ = isDate ? QString() : text.trimmed();
}

void DateBox::finishTyping() {
    beforeTyping_ = date_;
    showText(context().windows.shownDate(date_));
    if (const QString refused = std::exchange(refused_, {}); !refused.isEmpty()) {
        const QString kept = date_.isValid() ? context().windows.shownDate(date_) : QString("no date");
        throw Error("\"" + refused + "\" is no date, so the box keeps " + kept +
                    ". Enter a date as mm/dd/yyyy.");
    }
}

} // namespace nb
