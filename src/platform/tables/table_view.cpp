/*
 * Works out which records a view shows and keeps them as a list of record numbers until the
 * table's revision moves. Reading methods go through `update` first, so setting a filter or an
 * order computes nothing by itself. `numbers_` is null while rows and record numbers are the same.
 * A rebuild makes a new vector instead of changing the old one, so a running iterator keeps its
 * own.
 */
#include "platform/tables/table_view.h"

#include "platform/core/error.h"
#include "platform/tables/ordering.h"
#include "platform/tables/store.h"

#include <algorithm>
#include <utility>

namespace nb {

TableView::TableView(Table& table, RecordFilter filter, RecordOrder order)
    : table_(&table), filter_(std::move(filter)), order_(std::move(order)) {}

void TableView::setFilter(RecordFilter filter) {
    filter_ = std::move(filter);
    // The table's revision has not moved, so without this `update` would keep the old rows.
    refresh();
}

void TableView::setOrder(RecordOrder order) {
    order_ = std::move(order);
    refresh();
}

int TableView::count() const {
    update();
    return numbers_ ? static_cast<int>(numbers_->size()) : table_->count();
}

Record TableView::at(int row) const {
    if (row < 1 || row > count())
        throw Error(QString("Table '%1' shows no row %2.").arg(table_->name()).arg(row));
    return {*table_, numbers_ ? (*numbers_)[row - 1] : row};
}

int TableView::rowOf(int number) const {
    update();
    if (!numbers_)
        return table_->has(number) ? number : 0;
    const auto found = std::ranges::find(*numbers_, number);
    return found == numbers_->end() ? 0 : static_cast<int>(found - numbers_->begin()) + 1;
}

std::optional<Record> TableView::seek(const Value& key) const {
    if (effectiveOrder().empty())
        throw Error(QString("Table '%1' has no order to search by.").arg(table_->name()));
    update();
    const SortKey& first = effectiveOrder().front();
    // Negated for a descending key, so that the distance rises along the rows as bisection needs.
    // Seeking 7 among 9, 7, 7, 3 gives negative, 0, 0, positive, and the first 0 is row 2.
    const auto distance = [&](int number) {
        const int difference = compareKeys(first.of(Record(*table_, number)), key);
        return first.isDescending ? -difference : difference;
    };
    const auto found = std::ranges::lower_bound(*numbers_, 0, {}, distance);
    if (found == numbers_->end() || distance(*found) != 0)
        return std::nullopt;
    return Record(*table_, *found);
}

const RecordOrder& TableView::effectiveOrder() const {
    return order_.empty() ? table_->order() : order_;
}

void TableView::update() const {
    if (revision_ == table_->revision())
        return;
    const bool hidesMarked = table_->store().hidesMarked() && table_->markedCount() > 0;
    const RecordFilter tableFilter = table_->filter();
    const auto isShown = [&](Record record) {
        return !(hidesMarked && record.isMarked()) && (!tableFilter || tableFilter(record)) &&
               (!filter_ || filter_(record));
    };
    if (hidesMarked || tableFilter || filter_ || !effectiveOrder().empty())
        numbers_ = std::make_shared<std::vector<int>>(recordNumbers(*table_, isShown, effectiveOrder()));
    else
        numbers_.reset();
    // Set last: if a filter throws, the rows still count as out of date and the next use tries
    // again.
    revision_ = table_->revision();
}

// `count_` is declared before `numbers_`, so `count()` has brought the rows up to date before they
// are shared.
TableView::Iterator::Iterator(const TableView& view)
    : table_(view.table_), count_(view.count()), numbers_(view.numbers_) {}

Record TableView::Iterator::operator*() const {
    return table_->at(numbers_ ? (*numbers_)[row_ - 1] : row_);
}

} // namespace nb
