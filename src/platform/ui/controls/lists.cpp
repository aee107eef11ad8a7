/*
 * Keeps the chosen position of a list and carries out each way to change it, by user, code or
 * script. All of them end in choose(), which checks the position, notes it and has the subclass
 * mark it. Only pick() stores the bound value and fires events, while setIndex() and the scripts'
 * setters report through changedByCode(). Changes to the entries go through changeEntries(), which
 * holds the same changingByCode_ flag as choose().
 */
#include "platform/ui/controls/lists.h"

#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/ui/internal/list_model.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace nb {

List::List(Container& parent, const QString& name, QWidget* widget)
    : Input(parent, name, widget), model_(new ListModel(widget)) {}

Value List::value() const {
    return numeric_ ? Value(index_) : Value(text());
}

QString List::text() const {
    return item(index_).section('\t', 0, 0);
}

int List::count() const {
    return model_->rowCount();
}

QString List::item(int index) const {
    return model_->text(index);
}

int List::indexOf(const QString& text) const {
    return search(text, Qt::CaseSensitive);
}

// Compares first columns one after the other, so a list with a source fetches its texts up to the
// first match.
int List::search(const QString& text, Qt::CaseSensitivity sensitivity) const {
    const QString wanted = text.trimmed();
    for (int index = 1; index <= count(); ++index) {
        if (item(index).section('\t', 0, 0).trimmed().compare(wanted, sensitivity) == 0)
            return index;
    }
    return 0;
}

void List::choose(int index) {
    // Restores the former value rather than false, so the flag stays on when changeEntries() is
    // the caller.
    const QScopedValueRollback byCode(changingByCode_, true);
    index_ = index >= 1 && index <= count() ? index : 0;
    showIndex(index_);
}

void List::setIndex(int index) {
    choose(index);
    changedByCode();
}

void List::showValue(const Value& value) {
    // Returns before numeric_ is touched, so clearing the choice keeps the kind of the value.
    if (value.isNull())
        return choose(0);
    // Of entries with the same text, the chosen one stays.
    if (value.isNumber() || value.text() != List::text())
        choose(value.isNumber() ? clampedInt(value.number()) : indexOf(value.text()));
    if (!keepsItsKind())
        numeric_ = value.isNumber();
}

// The choice and the bound value are in place before the handlers run. Picking the same entry
// again fires both events again.
void List::pick(int index) {
    choose(index);
    storeBoundValue();
    fire({EventKind::Change});
    fire({EventKind::Click});
}

void List::enter(const QString& text) {
    // An exact match wins: with "ab" and "AB", "AB" enters 2, while "Ab" finds only the 1 of the
    // second search.
    int index = indexOf(text);
    if (index == 0)
        index = search(text, Qt::CaseInsensitive);
    if (index == 0 || !widget()->isEnabled())
        throw Error(QString("'%1' does not offer the entry '%2'.").arg(name(), text));
    guarded([this, index] { pick(index); });
}

void List::changeEntries(const Action& change) {
    const QScopedValueRollback byCode(changingByCode_, true);
    change();
    // It is the position that stays, not the text: 5 stays 5 in a list of 8 entries and becomes 0
    // in one of 4.
    choose(index_);
}

void List::setItems(const QStringList& items) {
    changeEntries([&] { model_->setItems(items); });
}

void List::setSource(ListSource source) {
    changeEntries([&] { model_->setSource(std::move(source)); });
}

void List::requery() {
    changeEntries([this] { model_->recount(); });
}

void List::addItem(const QString& text) {
    setItems(model_->items() << text);
}

void List::removeItem(int index) {
    if (index < 1 || index > count())
        return;
    QStringList items = model_->items();
    items.removeAt(index - 1);
    // Adjusted before setItems(), which keeps the position: with 4 chosen, removing 2 makes it 3,
    // the same entry, and removing 4 leaves none.
    if (index <= index_)
        index_ = index == index_ ? 0 : index_ - 1;
    setItems(items);
}

void List::click(std::vector<Value> arguments) {
    clickOrChange(std::move(arguments));
}

void List::describe(ScriptObject& members) {
    Input::describe(members);
    members.addProperty(
        "ListIndex", [this] { return index(); }, [this](int index) { setIndex(index); });
    members.addProperty("ListCount", [this] { return count(); });
    members.addProperty("Text", [this] { return text(); });
    members.addProperty(
        "DisplayValue", [this] { return text(); },
        [this](const QString& text) {
            // showValue() may switch the value to text, so the former kind is put back.
            const bool wasNumeric = numeric_;
            showValue(text);
            numeric_ = wasNumeric;
            changedByCode();
        });
    members.addIndexed("List(index, column)", [this](int index, std::optional<int> column) {
        return item(index).section('\t', column.value_or(1) - 1, column.value_or(1) - 1);
    });
    members.addMethod("Requery", [this] { requery(); });
    members.addMethod("AddItem(text)", [this](const QString& text) { addItem(text); });
    members.addMethod("RemoveItem(index)", [this](int index) { removeItem(index); });
    members.addMethod("Clear", [this] { clear(); });
}

} // namespace nb
