#pragma once

#include "platform/ui/controls/input.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <vector>

class QButtonGroup;

namespace nb {

class OptionGroup;

/// One choice of an option group.
class Option : public Control {
public:
    Option(Container& group, int position, const QString& caption);

    QString caption() const override;
    void setCaption(const QString& caption) override;
    /// Chooses the option as a user would.
    void click(std::vector<Value> arguments = {}) override;

protected:
    void describe(ScriptObject& members) override;
    QString clippedCaption() const override;

private:
    OptionGroup& group_;
    int position_;
};

/// Choices of which one holds, named `Option1`, `Option2`, …. Its `Value` is the position of the
/// chosen one, from 1; it starts at 1, and 0 chooses none. The user's choice runs the group's
/// `onChange`, then the option's `onClick`, then the group's.
class OptionGroup : public Input {
public:
    /// With `columns` 0 the options stand in one row.
    OptionGroup(Container& parent, const QString& name, const QStringList& captions, int columns = 0);
    /// Puts each option in its own cell of a grid, counted from 0: a dial, a cross of arrows.
    OptionGroup(Container& parent, const QString& name, const QStringList& captions,
                const std::vector<QPoint>& cells);

    /// Draws the options as keys, whose back colours must then tell which one is chosen.
    void setKeyLook();
    /// Keeps room for no more than `digits` figures of each caption and ends a longer one with "…",
    /// for captions that carry a user's names. Scripts still read the whole caption, and the tooltip
    /// shows it.
    void setElided(int digits = 16);

    Value value() const override { return chosen(); }
    int chosen() const;
    QString chosenCaption() const;
    void setChosen(int position) { setValue(position); }
    Option& option(int position) const;
    int count() const { return static_cast<int>(options_.size()); }
    void enter(const QString& text) override;
    /// Runs the click handlers, or without any the change handlers.
    void click(std::vector<Value> arguments = {}) override;

protected:
    void describe(ScriptObject& members) override;
    void showValue(const Value& value) override;

private:
    friend class Option;
    void addOptions(const QStringList& captions, const std::function<QPoint(int index)>& cell, int spacing);
    void pick(int position);
    int positionOf(const QString& caption) const;

    QButtonGroup* buttons_;
    std::vector<Option*> options_;
    int chosen_ = 0;
};

} // namespace nb
