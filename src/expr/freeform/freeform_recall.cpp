// The stored expressions of the free-form calculator: recalling, keeping, disposing, computing all.

#include "dialogs/dialogs.h"
#include "expr/freeform/freeform_window.h"
#include "platform/ui/events.h"

namespace nb::expr {
namespace {

// Shown on previous_ while the entry is empty and there are stored expressions to bring back; see
// enableArrows.
const QColor arrowReady{0, 255, 0};
const QColor arrowResting{240, 240, 240};

} // namespace

void FreeFormWindow::connectRecallKeys() {
    // After a keep or dispose the entry is empty but position_ still points at an expression, so
    // the first click shows that one instead of stepping past it. With 3/3 just kept, the first
    // click shows 3/3 and the second 2/3.
    previous_.onClick([this] {
        if (std::exchange(swallowClick_, false))
            return;
        if (clearPressed_)
            previous_.setBackColor(arrowResting);
        else
            moveBy(-1);
        clearPressed_ = false;
        showPosition();
        enableArrows();
    });
    previous_.onRightClick([this] {
        position_ = stored_.count() > 0 ? 1 : 0;
        showPosition();
        enableArrows();
    });
    previous_.onMouseDown([this](const MousePress& press) {
        // Each press decides afresh, so a shift-press whose click never came swallows no later click.
        swallowClick_ = false;
        if (press.button != MouseButton::Left || press.held != Held::Shift)
            return;
        // positionLabel_ keeps its caption when shownPosition_ is blanked, so "3/7" still yields 3
        // here.
        position_ = positionLabel_.caption().section('/', 0, 0).toInt();
        showPosition();
        enableArrows();
        // The click that completes this press would step back from the expression just shown, so
        // the click handler is told to skip it.
        swallowClick_ = true;
    });
    next_.onClick([this] {
        moveBy(1);
        showPosition();
        enableArrows();
    });
    next_.onRightClick([this] {
        position_ = stored_.count();
        showPosition();
        enableArrows();
    });
    previous_.setToolTip([this] {
        return QString("Click for previous expression (circular)\n-- Or --\nRight-click to display first "
                       "expression\n-- Or --\nShift-click to display expression ") +
               "[" + QString::number(position_) + "]";
    });
    next_.setToolTip([this] {
        return QString("Click for next expression (circular)\n-- Or --\nRight-click to display last "
                       "expression ") +
               "[" + QString::number(stored_.count()) + "]";
    });
    computeAll_.setToolTip([this] {
        return "Sequentially compute all " + QString::number(stored_.count()) +
               " expressions in saved history";
    });
    keep_.onClick([this] { keepAndClear(); });
    dispose_.onClick([this] { disposeAndClear(); });
    forgetHistory_.onClick([this] { forgetAll(); });
    computeAll_.onClick([this] { computeAll(); });
    recall_.onClick([this] {
        entry_.setText(stored_.at(position_));
        afterRecall();
    });
}

void FreeFormWindow::moveBy(int step) {
    const int count = stored_.count();
    // Also keeps the remainder below from dividing by zero.
    if (count == 0)
        return;
    // Works from 0 and returns to 1-based positions. Of five, stepping back from 1 gives (0 - 1 +
    // 5) % 5 + 1 = 5, and forward from 5 gives (4 + 1 + 5) % 5 + 1 = 1. Adding count keeps the
    // left side from going negative, where % would give a negative remainder.
    position_ = (position_ - 1 + step + count) % count + 1;
}

void FreeFormWindow::addSaved(const QString& expression) {
    // Must be asked before add, after which the expression would be found in either case.
    const bool known = stored_.find(expression) != 0;
    position_ = stored_.add(expression);
    if (known)
        shownPosition_.setCaption({});
    else
        afterRecall();
    enableListKeys();
}

// Overwrites the entry with the expression at position_ and moves the focus to compute_, so
// callers that want an empty entry or another focus must set them afterwards.
void FreeFormWindow::showPosition() {
    if (position_ > stored_.count())
        position_ = stored_.count();
    const QString shown = QString("%1/%2").arg(position_).arg(stored_.count());
    positionLabel_.setCaption(shown);
    shownPosition_.setCaption(shown);
    entry_.setText(stored_.at(position_));
    compute_.setFocus();
}

void FreeFormWindow::afterRecall() {
    const bool any = stored_.count() > 0;
    previous_.setEnabled(any);
    next_.setEnabled(any);
    keep_.setEnabled(!entry_.text().isEmpty());
}

void FreeFormWindow::enableArrows() {
    const bool any = stored_.count() > 0;
    previous_.setEnabled(any);
    next_.setEnabled(any);
    // The colour depends on the entry's text, so this has to run after the text was changed.
    previous_.setBackColor(any && entry_.text().isEmpty() ? arrowReady : arrowResting);
}

void FreeFormWindow::enableListKeys() {
    const bool any = stored_.count() > 0;
    computeAll_.setEnabled(any);
    forgetHistory_.setEnabled(any);
}

void FreeFormWindow::keepAndClear() {
    // The entry is read before showPosition refills it and the next step empties it; clearing
    // earlier would store an empty text.
    addSaved(entry_.text());
    showPosition();
    entry_.setText({});
    keep_.setEnabled(false);
    dispose_.setEnabled(false);
    clearPressed_ = true;
    entry_.setFocus();
    shownPosition_.setCaption({});
    enableArrows();
}

void FreeFormWindow::disposeAndClear() {
    // When the text was not among the stored expressions, position_ and the list stay as they are
    // and only the entry is cleared.
    if (stored_.remove(entry_.text())) {
        position_ = stored_.count() > 0 ? 1 : 0;
        showPosition();
    }
    entry_.setText({});
    keep_.setEnabled(false);
    dispose_.setEnabled(false);
    shownPosition_.setCaption({});
    enableListKeys();
    clearPressed_ = true;
    enableArrows();
}

void FreeFormWindow::forgetAll() {
    if (!dialogs::ask(context(), "Confirm Clear Expression History?", 10))
        return;
    stored_.clear();
    position_ = 0;
    showPosition();
    forgetHistory_.setEnabled(false);
    keep_.setEnabled(false);
    computeAll_.setEnabled(false);
    shownPosition_.setCaption({});
    previous_.setBackColor(arrowResting);
    enableArrows();
}

void FreeFormWindow::computeAll() {
    position_ = stored_.count() > 0 ? 1 : 0;
    showPosition();
    for (int position = 1; position <= stored_.count(); ++position) {
        position_ = position;
        entry_.setText(stored_.at(position));
        // Computes without saving, so the list and position_ are not altered by the loop. A
        // failing expression is reported inside compute and the loop goes on with the next.
        compute(true, true);
    }
    clearPressed_ = false;
    previous_.setBackColor(arrowResting);
    // position_ stands on the last expression, so one step forward wraps round and shows the
    // first.
    next_.click();
    enableArrows();
    refreshResultsWindow(false);
}

} // namespace nb::expr
