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
///
/// Pages hold the database's rows by key. A removal leaves a hole among the keys, so that the
/// records behind it keep theirs; once the holes grow many, saving lays the records out afresh.
class Contents {
public:
    /// Fills `cells` with whole records from key `first` on.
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
    /// Removes the records of these numbers, which are in order and distinct, with their marks.
    void remove(const std::vector<int>& numbers);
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

    int lastKey() const { return count_ + static_cast<int>(holes_.size()); }
    int keyOf(int number) const { return holes_.empty() ? number : number + holesBefore(number); }
    int holesBefore(int number) const;
    Page& pageOf(int key) {
        const int index = (key - 1) / pageSize;
        return index < std::ssize(pages_) && pages_[index] ? *pages_[index] : fetch(index);
    }
    std::span<Value> cellsAt(int key) {
        const std::size_t slot = (key - 1) % pageSize;
        return {pageOf(key).cells.data() + slot * fields_.size(), fields_.size()};
    }
    std::span<Value> cellsOf(int number) { return cellsAt(keyOf(number)); }
    Page& fetch(int pageIndex);
    void fetchAfter(int key);
    void setLastKey(int key);
    void noteUnsaved(int key);
    void moveRecords(std::vector<int> places);
    void cutStoredAfter(int key);
    void layOutAfter(int number);
    void saveHoles(const StoredTable& table);
    void saveRecords(const StoredTable& table);

    std::vector<FieldInfo> fields_;
    RecordValues blankRecord_;
    int count_ = 0;
    /// The keys below the last that hold no record, in order.
    std::vector<int> holes_;
    /// A computed table's pages are added as they are read.
    std::vector<std::unique_ptr<Page>> pages_;
    std::set<int> marks_;
    PageSource source_;
    bool isComputed_ = false;

    /// Whether the database has a table of this structure.
    bool isStored_ = false;
    /// The database's rows up to this key still count.
    int storedLastKey_ = 0;
    bool isTruncated_ = false;
    /// Keys that have become holes since the last save, in any order.
    std::vector<int> unsavedHoles_;
    bool hasUnsavedRecords_ = false;
    bool hasUnsavedMarks_ = false;
};

} // namespace nb::storage
