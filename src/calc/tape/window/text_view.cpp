/*
 * Mirrors the tape's text roll in a plain text box. follow() adds just the lines that are new, and
 * fills the box anew when the edition has changed, the roll has become shorter or a line was still
 * open last time.
 */
#include "calc/tape/window/text_view.h"

#include "calc/tape/tape_store.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace nb::calc {

TextView::TextView(Container& parent, const QString& name, const TapeStore& tape)
    : EditBox(parent, name), tape_(tape) {
    setReadOnly();
    setFixedFont();
    box().setUndoRedoEnabled(false);
    box().setAccessibleName("Paper tape text");
}

QPlainTextEdit& TextView::box() const {
    return *static_cast<QPlainTextEdit*>(widget());
}

// Comes from the store, so it does not depend on what follow() has put in the box.
Value TextView::value() const {
    return tape_.text();
}

void TextView::follow() {
    const Roll& roll = tape_.textRoll();
    if (shownEdition_ != roll.edition() || shownLines_ > roll.count()) {
        box().clear();
        shownLines_ = 0;
    }
    const bool growsAtTop = roll.growingEnd() == TapeEnd::Top;
    // With 3 lines shown and 5 on the roll, a roll growing at the top has its new lines at 0 and
    // 1, one growing at the bottom at 3 and 4.
    const int first = growsAtTop ? 0 : shownLines_;
    QString added;
    for (int line = 0; line < roll.count() - shownLines_; ++line)
        added += tape_.textLine(first + line) + '\n';

    const QTextCursor::MoveOperation newestEnd = growsAtTop ? QTextCursor::Start : QTextCursor::End;
    QTextCursor cursor(box().document());
    cursor.movePosition(newestEnd);
    cursor.insertText(added);
    box().moveCursor(newestEnd);

    shownLines_ = roll.count();
    // An open line may still change, so no edition is kept and the next call starts from an empty
    // box.
    shownEdition_ = tape_.hasOpenLine() ? std::nullopt : std::optional(roll.edition());
}

void TextView::turnPage(int direction) {
    box().verticalScrollBar()->triggerAction(direction < 0 ? QAbstractSlider::SliderPageStepSub
                                                           : QAbstractSlider::SliderPageStepAdd);
}

} // namespace nb::calc
