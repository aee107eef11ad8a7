/*
 * Carries typing in a one-line box into its value. An edit passes the optional filter and reaches
 * typed, which reads the text and reports a change; commit closes the entry on Enter, on Tab or
 * when the box is left. The two share edited_, which typed sets and commit clears, so a box
 * without typing commits nothing. Text from code goes through showText instead.
 */
#include "platform/ui/controls/text_box.h"

#include "platform/core/error.h"
#include "platform/core/value_text.h"
#include "platform/ui/context.h"
#include "platform/ui/internal/line_editor.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QValidator>

namespace nb {
namespace {

/// Lets a function decide, and adjust, what the user may type.
class TypingFilter : public QValidator {
public:
    TypingFilter(QLineEdit* editor, std::function<bool(QString&)> accepts)
        : QValidator(editor), accepts_(std::move(accepts)) {}

    // Equality comes first, so text set by code passes unaltered, whereas accepts_ may rewrite it.
    // With a limit of 3 and "ABCDE" set by code, "ABCD" passes because it is shorter than a text
    // that itself fails; once "ABC" is reached, a fourth character is refused. Intermediate is not
    // used, since QLineEdit would then hold back returnPressed.
    State validate(QString& text, int&) const override {
        // What code has put in the box may be shortened, even while it is still too long.
        const bool isAllowed =
            text == shown_ || accepts_(text) || (text.size() < shown_.size() && !accepts_(shown_));
        if (isAllowed)
            shown_ = text;
        return isAllowed ? Acceptable : Invalid;
    }
    void allow(const QString& text) { shown_ = text; }

private:
    std::function<bool(QString&)> accepts_;
    mutable QString shown_;
};

} // namespace

LineBox::LineBox(Container& parent, const QString& name) : Input(parent, name, new LineEditor) {
    // Unlike textChanged, textEdited stays silent on setText, so a value shown by code does not
    // count as typing.
    QObject::connect(editor(), &QLineEdit::textEdited, [this](const QString& text) { typed(text); });
    QObject::connect(editor(), &QLineEdit::returnPressed, [this] { guarded([this] { commit(); }); });
    onLeave([this] { commit(); });
    // Taken before Tab moves on, so that a box which the entry enables is the next stop.
    onKey([this](const KeyStroke& stroke) {
        if (stroke.code == keycode::tab || stroke.code == keycode::shiftTab)
            guarded([this] { commit(); });
        return false;
    });
}

LineEditor* LineBox::editor() const {
    return static_cast<LineEditor*>(widget());
}

QString LineBox::text() const {
    return editor()->text();
}

QString LineBox::clippedCaption() const {
    return editor()->marksNumber() ? editor()->text() : QString();
}

void LineBox::showText(const QString& text) {
    if (text == editor()->text())
        return;
    // The filter must know the text before setText validates it. The cast relies on the editor's
    // validator coming from filterTyping.
    if (const QValidator* filter = editor()->validator())
        static_cast<TypingFilter*>(const_cast<QValidator*>(filter))->allow(text);
    const int cursor = editor()->cursorPosition();
    editor()->setText(text);
    // During an entry the cursor keeps its place; otherwise it goes to the start, so that a long
    // text shows its beginning.
    editor()->setCursorPosition(edited_ ? cursor : 0);
}

void LineBox::filterTyping(std::function<bool(QString&)> accepts) {
    // setValidator does not delete the former filter, which would otherwise live as long as the
    // editor.
    delete editor()->validator();
    auto* filter = new TypingFilter(editor(), std::move(accepts));
    filter->allow(text());
    editor()->setValidator(filter);
}

void LineBox::typed(const QString& text) {
    edited_ = true;
    readTyped(text);
    userChanged();
}

// Inserts one character at a time, so the filter judges each as if typed: with a limit of 3,
// "ABCDE" leaves "ABC". Signals are blocked meanwhile, and the single call of typed reports one
// change. LostFocus then follows, as when a user leaves the box.
void LineBox::enter(const QString& text) {
    if (isReadOnly() || !widget()->isEnabled())
        throw Error(QString("'%1' takes no typing.").arg(name()));
    guarded([&] {
        {
            const QSignalBlocker asOneChange(editor());
            editor()->clear();
            for (const QChar character : text)
                editor()->insert(character);
        }
        typed(editor()->text());
        fireForUser({EventKind::LostFocus});
    });
}

void LineBox::commit() {
    // Cleared before any handler runs, so a commit that a handler sets off, or the one on leaving
    // after Tab, does nothing.
    if (!std::exchange(edited_, false))
        return;
    const Value before = value();
    finishTyping();
    // Typing has already reported its changes; this reports only what finishTyping altered. Commit
    // fires either way.
    if (value() != before)
        userChanged();
    fire({EventKind::Commit});
}

bool LineBox::isReadOnly() const {
    return editor()->isReadOnly();
}

// A read-only box can still be clicked, to select and copy its text, but Tab passes it by.
void LineBox::setReadOnly(bool readOnly) {
    editor()->setReadOnly(readOnly);
    editor()->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

void LineBox::setAlignment(Qt::Alignment alignment) {
    editor()->setAlignment(alignment | Qt::AlignVCenter);
}

void LineBox::setPlaceholder(const QString& hint) {
    editor()->setPlaceholderText(hint);
}

void LineBox::setNumberLook(std::optional<double> points) {
    setFigures(points, QFont::Normal);
}

void LineBox::setFigures(std::optional<double> points, QFont::Weight weight) {
    QFont figures = theme::figureFont(points.value_or(editor()->font().pointSizeF()));
    if (weight != QFont::Normal)
        figures.setWeight(weight);
    editor()->setFont(figures);
    setAlignment(Qt::AlignRight);
}

void LineBox::setWidthFor(const QString& widest) {
    editor()->setFixedWidth(editor()->widthFor(widest));
}

void LineBox::keepRoomFor(const QString& widest) {
    editor()->setMinimumWidth(std::max(editor()->minimumWidth(), editor()->widthFor(widest)));
}

void LineBox::setWidthInDigits(int digits) {
    Control::setWidthInDigits(digits);
    keepRoomFor(QString(digits, u'0'));
}

void LineBox::setResultLook() {
    setReadOnly();
    setFigures({}, QFont::DemiBold);
    setBackColor(colors::selection);
}

void LineBox::setDisplayLook(const QColor& figures, std::optional<double> points) {
    setReadOnly();
    // Comes after setReadOnly, which sets a focus policy of its own.
    refuseFocus();
    setNumberLook(points);
    setCursor(Qt::ArrowCursor);
    setColors(colors::display, figures);
}

void LineBox::selectAll() {
    editor()->selectAll();
}

void LineBox::selectOnEntry() {
    // Queued, because the click that brings the focus sets the cursor afterwards.
    onFocus([this] {
        selectAll();
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QMetaObject::invokeMethod(editor(), &QLineEdit::selectAll, Qt::QueuedConnection);
    });
}

int LineBox::cursorPosition() const {
    return editor()->cursorPosition();
}

void LineBox::setCursorPosition(int position) {
    editor()->setCursorPosition(position);
}

void LineBox::onCommit(Action handler) {
    on(EventKind::Commit, std::move(handler));
}

void LineBox::onEnter(Action handler) {
    onKey([this, handler = std::move(handler)](const KeyStroke& stroke) {
        if (stroke.code != keycode::enter)
            return false;
        // The handler must find the finished value, so the entry is committed first.
        commit();
        handler();
        return true;
    });
}

void LineBox::describe(ScriptObject& members) {
    Input::describe(members);
    members.addProperty("Text", [this] { return text(); });
    members.addProperty(
        "ReadOnly", [this] { return isReadOnly(); }, [this](bool on) { setReadOnly(on); });
    members.addProperty(
        "SelStart", [this] { return cursorPosition(); },
        [this](int position) { setCursorPosition(position); });
    members.addProperty("SelText", [this] { return editor()->selectedText(); });
    describeEvent(members, "Valid", EventKind::Commit);
}

TextBox::TextBox(Container& parent, const QString& name, const QString& text) : LineBox(parent, name) {
    TextBox::showValue(text);
}

// value_ keeps what code gave rather than the text shown, so a date stays a date until the user
// types; null becomes empty text.
void TextBox::showValue(const Value& value) {
    showText(value.isDateTime() ? context().windows.shownDateTime(value.dateTime()) : valueText(value));
    value_ = value.isNull() ? Value("") : value;
}

void TextBox::readTyped(const QString& text) {
    value_ = text;
}

void TextBox::setMaxLength(int characters) {
    constexpr int widestByLength = 16;
    maxLength_ = characters;
    // Makes room for one character more than the limit, up to 16: a limit of 5 gives 6, and 40
    // gives 16.
    editor()->setNaturalDigits(std::min(characters + 1, widestByLength));
    applyLimits();
}

void TextBox::setUpperCase() {
    upperCase_ = true;
    applyLimits();
}

void TextBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    applyLimits();
}

// Must run again after a change of pattern_, which the filter holds as a compiled copy. Capitals
// are made before matching, so with setUpperCase a pattern has to accept capitals. A partial match
// passes, or nothing could be typed: for \d{4}, "12" passes and "1a" does not. Empty text passes
// too, so the box can be cleared, and a maxLength_ of 0 sets no limit.
void TextBox::applyLimits() {
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(pattern_.isEmpty() ? ".*" : pattern_));
    filterTyping([this, pattern](QString& text) {
        if (upperCase_)
            text = text.toUpper();
        const auto match = pattern.match(text, 0, QRegularExpression::PartialPreferCompleteMatch);
        return (maxLength_ == 0 || text.size() <= maxLength_) &&
               (text.isEmpty() || match.hasMatch() || match.hasPartialMatch());
    });
}

void TextBox::setSecret() {
    editor()->setEchoMode(QLineEdit::Password);
}

} // namespace nb
