#pragma once

#include "platform/ui/controls/input.h"

#include <QFont>

#include <optional>

namespace nb {

class LineEditor;

/// What the boxes of one line share.
class LineBox : public Input {
public:
    /// The text as it is shown.
    QString text() const;
    void enter(const QString& text) override;

    bool isReadOnly() const;
    void setReadOnly(bool readOnly = true);
    void setAlignment(Qt::Alignment alignment);
    /// A grey hint in the empty box.
    void setPlaceholder(const QString& hint);
    /// Right-aligned in figures of one width, at `points` or else at the box's present size.
    void setNumberLook(std::optional<double> points = {});
    /// Makes the box exactly as wide as shows this text whole, such as the widest number of a mask.
    void setWidthFor(const QString& widest);
    /// Keeps the box at least that wide.
    void keepRoomFor(const QString& widest);
    /// Room for so many digits beside the box's arrows, if it has any.
    void setWidthInDigits(int digits) override;
    /// Read-only, bold and tinted, for the figure that a window is there to compute.
    void setResultLook();
    /// Read-only and right-aligned on the dark ground, with figures in `figures`, at `points` or
    /// else at the box's present size.
    void setDisplayLook(const QColor& figures, std::optional<double> points = {});
    void selectAll();
    /// Selects the whole text whenever the box gets the focus.
    void selectOnEntry();
    int cursorPosition() const;
    void setCursorPosition(int position);

    /// Runs when the user has changed the text and then presses Enter or leaves the box.
    void onCommit(Action handler);
    /// Runs when the user presses Enter in the box.
    void onEnter(Action handler);

protected:
    LineBox(Container& parent, const QString& name);
    LineEditor* editor() const;
    /// Shows a text with its start in view, unless it is showing already.
    void showText(const QString& text);
    /// Sets what the user may type. The function may also change the text.
    void filterTyping(std::function<bool(QString& text)> accepts);
    /// Reads the value from the text that the user has just changed.
    virtual void readTyped(const QString& text) = 0;
    /// Tidies the text when the user's edit ends.
    virtual void finishTyping() {}
    /// The whole number while the box shows the marker in its place.
    QString clippedCaption() const override;
    /// Whether the user has typed since the last commit.
    bool isTyping() const { return edited_; }
    /// Ends the user's edit, if there is one.
    void commit();
    void describe(ScriptObject& members) override;

private:
    void typed(const QString& text);
    /// Each change of an editor's font lays its text out again, so a look sets its font once.
    void setFigures(std::optional<double> points, QFont::Weight weight);

    bool edited_ = false;
};

/// One line of free text. Code may also put a number or a date in it, which stays its `Value`
/// until the user types.
class TextBox : public LineBox {
public:
    TextBox(Container& parent, const QString& name, const QString& text = {});

    Value value() const override { return value_; }
    void setText(const QString& text) { setValue(text); }
    /// These limit what the user can type, not what code sets.
    void setMaxLength(int characters);
    void setUpperCase();
    /// Lets through only texts that match a regular expression, or may come to: "[0-9]*".
    void setPattern(const QString& pattern);
    /// Shows dots in place of the characters.
    void setSecret();

protected:
    void showValue(const Value& value) override;
    void readTyped(const QString& text) override;

private:
    void applyLimits();

    Value value_;
    QString pattern_;
    int maxLength_ = 0;
    bool upperCase_ = false;
};

} // namespace nb
