/*
 * Connects a control's value with the place where it is kept, through a pair of read and write
 * functions. Changes by the user and by code both store the value first and then fire their own
 * event, so a handler finds the record or setting up to date. Showing a bound value goes straight
 * to showValue and neither stores nor fires.
 */
#include "platform/ui/controls/input.h"

#include "platform/tables/store.h"
#include "platform/ui/context.h"

#include <QScopedValueRollback>

namespace nb {

void Input::setValue(const Value& value) {
    showValue(value);
    changedByCode();
}

void Input::changedByCode() {
    storeBoundValue();
    fire({EventKind::ChangeByCode});
}

void Input::bind(Binding binding) {
    binding_ = std::move(binding);
    showBoundValue();
}

void Input::bind(const SettingInfo& setting) {
    Store& store = context().store;
    // Store and setting are captured by reference and must outlive the binding.
    bind({[&store, &setting] { return store.settingValue(setting); },
          [&store, &setting](const Value& value) { store.setSettingValue(setting, value); }});
}

void Input::bind(const Record& record, const FieldHandle& field) {
    // The number is fixed here, whereas the table overload asks for the current one at each read
    // and write.
    bindToRecord(record.table(), field, [number = record.number()] { return number; });
}

void Input::bind(Table& table, const FieldHandle& field) {
    bindToRecord(table, field, [&table] { return table.currentNumber(); });
}

void Input::bindToRecord(Table& table, const FieldHandle& field, std::function<int()> number) {
    // Without such a record the control shows a null value, and writes are dropped.
    bind({[&table, field, number] { return table.has(number()) ? table[number()].value(field) : Value(); },
          [&table, field, number](const Value& value) {
              if (table.has(number()))
                  table[number()].setValue(field, value);
          }});
}

void Input::refresh() {
    showBoundValue();
    Container::refresh();
}

void Input::showBoundValue() {
    // Lets keepsItsKind tell a value from the binding from one set by code; the rollback holds
    // even if showValue throws.
    const QScopedValueRollback showing(showingBound_, true);
    if (binding_.read)
        showValue(binding_.read());
}

void Input::storeBoundValue() {
    if (binding_.write)
        binding_.write(value());
}

void Input::onChange(Action handler) {
    on(EventKind::Change, std::move(handler));
}

void Input::onAnyChange(Action handler) {
    on(EventKind::Change, handler);
    on(EventKind::ChangeByCode, std::move(handler));
}

void Input::userChanged() {
    guarded([this] {
        storeBoundValue();
        fire({EventKind::Change});
    });
}

void Input::describe(ScriptObject& members) {
    Container::describe(members);
    members.addProperty(
        "Value", [this] { return value(); }, [this](const Value& value) { setValue(value); });
}

} // namespace nb
