/*
 * Draws and sizes a one-line box that can carry two stepping arrows and that, while out of focus,
 * shows a marker in place of a number too wide for it. Arrow clicks, the Up and Down keys and the
 * wheel each pass `canStep` before they reach `step_`. Both sizing and painting rest on
 * `textRoom`: `frameOverhead` turns it into a cached difference for `widthFor` and `sizeHint`,
 * while `marksNumber` and `paintEvent` hold the text against it directly.
 */
#include "platform/ui/internal/line_editor.h"

#include "platform/ui/events.h"
#include "platform/ui/internal/whole_numbers.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/shaped_text.h"
#include "platform/ui/theme/theme.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace nb {
namespace {

constexpr int arrowWidth = 16;
constexpr int arrowInset = 2;
constexpr int textInset = 3;
constexpr int fewestDigits = 6;
/// A box for a single digit would leave its text against the frame.
constexpr int fewestNaturalDigits = 2;
/// What a line edit keeps free on either side of its text, inside its text margins.
constexpr int editorMargin = 2;
/// The text cursor, and the pixel that a line edit adds to the text's width before it scrolls.
constexpr int cursorRoom = 2;

class Arrow : public QAbstractButton {
public:
    explicit Arrow(Qt::ArrowType direction) : direction_(direction) {
        setAutoRepeat(true);
        // Has Qt repaint the arrow as the mouse enters or leaves, which the plate drawn under
        // `underMouse` relies on.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::ArrowCursor);
        // A click on an arrow leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
        setFixedWidth(arrowWidth);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        setAccessibleName(direction == Qt::UpArrow ? "Up" : "Down");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (isEnabled() && (isDown() || underMouse()))
            theme::drawPlate(painter, rect(), isDown() ? colors::outline : colors::hairline, {}, textInset);
        theme::drawChevron(painter, rect(), direction_, isEnabled() ? colors::quietText : colors::outline);
    }

private:
    Qt::ArrowType direction_;
};

} // namespace

LineEditor::LineEditor() {
    setTextMargins(textInset, 0, textInset, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LineEditor::setNaturalDigits(int digits) {
    digits_ = std::max(digits, fewestNaturalDigits);
    updateGeometry();
}

void LineEditor::addArrows(std::function<void(int)> step) {
    step_ = std::move(step);
    setTextMargins(textInset, 0, arrowWidth, 0);
    // The right margin has just grown from 3 to 16 without a style change to announce it, so a
    // width measured earlier no longer holds.
    overhead_ = -1;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(arrowInset, arrowInset, arrowInset, arrowInset);
    column->setSpacing(0);
    // Up comes first and so stands on top; equal stretch gives each arrow half the height.
    for (const int direction : {1, -1}) {
        auto* arrow = new Arrow(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        column->addWidget(arrow, 1);
        // `canStep` is asked at each click, since the box may become read-only after the arrows
        // were added.
        connect(arrow, &QAbstractButton::clicked, this, [this, direction] {
            if (canStep())
                step_(direction);
        });
    }
    column->setAlignment(Qt::AlignRight);
}

void LineEditor::showArrowsOnly() {
    arrowsOnly_ = true;
    setReadOnly(true);
    // Hides the text, and also keeps `marksNumber` false, so no marker is painted behind the
    // arrows.
    setEchoMode(NoEcho);
    // The arrows plus the layout's margins: 16 + 2 * 2 = 20 pixels.
    setFixedWidth(arrowWidth + 2 * arrowInset);
    // Nothing can be typed here, so Tab passes it by; a click still lets the arrow keys step it.
    setFocusPolicy(Qt::ClickFocus);
}

QRect LineEditor::textRoom() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins()).adjusted(editorMargin, 0, -editorMargin, 0);
}

int LineEditor::frameOverhead() const {
    // Negative means not yet measured. The difference is taken to be the same at any width: a box
    // of 100 with a room of 80 gives 20, and 20 serves for every other width.
    if (overhead_ < 0)
        overhead_ = width() - textRoom().width();
    return overhead_;
}

int LineEditor::widthFor(const QString& text) const {
    return widestFiguresWidth(*this, text) + cursorRoom + frameOverhead();
}

void LineEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        overhead_ = -1;
    QLineEdit::changeEvent(event);
}

// A focused box shows its real text for editing. Text that exactly fills the room still counts as
// whole: in a room of 60, a text of 58 with its 2 for the cursor stays, and one of 59 gives way to
// the marker.
bool LineEditor::marksNumber() const {
    return !hasFocus() && echoMode() == Normal && isFigures(text()) &&
           theme::textWidth(*this, text()) + cursorRoom > textRoom().width();
}

void LineEditor::paintEvent(QPaintEvent* event) {
    if (!marksNumber())
        return QLineEdit::paintEvent(event);
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // Only the empty panel is drawn by the style; the base class would paint the cut-off number as
    // well.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect room = textRoom();
    const auto width = [this](const QString& text) { return theme::textWidth(*this, text); };
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The marker gets the room less `cursorRoom`, the same limit by which `marksNumber` judged the
    // text.
    painter.drawText(room, static_cast<int>(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                     numberMarker(room.width() - cursorRoom, width));
}

QSize LineEditor::sizeHint() const {
    // At least the width that shows so many digits whole, however the style frames the text.
    const int digits = theme::digitsWidth(*this, digits_) + cursorRoom + frameOverhead();
    // With arrows the right margin is 16 instead of 3, so 13 pixels are added to the theme's
    // width. A minimum width that was set overrides the result, which is how the arrows-only box
    // keeps its 20.
    const int natural =
        std::max(theme::widthForDigits(*this, digits_) + (step_ ? arrowWidth - textInset : 0), digits);
    return {minimumWidth() > 0 ? minimumWidth() : natural,
            std::max(theme::controlHeight, fontMetrics().height() + textInset)};
}

QSize LineEditor::minimumSizeHint() const {
    const QSize natural = sizeHint();
    // With arrows the box may not shrink below its hint. Without them it may go down to six
    // digits: a box for 16 digits shrinks to 6, one for 4 stays at 4.
    return step_ ? natural
                 : natural.boundedTo({theme::widthForDigits(*this, fewestDigits), natural.height()});
}

void LineEditor::keyPressEvent(QKeyEvent* event) {
    if (canStep() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down))
        step_(event->key() == Qt::Key_Up ? 1 : -1);
    else
        QLineEdit::keyPressEvent(event);
}

void LineEditor::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event goes on to the parent, so a box that cannot step lets the area around
    // it scroll.
    if (canStep())
        forEachNotch(*event, wheelAngle_, step_);
    else
        event->ignore();
}

} // namespace nb
