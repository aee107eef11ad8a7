/*
 * Wraps a plain-text editor as an input whose value is the text exactly as code gave it, line ends
 * included, until the user or an insertion changes it. The editor holds the same text with plain
 * line ends, so given_ and the widget must be kept in step. Code that alters the widget sets
 * showing_ meanwhile, and the textChanged handler takes what is left for the user's doing and
 * reports it. Long texts that only gain something at one end are extended in place.
 */
#include "platform/ui/controls/edit_box.h"

#include "platform/core/error.h"
#include "platform/ui/theme/theme.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace nb {
namespace {

class TextEditor : public QPlainTextEdit {
public:
    QSize sizeHint() const override {
        constexpr int naturalDigits = 36;
        constexpr int naturalLines = 5;
        // A minimum height set through setHeightInLines is also the preferred height; otherwise
        // the box asks for five lines.
        return {theme::widthForDigits(*this, naturalDigits),
                minimumHeight() > 0 ? minimumHeight() : heightOf(naturalLines)};
    }
    int heightOf(int lines) const { return lines * fontMetrics().lineSpacing() + theme::margin; }
};

} // namespace

EditBox::EditBox(Container& parent, const QString& name, const QString& text)
    : Input(parent, name, new TextEditor) {
    editor()->setTabChangesFocus(true);
    // Runs before the signal is connected and without changedByCode, so the first text reaches no
    // handler.
    EditBox::showValue(text);
    QObject::connect(editor(), &QPlainTextEdit::textChanged, [this] {
        // Qt also reports changes of the text's format.
        if (showing_ || (given_ && withPlainLineEnds(*given_) == editor()->toPlainText()))
            return;
        // From here on the editor's own text is the value, and the line ends that code gave are
        // gone.
        given_.reset();
        userChanged();
    });
}

QPlainTextEdit* EditBox::editor() const {
    return static_cast<QPlainTextEdit*>(widget());
}

QString EditBox::text() const {
    return given_ ? *given_ : editor()->toPlainText();
}

void EditBox::showValue(const Value& value) {
    const QString text = value.isNull() ? QString() : value.text();
    const QString before = this->text();
    // An equal text leaves the cursor, the selection and the undo history alone.
    if (text == before)
        return;
    const QScopedValueRollback showing(showing_, true);
    const bool wasGiven = given_.has_value();
    given_ = text;
    // Only a text that still stands as code gave it is extended in place; after an edit the whole
    // is set anew.
    if (!wasGiven || !showGrowth(before, text))
        editor()->setPlainText(withPlainLineEnds(text));
}

bool EditBox::showGrowth(const QString& before, const QString& after) {
    // A long log that gains a line at one end would otherwise be laid out again whole.
    const qsizetype added = after.size() - before.size();
    // The indexing below relies on this: before.back() needs a character, and after[before.size()]
    // exists only if something was added.
    if (before.isEmpty() || added <= 0)
        return false;
    // A "\r\n" must not be cut in two, as the addition is converted on its own: "a\r" growing to
    // "a\r\nb" is refused, since the addition would start with the "\n".
    const auto splitsLineEnd = [](QChar last, QChar next) { return last == '\r' && next == '\n'; };
    QTextCursor cursor(editor()->document());
    QString addition;
    // With "a\n" growing to "a\nb\n", added is 2 and the addition is "b\n". For the other case the
    // cursor already stands at the start of the document.
    if (after.startsWith(before) && !splitsLineEnd(before.back(), after[before.size()])) {
        cursor.movePosition(QTextCursor::End);
        addition = after.right(added);
    } else if (after.endsWith(before) && !splitsLineEnd(after[added - 1], before.front())) {
        addition = after.left(added);
    } else {
        return false;
    }
    // As when the whole text is shown anew: nothing to undo, and the view at its start.
    QTextDocument& document = *editor()->document();
    const bool undoes = document.isUndoRedoEnabled();
    // Switching the history off also empties it; the old setting returns afterwards, so later
    // typing can be undone.
    document.setUndoRedoEnabled(false);
    cursor.insertText(withPlainLineEnds(addition));
    document.setUndoRedoEnabled(undoes);
    editor()->moveCursor(QTextCursor::Start);
    return true;
}

void EditBox::enter(const QString& text) {
    if (isReadOnly() || !widget()->isEnabled())
        throw Error(QString("'%1' takes no typing.").arg(name()));
    // Keeps the order of real typing: the text is shown, then stored and reported as the user's
    // change, and the loss of focus comes last.
    guarded([&] {
        showValue(text);
        editor()->moveCursor(QTextCursor::End);
        userChanged();
        fireForUser({EventKind::LostFocus});
    });
}

bool EditBox::isReadOnly() const {
    return editor()->isReadOnly();
}

void EditBox::setReadOnly(bool readOnly) {
    editor()->setReadOnly(readOnly);
}

void EditBox::setPlaceholder(const QString& hint) {
    editor()->setPlaceholderText(hint);
}

void EditBox::setWordWrap(bool wrap) {
    editor()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void EditBox::setAlignment(Qt::Alignment alignment) {
    QTextOption option = editor()->document()->defaultTextOption();
    option.setAlignment(alignment);
    editor()->document()->setDefaultTextOption(option);
}

void EditBox::hideScrollBars() {
    editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void EditBox::setFixedFont() {
    editor()->setFont(theme::fixedFont());
}

void EditBox::setHeightInLines(int lines) {
    // Worked out from the font in use now, so choose the font before the height.
    editor()->setMinimumHeight(static_cast<TextEditor*>(editor())->heightOf(lines));
}

int EditBox::cursorPosition() const {
    return editor()->textCursor().selectionStart();
}

void EditBox::select(int start, int length) {
    // The count includes the document's closing paragraph mark: "abc" counts 4, so the last cursor
    // position is 3.
    const qint64 end = editor()->document()->characterCount() - 1;
    const auto inText = [end](qint64 position) {
        return static_cast<int>(std::clamp<qint64>(position, 0, end));
    };
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(inText(start));
    // The sum is made in 64 bits so that a large length cannot overflow. In "abc", select(1, 10)
    // selects from 1 to 3; a negative length selects backwards from the start.
    cursor.setPosition(inText(qint64(start) + length), QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
}

QString EditBox::selectedText() const {
    // Qt separates the lines of a selection with U+2029 instead of "\n".
    return editor()->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
}

void EditBox::insert(const QString& text) {
    {
        const QScopedValueRollback showing(showing_, true);
        given_.reset();
        editor()->insertPlainText(withPlainLineEnds(text));
    }
    // Called outside the block, so that showing_ is restored before any handler runs.
    changedByCode();
}

void EditBox::scrollToEnd() {
    editor()->moveCursor(QTextCursor::End);
    editor()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
}

void EditBox::describe(ScriptObject& members) {
    Input::describe(members);
    members.addProperty("Text", [this] { return text(); });
    members.addProperty(
        "ReadOnly", [this] { return isReadOnly(); }, [this](bool on) { setReadOnly(on); });
    members.addProperty(
        "SelStart", [this] { return cursorPosition(); }, [this](int start) { select(start); });
    members.addProperty(
        "SelLength", [this] { return selectedText().size(); },
        [this](int length) { select(cursorPosition(), length); });
    members.addProperty(
        "SelText", [this] { return selectedText(); }, [this](const QString& text) { insert(text); });
}

} // namespace nb
