// The store's settings: each is a field of the one record of `CalcSaveParams`.

#include "platform/tables/store.h"

#include <utility>

namespace nb {

Value Store::settingValue(const SettingInfo& setting) {
    const int index = settingIndex(setting);
    if (settings().isEmpty())
        return setting.defaultValue();
    const Value& stored = settings().value(1, index);
    return setting.accepts(stored) ? stored : setting.defaultValue();
}

void Store::setSettingValue(const SettingInfo& setting, Value value) {
    const int index = settingIndex(setting);
    if (settings().isEmpty())
        settings().appendValues(settings().schema_->initialValues());
    settings().setValue(1, index, std::move(value));
}

Table& Store::settings() {
    if (!settings_) {
        // No window uses this field; it keeps the table from being without fields.
        Schema schema("CalcSaveParams", 1);
        schema.addField({"nplotdom", FieldKind::Number});
        declareOne(schema);
        settings_ = &table(schema.tableName());
    }
    return *settings_;
}

void Store::declareOne(const SettingInfo& setting) {
    requireIdentifier(setting.key(), "field");
    settings().declareField(setting.field(), setting.defaultValue());
    settings().conformToSchema();
}

int Store::settingIndex(const SettingInfo& setting) {
    // Declared fields stand first in a table, so the schema's index is the table's.
    const std::vector<FieldInfo>& declared = settings().schema_->structure();
    if (indexOfField(declared, setting.key()) < 0)
        declareOne(setting);
    return indexOfField(declared, setting.key());
}

} // namespace nb
