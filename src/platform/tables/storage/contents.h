#pragma once

#include "platform/core/value.h"
#include "platform/tables/schema.h"
#include "platform/tables/storage/stored_table.h"

#include <bitset>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace nb::storage {

/// The fields, records and marks of one table as the program sees them. Records are fetched a page
/// at a time, changed in memory and handed to the database by `save`. Callers check their numbers.
class Contents {
public:
    /// Fills `cells` with whole records from number `first` on.
    using PageSource = std::function<void(int first, std::span<Value> cells)>;

    /// A new, empty table.
    explicit Contents(std::vector<FieldInfo> fields);
    /// A read-only table of computed records.
    Contents(std::vector<FieldInfo> fields, int count, PageSource source);
    /// The contents of a table in the database; nothing when it is not there.
    static std::unique_ptr<Contents> read(const StoredTable& table);

    const std::vector<FieldInfo>& fields() const { return fields_; }
    int width() const { return static_cast<int>(fields_.size()); }
    int count() const { return count_; }
    bool isComputed() const { return isComputed_; }
    const std::set<int>& marks() const { return marks_; }

    std::span<const Value> record(int number) { return cellsOf(number); }
    void set(int number, int fieldIndex, Value value);
    /// Adds a blank record.
    void append();
    /// Adds a record, fitting the values to the fields.
    void append(RecordValues values);
    void truncate(int count);
    /// Keeps the records of these numbers, with their marks, in this order.
    void rearrange(const std::vector<int>& numbers);
    void setMarked(int number, bool marked);
    /// Puts the schema's fields first, adding those that are missing; other fields stay behind.
    void conformTo(const Schema& schema);

    /// Brings the database's table up to date.
    void save(const StoredTable& table);
    /// Lets go of the pages of a very large table, once they are saved.
    void trim();

private:
    static constexpr int pageSize = 128;

    struct Page {
        std::vector<Value> cells;
        std::bitset<pageSize> unsaved;
    };

    Page& pageOf(int number) {
        const int index = (number - 1) / pageSize;
        return index < std::ssize(pages_) && pages_[index] ? *pages_[index] : fetch(index);
    }
    std::span<Value> cellsOf(int number) {
        const std::size_t slot = (number - 1) % pageSize;
        return {pageOf(number).cells.data() + slot * fields_.size(), fields_.size()};
    }
    Page& fetch(int pageIndex);
    void setCount(int count);
    void noteUnsaved(int number);
    void moveRecords(std::vector<int> places);
    void rewriteAfter(int number);
    void saveRecords(const StoredTable& table);

    std::vector<FieldInfo> fields_;
    RecordValues blankRecord_;
    int count_ = 0;
    /// A computed table's pages are added as they are read.
    std::vector<std::unique_ptr<Page>> pages_;
    std::set<int> marks_;
    PageSource source_;
    bool isComputed_ = false;

    /// Whether the database has a table of this structure.
    bool isStored_ = false;
    /// How many of the database's records still count.
    int storedCount_ = 0;
    bool isTruncated_ = false;
    bool hasUnsavedRecords_ = false;
    bool hasUnsavedMarks_ = false;
};

} // namespace nb::storage
