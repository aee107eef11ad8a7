#pragma once

#include "platform/tables/record.h"
#include "platform/tables/table.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace nb {

/// The records of a table as a list, grid or report shows them: those that pass the table's filter
/// and the view's own, without the marked ones while the store hides them, in the view's order or
/// else the table's. Rows count from 1.
///
/// A view follows its table. With nothing to leave out or to order it costs nothing, whatever the
/// table's size; otherwise it is worked out again at the first use after a change.
class TableView {
public:
    explicit TableView(Table& table, RecordFilter filter = {}, RecordOrder order = {});

    Table& table() const { return *table_; }
    void setFilter(RecordFilter filter);
    void setOrder(RecordOrder order);
    /// Forgets the rows, for a filter or an order that depends on something outside the table.
    void refresh() { revision_.reset(); }

    int count() const;
    bool isEmpty() const { return count() == 0; }
    /// The record in that row; an error when there is none.
    Record at(int row) const;
    Record operator[](int row) const { return at(row); }
    /// The row that shows a record number, or 0.
    int rowOf(int number) const;

    /// The first record whose first key equals `key`, by bisection. The view must have an order.
    std::optional<Record> seek(const Value& key) const;

    /// Keeps the rows that the view had when a loop began, so that the loop may change fields.
    class Iterator {
    public:
        explicit Iterator(const TableView& view);

        Record operator*() const;
        void operator++() { ++row_; }
        bool operator==(std::default_sentinel_t) const { return row_ > count_; }

    private:
        Table* table_;
        int count_;
        std::shared_ptr<const std::vector<int>> numbers_;
        int row_ = 1;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    const RecordOrder& effectiveOrder() const;
    void update() const;

    Table* table_;
    RecordFilter filter_;
    RecordOrder order_;
    mutable std::optional<std::uint64_t> revision_;
    /// The record numbers row by row; nothing when the rows are the table's own.
    mutable std::shared_ptr<const std::vector<int>> numbers_;
};

} // namespace nb
