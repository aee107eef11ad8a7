/*
 * Reads and changes a table's records, numbered from 1, over contents that are loaded at their
 * first use. Reading goes through `contents()`; changing goes through `contentsToChange()`, which
 * refuses a missing or read-only table and flags the store. Changes to stored records keep one
 * order: get the contents, tell the watchers which numbers are affected, then alter them, so that
 * a watcher still finds the old records. Derived fields are answered by functions in place of the
 * stored cells. The flags raised here tell the store what to save and announce later.
 */
#include "platform/tables/table.h"

#include "platform/core/error.h"
#include "platform/tables/ordering.h"
#include "platform/tables/storage/contents.h"
#include "platform/tables/store.h"

#include <algorithm>
#include <set>
#include <utility>

namespace nb {

// The watcher keeps a reference and uses it again in its destructor, so the table must outlive it.
RecordWatcher::RecordWatcher(Table& watched) : watched_(watched) {
    watched_.watch(*this);
}

RecordWatcher::~RecordWatcher() {
    watched_.stopWatching(*this);
}

using storage::Contents;

namespace {

/// For each field of `target`, the index of the field of the same name in `source`, or -1.
std::vector<int> matchFields(const Table& target, const Table& source) {
    std::vector<int> indexes;
    for (const FieldInfo& field : target.fields())
        indexes.push_back(source.findField(field.name));
    return indexes;
}

RecordValues matchedValues(const Table& target, Record source, const std::vector<int>& indexes) {
    RecordValues values;
    values.reserve(indexes.size());
    for (const int index : indexes) {
        // The size before the push is the index of the target field being filled. Target fields a,
        // b and a source with b alone give indexes -1, 0: a blank, then the source's b.
        const FieldKind kind = target.fields()[values.size()].kind;
        values.push_back(index < 0 ? blankValue(kind) : source.value(index));
    }
    return values;
}

[[noreturn]] void refuseMissing(const Table& table, const char* what, int number) {
    throw Error(QString("Table '%1' has no %2 %3.").arg(table.name(), what).arg(number));
}

} // namespace

bool Table::isReadOnly() const {
    // A table not loaded yet counts as writable; a computed one is given its contents when it is
    // declared.
    return contents_ && contents_->isComputed();
}

const std::vector<FieldInfo>& Table::fields() const {
    return contents().fields();
}

int Table::findField(const QString& fieldName) const {
    return indexOfField(fields(), fieldName);
}

int Table::fieldIndex(const QString& fieldName) const {
    const int index = findField(fieldName);
    if (index < 0)
        throw Error(QString("Table '%1' has no field '%2'.").arg(name_, fieldName));
    return index;
}

int Table::fieldIndex(const FieldHandle& field) const {
    const std::vector<FieldInfo>& all = fields();
    const int index = field.declaredIndex();
    // The declared index is a shortcut that holds while the field of that name stands there;
    // otherwise the name is searched for.
    const bool isInPlace = index >= 0 && index < std::ssize(all) && all[index].name == field.name();
    return isInPlace ? index : fieldIndex(field.name());
}

int Table::count() const {
    return contents().count();
}

Record Table::at(int number) {
    requireRecord(number);
    return {*this, number};
}

const Value& Table::value(int number, int fieldIndex) const {
    requireRecord(number);
    requireField(fieldIndex);
    // The result is a reference, so the computed value is kept in `latest`; the next read of the
    // same field, for any record, overwrites it.
    if (DerivedField* derived = derivedField(fieldIndex)) [[unlikely]]
        return derived->latest = derived->read(number);
    return contents_->record(number)[fieldIndex];
}

std::optional<Record> Table::find(const RecordFilter& matches) {
    for (const Record record : *this) {
        if (matches(record))
            return record;
    }
    return std::nullopt;
}

void Table::setValue(int number, int fieldIndex, Value value) {
    requireWritable();
    requireRecord(number);
    requireField(fieldIndex);
    const FieldInfo& field = fields()[fieldIndex];
    // Fitted before the comparison below, so a value that becomes equal to the stored one causes
    // no write.
    value = fitToField(field, std::move(value));
    if (const DerivedField* derived = derivedField(fieldIndex)) {
        if (!derived->write)
            throw Error(QString("Field '%1' is read-only.").arg(field.name));
        derived->write(number, value);
        noteChange();
    } else if (contents_->record(number)[fieldIndex] != value) {
        Contents& all = contentsToChange();
        tellBeforeChange(number, number);
        all.set(number, fieldIndex, std::move(value));
    }
}

Record Table::append(std::initializer_list<FieldValue> values) {
    Contents& all = contentsToChange();
    tellBeforeChange(all.count() + 1, all.count() + 1);
    all.append();
    const int number = all.count();
    try {
        for (const FieldValue& entry : values) {
            const int index = fieldIndex(entry.field);
            all.set(number, index, fitToField(all.fields()[index], entry.value));
        }
    } catch (const Error&) {
        // Takes the half-filled record out again: with 5 records before, `number` is 6 and the
        // count returns to 5.
        all.truncate(number - 1);
        throw;
    }
    return {*this, number};
}

Record Table::appendValues(RecordValues values) {
    Contents& all = contentsToChange();
    tellBeforeChange(all.count() + 1, all.count() + 1);
    all.append(std::move(values));
    return {*this, count()};
}

Record Table::appendCopy(Record source) {
    return appendValues(matchedValues(*this, source, matchFields(*this, source.table())));
}

void Table::appendFrom(Table& source, const RecordFilter& matches) {
    const std::vector<int> indexes = matchFields(*this, source);
    // The numbers are collected before the first append, so a table of 3 records appended whole to
    // itself ends with 6.
    for (const int number : recordNumbers(source, matches, {}))
        appendValues(matchedValues(*this, source.at(number), indexes));
}

void Table::remove(int number) {
    remove(std::vector{number});
}

void Table::remove(std::vector<int> numbers) {
    for (const int number : numbers)
        requireRecord(number);
    std::ranges::sort(numbers);
    const auto [end, last] = std::ranges::unique(numbers);
    numbers.erase(end, last);
    if (numbers.empty())
        return;
    Contents& all = contentsToChange();
    // Records behind the first removed one get new numbers, so the range runs to the end.
    tellBeforeChange(numbers.front(), all.count());
    all.remove(numbers);
    keepCurrentWithin();
}

void Table::removeIf(const RecordFilter& matches) {
    remove(recordNumbers(*this, matches, {}));
}

void Table::resize(int newCount) {
    if (newCount < count()) {
        Contents& all = contentsToChange();
        // Shrinking from 10 to 4 announces 5 to 10; a negative count is taken as 0.
        tellBeforeChange(std::max(newCount, 0) + 1, all.count());
        all.truncate(std::max(newCount, 0));
        keepCurrentWithin();
    }
    while (count() < newCount) {
        Contents& all = contentsToChange();
        tellBeforeChange(all.count() + 1, all.count() + 1);
        all.append();
    }
}

void Table::sort(const RecordOrder& order) {
    rearrange(recordNumbers(*this, {}, order));
}

void Table::rearrange(const std::vector<int>& numbers) {
    for (const int number : numbers)
        requireRecord(number);
    Contents& all = contentsToChange();
    tellBeforeChange(1, all.count());
    all.rearrange(numbers);
    // The current number stays and does not follow its record to a new place.
    keepCurrentWithin();
}

void Table::deriveField(const FieldHandle& field, std::function<Value(int)> read,
                        std::function<void(int, const Value&)> write) {
    const QString key = field.name().toLower();
    if (read)
        derivedFields_[key] = {std::move(read), std::move(write), {}};
    else
        derivedFields_.erase(key);
    noteChange();
}

bool Table::isMarked(int number) const {
    return contents().marks().contains(number);
}

void Table::setMarked(int number, bool marked) {
    requireRecord(number);
    if (isMarked(number) != marked) {
        Contents& all = contentsToChange();
        tellBeforeChange(number, number);
        all.setMarked(number, marked);
    }
}

int Table::markedCount() const {
    return static_cast<int>(contents().marks().size());
}

void Table::unmarkAll() {
    // The set shrinks with each call, so the first mark is fetched afresh instead of being
    // iterated.
    while (markedCount() > 0)
        setMarked(*contents().marks().begin(), false);
}

void Table::compact() {
    const std::set<int>& marks = contents().marks();
    remove(std::vector(marks.begin(), marks.end()));
}

int Table::currentNumber() const {
    return std::min(current_, count());
}

void Table::goTo(int number) {
    requireRecord(number);
    if (std::exchange(current_, number) != number)
        moved();
}

void Table::setFilter(RecordFilter filter) {
    filter_ = std::move(filter);
    noteChange();
}

void Table::setOrder(RecordOrder order) {
    order_ = std::move(order);
    noteChange();
}

void Table::close() {
    if (filter_ || !order_.empty()) {
        setFilter({});
        setOrder({});
    }
    if (std::exchange(current_, 1) != 1)
        moved();
    if (store_.selected() == this)
        store_.select(nullptr);
    // Cleared last, because a listener of `moved` that reads the table sets it again through
    // `contents()`.
    isOpen_ = false;
}

void Table::noteChange() {
    ++revision_;
    store_.hasNews_ = true;
}

Contents& Table::contents() const {
    isOpen_ = true;
    if (!contents_) [[unlikely]]
        load();
    return *contents_;
}

Contents& Table::contentsToChange() {
    // Refusal comes before loading and flagging, so a refused change leaves no trace.
    requireWritable();
    Contents& all = contents();
    noteWrite();
    return all;
}

Table::DerivedField* Table::derivedField(int fieldIndex) const {
    if (derivedFields_.empty()) [[likely]]
        return nullptr;
    // The index must be checked already; the lower-case name matches the key made in
    // `deriveField`.
    const auto found = derivedFields_.find(fields()[fieldIndex].name.toLower());
    return found == derivedFields_.end() ? nullptr : &found->second;
}

void Table::requireField(int fieldIndex) const {
    // The message counts fields from 1, so index 0 is reported as field 1.
    if (fieldIndex < 0 || fieldIndex >= contents().width()) [[unlikely]]
        refuseMissing(*this, "field", fieldIndex + 1);
}

void Table::requireRecord(int number) const {
    if (!has(number)) [[unlikely]]
        refuseMissing(*this, "record", number);
}

void Table::requireWritable() const {
    if (!exists_)
        throw Error(QString("Table '%1' does not exist.").arg(name_));
    if (isReadOnly())
        throw Error(QString("Table '%1' is read-only.").arg(name_));
}

void Table::keepCurrentWithin() {
    // On an empty table the current number is 0, but 1 is kept, so the first record added becomes
    // the current one.
    current_ = std::max(currentNumber(), 1);
}

void Table::noteWrite() {
    noteChange();
    store_.hasWrites_ = true;
}

void Table::tellBeforeChange(int first, int last) {
    if (watchers_.empty()) [[likely]]
        return;
    // One past the count is allowed for a record about to be added. Rearranging an empty table
    // gives 1 to 0, and nobody is told.
    last = std::min(last, count() + 1);
    if (first <= last)
        for (RecordWatcher* watcher : watchers_)
            watcher->beforeChange(first, last);
}

void Table::tellReplaced() {
    for (RecordWatcher* watcher : watchers_)
        watcher->afterReplacement();
}

} // namespace nb
