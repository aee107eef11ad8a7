#pragma once

#include "platform/ui/controls/input.h"

class QPlainTextEdit;

namespace nb {

/// Free text of many lines, which end in "\n" once the user has edited it.
class EditBox : public Input {
public:
    EditBox(Container& parent, const QString& name, const QString& text = {});

    Value value() const override { return text(); }
    QString text() const;
    void setText(const QString& text) { setValue(text); }
    void enter(const QString& text) override;

    bool isReadOnly() const;
    void setReadOnly(bool readOnly = true);
    void setPlaceholder(const QString& hint);
    void setWordWrap(bool wrap);
    /// Aligns every line, as a message box centres its lines.
    void setAlignment(Qt::Alignment alignment);
    void hideScrollBars();
    /// Uses the font whose characters all have one width.
    void setFixedFont();
    /// Makes room for this many lines.
    void setHeightInLines(int lines);

    int cursorPosition() const;
    void select(int start, int length = 0);
    QString selectedText() const;
    /// Replaces the selection, or inserts at the cursor, as a change by code.
    void insert(const QString& text);
    void scrollToEnd();

protected:
    void describe(ScriptObject& members) override;
    void showValue(const Value& value) override;

private:
    QPlainTextEdit* editor() const;
    /// Shows `after` by adding to the ends of `before`, when that is all that changed.
    bool showGrowth(const QString& before, const QString& after);

    /// The text as code gave it, with its own line ends, until it is edited.
    std::optional<QString> given_;
    bool showing_ = false;
};

} // namespace nb
