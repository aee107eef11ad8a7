#pragma once

#include "platform/ui/controls/input.h"

#include <QStringList>

class QComboBox;
class QTableView;

namespace nb {

class ListModel;

/// Entries that are fetched when they are shown, so that a list may have millions.
struct ListSource {
    std::function<int()> count;
    /// The text of an entry, counted from 1. In a list box, tabs part its columns.
    std::function<QString(int index)> text;
};

/// What drop-down lists and list boxes share. Entries count from 1, and 0 is none. The `Value`
/// is the chosen entry's text (its first column), or its position once it was given a number.
/// The user's pick runs `onChange`, then `onClick`.
class List : public Input {
public:
    Value value() const override;
    /// Makes the `Value` the position.
    void valueIsIndex() { numeric_ = true; }
    int index() const { return index_; }
    /// Chooses as `setValue` does, without running the user's handlers.
    void setIndex(int index);
    /// Chooses as a user would.
    void pick(int index);
    void enter(const QString& text) override;
    /// The text of the chosen entry.
    virtual QString text() const;

    int count() const;
    QString item(int index) const;
    /// The position of the first entry with that text, blanks at its ends aside, or 0.
    int indexOf(const QString& text) const;
    /// These keep the position while the list is long enough.
    void setItems(const QStringList& items);
    void setSource(ListSource source);
    void addItem(const QString& text);
    void removeItem(int index);
    void clear() { setItems({}); }
    /// Reads the source again.
    void requery();
    /// Runs the click handlers, or without any the change handlers.
    void click(std::vector<Value> arguments = {}) override;

protected:
    void describe(ScriptObject& members) override;
    List(Container& parent, const QString& name, QWidget* widget);
    ListModel& model() const { return *model_; }
    void showValue(const Value& value) override;
    /// Marks the entry in the widget.
    virtual void showIndex(int index) = 0;
    /// Notes the chosen entry and marks it.
    void choose(int index);
    /// Changes the model, and keeps the position while the list is long enough.
    void changeEntries(const Action& change);
    /// Whether the widget is being changed by code just now.
    bool isChangingByCode() const { return changingByCode_; }

private:
    int search(const QString& text, Qt::CaseSensitivity sensitivity) const;

    ListModel* model_;
    int index_ = 0;
    bool numeric_ = false;
    bool changingByCode_ = false;
};

/// A list that drops down. Given entries at once, it starts on the first.
class DropDown : public List {
public:
    DropDown(Container& parent, const QString& name, const QStringList& items = {});

    /// Lets the user type a text that is not in the list.
    void setEditable();
    /// Shows the columns of each entry side by side; the `Value` stays the first.
    void showAllColumns();
    QString text() const override;
    void enter(const QString& text) override;

protected:
    void showValue(const Value& value) override;
    void showIndex(int index) override;
    QString clippedCaption() const override;

private:
    QComboBox* box() const;
    void showTyped(const QString& text);
};

/// A list that is always open. Enter on an entry counts as a double-click.
class ListBox : public List {
public:
    ListBox(Container& parent, const QString& name, const QStringList& items = {});

    /// Shows columns of these widths in digits; the last takes the rest.
    void setColumns(const std::vector<int>& digits);
    /// Makes room for this many entries.
    void setHeightInLines(int lines);

protected:
    void showIndex(int index) override;

private:
    QTableView* view() const;

    bool pickedByThisClick_ = false;
};

} // namespace nb
