#pragma once

#include "platform/ui/container.h"

#include <functional>

namespace nb {

class FieldHandle;
class Record;
class SettingInfo;
class Table;

/// Where a control's value is kept.
struct Binding {
    std::function<Value()> read;
    std::function<void(const Value&)> write;
};

/// A control that has a `Value`, which may be bound to a field or a setting.
class Input : public Container {
public:
    using Container::Container;

    virtual Value value() const = 0;
    /// Shows the value and stores a bound field. It is neither clamped nor rounded, and only the
    /// `onAnyChange` handlers run.
    void setValue(const Value& value);
    /// Does what a user does who types the text and leaves the box, or picks that entry.
    virtual void enter(const QString& text) = 0;

    /// Shows the bound value now and at every `refresh`, and stores every change.
    void bind(Binding binding);
    void bind(const SettingInfo& setting);
    void bind(const Record& record, const FieldHandle& field);
    /// Binds to a field of whichever record of the table is the current one.
    void bind(Table& table, const FieldHandle& field);
    void unbind() { binding_ = {}; }
    void refresh() override;

    /// Runs after each change by the user, once a bound field has been stored.
    void onChange(Action handler);
    /// Runs after a change by the user, by code or by a script.
    void onAnyChange(Action handler);

protected:
    /// Puts a value into the widget; throws when it is of the wrong kind.
    virtual void showValue(const Value& value) = 0;
    /// To be called when the user has changed the widget.
    void userChanged();
    /// Stores a bound field and runs the `onAnyChange` handlers.
    void changedByCode();
    void storeBoundValue();
    /// Whether the value being shown must not change the kind of `Value`, as a bound field fixes it.
    bool keepsItsKind() const { return binding_.read && !showingBound_; }
    void describe(ScriptObject& members) override;

private:
    void bindToRecord(Table& table, const FieldHandle& field, std::function<int()> number);
    void showBoundValue();

    Binding binding_;
    bool showingBound_ = false;
};

} // namespace nb
