/*
 * Keeps a table's records in memory as pages of 128 consecutive keys, filled on demand from a
 * source that reads the database or computes. Callers speak of record numbers, which run without
 * gaps; keyOf turns a number into a key by counting the holes before it. Changes to a stored table
 * stay in memory, noted as unsaved records, holes, marks or a cut, until save passes them on in a
 * fixed order. trim drops pages without looking at their unsaved bits, so it must follow a save.
 */
#include "platform/tables/storage/contents.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace nb::storage {

namespace {

/// A table of more cells than this is not kept in memory from one action to the next.
constexpr std::size_t mostCellsKept = 2'000'000;

bool holdsText(FieldKind kind) {
    return kind == FieldKind::Text || kind == FieldKind::Memo;
}

bool holdSameKind(const FieldInfo& left, const FieldInfo& right) {
    return left.kind == right.kind || (holdsText(left.kind) && holdsText(right.kind));
}

Contents::PageSource pagesOf(const StoredTable& table, const std::vector<FieldInfo>& fields) {
    return [=](int first, std::span<Value> cells) { table.readRecords(fields, first, cells); };
}

} // namespace

Contents::Contents(std::vector<FieldInfo> fields) : fields_(std::move(fields)) {
    for (const FieldInfo& field : fields_)
        blankRecord_.push_back(blankValue(field.kind));
}

Contents::Contents(std::vector<FieldInfo> fields, int count, PageSource source)
    : Contents(std::move(fields)) {
    source_ = std::move(source);
    isComputed_ = true;
    // Millions of primes cost nothing until their pages are read.
    count_ = count;
}

std::unique_ptr<Contents> Contents::read(const StoredTable& table) {
    auto contents = std::make_unique<Contents>(table.readFields());
    if (contents->fields_.empty())
        return nullptr;
    contents->source_ = pagesOf(table, contents->fields_);
    contents->isStored_ = true;
    Numbering numbering = table.readNumbering();
    contents->holes_ = std::move(numbering.holes);
    contents->count_ = numbering.lastKey - static_cast<int>(contents->holes_.size());
    contents->storedLastKey_ = numbering.lastKey;
    contents->setLastKey(numbering.lastKey);
    contents->marks_ = table.readMarks();
    return contents;
}

void Contents::set(int number, int fieldIndex, Value value) {
    const int key = keyOf(number);
    cellsAt(key)[fieldIndex] = std::move(value);
    noteUnsaved(key);
}

void Contents::append() {
    const int key = lastKey() + 1;
    // Key 129 is the first on a new page, as 128 % 128 is 0. The first page reserves no room,
    // which keeps a small table small.
    if ((key - 1) % pageSize == 0) {
        pages_.push_back(std::make_unique<Page>());
        if (key > 1)
            pages_.back()->cells.reserve(pageSize * fields_.size());
    }
    // The count rises after this line: pageOf may have to fetch the last page, and fetch sizes it
    // by lastKey(), which must not yet include the new record.
    std::vector<Value>& cells = pageOf(key).cells;
    cells.insert(cells.end(), blankRecord_.begin(), blankRecord_.end());
    ++count_;
    noteUnsaved(key);
}

void Contents::append(RecordValues values) {
    // Surplus values are dropped and missing ones stay blank. The values are fitted before the
    // record is added, so a refused one leaves the table unchanged.
    values.resize(std::min(values.size(), fields_.size()));
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = fitToField(fields_[index], std::move(values[index]));
    append();
    std::ranges::move(values, cellsAt(lastKey()).begin());
}

void Contents::truncate(int count) {
    // The key is worked out while the holes are still whole. With holes 3 and 5 among keys 1 to 6,
    // truncate(3) finds key 4, drops hole 5 and leaves 3 records up to key 4.
    const int last = count == 0 ? 0 : keyOf(count);
    holes_.erase(std::ranges::upper_bound(holes_, last), holes_.end());
    count_ = count;
    setLastKey(last);
    cutStoredAfter(last);
    if (std::erase_if(marks_, [count](int number) { return number > count; }) > 0)
        hasUnsavedMarks_ = true;
}

void Contents::remove(const std::vector<int>& numbers) {
    // Records cut off the end leave no holes behind.
    auto end = numbers.end();
    int kept = count_;
    while (end != numbers.begin() && end[-1] == kept) {
        --end;
        --kept;
    }
    if (kept < count_)
        truncate(kept);
    if (end == numbers.begin())
        return;

    std::vector<int> keys;
    keys.reserve(end - numbers.begin());
    for (auto number = numbers.begin(); number != end; ++number) {
        const int key = keys.emplace_back(keyOf(*number));
        // A removed record must not be written by the next save. A page that is not held has no
        // changes to forget.
        if (Page* page = pages_[(key - 1) / pageSize].get())
            page->unsaved[(key - 1) % pageSize] = false;
    }
    unsavedHoles_.insert(unsavedHoles_.end(), keys.begin(), keys.end());
    std::vector<int> holes;
    holes.reserve(holes_.size() + keys.size());
    // The keys were found before holes_ changes, since keyOf counts in it. Merging two sorted
    // lists keeps the order that the binary searches need.
    std::ranges::merge(holes_, keys, std::back_inserter(holes));
    holes_ = std::move(holes);
    count_ -= static_cast<int>(keys.size());

    if (marks_.empty())
        return;
    // A mark moves down by the number of removed records before it: removing 2 and 5 turns mark 7
    // into 5 and drops mark 5.
    std::set<int> marks;
    for (const int mark : marks_) {
        const auto later = std::lower_bound(numbers.begin(), end, mark);
        if (later == end || *later != mark)
            marks.insert(marks.end(), mark - static_cast<int>(later - numbers.begin()));
    }
    hasUnsavedMarks_ |= marks != marks_;
    marks_ = std::move(marks);
}

void Contents::rearrange(const std::vector<int>& numbers) {
    int unmoved = 0;
    while (unmoved < std::ssize(numbers) && numbers[unmoved] == unmoved + 1)
        ++unmoved;

    // Fetching can fail, so it is done before anything moves.
    fetchAfter(unmoved == 0 ? 0 : keyOf(unmoved));

    std::set<int> marks;
    // places[n - 1] is where record n goes, 0 while unknown. For the numbers 3, 1, 3 of three
    // records it becomes 2, 0, 1; a copy of record 3 is appended as record 4 with place 3, and
    // record 2 then gets place 4, to be cut off.
    std::vector<int> places(count_);
    int place = 0;
    for (const int number : numbers) {
        ++place;
        if (marks_.contains(number))
            marks.insert(place);
        if (places[number - 1] == 0) {
            places[number - 1] = place;
        } else {
            append(RecordValues(record(number).begin(), record(number).end()));
            places.push_back(place);
        }
    }
    // The records that are not kept gather at the end, to be cut off.
    for (int& unplaced : places) {
        if (unplaced == 0)
            unplaced = ++place;
    }

    moveRecords(std::move(places));
    truncate(static_cast<int>(numbers.size()));
    layOutAfter(unmoved);
    hasUnsavedMarks_ |= marks != marks_;
    marks_ = std::move(marks);
}

/// Exchanges records in place, which spares a second copy of a large table.
void Contents::moveRecords(std::vector<int> places) {
    // Each swap takes a record to its final place and brings back the one that was there, until
    // the right one arrives. The places must hold each number from 1 to count_ once, or the swaps
    // could go on without end.
    for (int number = 1; number <= count_; ++number) {
        for (int& place = places[number - 1]; place != number;) {
            std::ranges::swap_ranges(cellsOf(number), cellsOf(place));
            std::swap(place, places[place - 1]);
        }
    }
}

void Contents::cutStoredAfter(int key) {
    if (key < storedLastKey_) {
        storedLastKey_ = key;
        isTruncated_ = true;
    }
}

/// Gives the records after `number` the keys that follow its own, closing the holes between them, and
/// has them cut off and written anew, which the database does faster than updating each.
void Contents::layOutAfter(int number) {
    const int first = number == 0 ? 0 : keyOf(number);
    // With holes 3 and 5 among keys 1 to 6 and number 2, key 4 moves to 3 and key 6 to 4. A
    // record's new key lies below its old one, so no record is overwritten before it has moved.
    if (const auto later = std::ranges::upper_bound(holes_, first); later != holes_.end()) {
        fetchAfter(first);
        const int last = count_ + static_cast<int>(later - holes_.begin());
        auto hole = later;
        for (int key = first, to = first + 1; to <= last; ++to) {
            for (++key; hole != holes_.end() && *hole == key; ++hole)
                ++key;
            std::ranges::move(cellsAt(key), cellsAt(to).begin());
        }
        holes_.erase(later, holes_.end());
        setLastKey(last);
    }
    cutStoredAfter(first);
    // noteUnsaved fetches a page that is not held, so these rows are in memory before save deletes
    // them from the database.
    for (int key = first + 1; key <= lastKey(); ++key)
        noteUnsaved(key);
}

void Contents::setMarked(int number, bool marked) {
    if (marked)
        marks_.insert(number);
    else
        marks_.erase(number);
    hasUnsavedMarks_ = true;
}

void Contents::conformTo(const Schema& schema) {
    std::vector<FieldInfo> fields = schema.structure();
    if (std::ranges::mismatch(fields, fields_).in1 == fields.end())
        return;

    std::vector<int> newIndexes;
    for (FieldInfo field : fields_) {
        int index = indexOfField(schema.structure(), field.name);
        // Where the schema wants a number in "price" and the table has a text there, the text
        // moves on to "price_old" and the new field gets its initial value.
        if (index < 0 || !holdSameKind(field, fields[index])) {
            // A field whose kind has changed keeps its values under a name of its own.
            while (indexOfField(fields, field.name) >= 0)
                field.name += "_old";
            index = static_cast<int>(fields.size());
            fields.push_back(field);
        }
        newIndexes.push_back(index);
    }

    // Starts as a table that is not stored, so the next save creates it, writes the records and
    // takes note of any marks.
    Contents conformed(std::move(fields));
    for (int number = 1; number <= count_; ++number) {
        conformed.append(schema.initialValues());
        for (int index = 0; index < width(); ++index)
            conformed.set(number, newIndexes[index], record(number)[index]);
    }
    conformed.marks_ = marks_;
    *this = std::move(conformed);
}

void Contents::save(const StoredTable& table) {
    if (isComputed_)
        return;
    // Holes cost a little in reaching a record; laying the records out afresh once they pass a
    // share of them keeps every removal cheap on the whole.
    constexpr int recordsPerHole = 8;
    // With 80 records, 10 holes are left alone and 11 bring a new layout. Before the first hole
    // keys equal numbers, so its key less 1 is the number of the last record that can stay.
    if (!holes_.empty() && std::ssize(holes_) * recordsPerHole > count_)
        layOutAfter(holes_.front() - 1);

    if (!isStored_) {
        table.create(fields_);
        source_ = pagesOf(table, fields_);
        hasUnsavedMarks_ = !marks_.empty();
    }
    // Cutting comes before writing: new records may reuse the keys after the cut and would
    // otherwise be deleted with the old rows.
    if (isTruncated_)
        table.truncate(storedLastKey_);
    if (!unsavedHoles_.empty())
        saveHoles(table);
    if (hasUnsavedRecords_)
        saveRecords(table);
    if (hasUnsavedMarks_)
        table.writeMarks(marks_);

    isStored_ = true;
    storedLastKey_ = lastKey();
    isTruncated_ = hasUnsavedRecords_ = hasUnsavedMarks_ = false;
}

void Contents::trim() {
    const auto isHeld = [](const std::unique_ptr<Page>& page) { return page != nullptr; };
    // With 10 fields this allows 1562 pages, as 2,000,000 / 1280 is cut to a whole number. Beyond
    // that the held pages are dropped together, not just the surplus.
    const std::size_t pagesKept = mostCellsKept / (pageSize * fields_.size());
    if (pages_.size() > pagesKept && std::cmp_greater(std::ranges::count_if(pages_, isHeld), pagesKept))
        std::ranges::fill(pages_, nullptr);
}

int Contents::holesBefore(int number) const {
    // Hole i has i holes and (hole - 1 - i) records below it, so it lies before record n exactly
    // when hole - i <= n; that rises with i.
    int below = 0;
    // Holes before `below` pass the test and those from below + step on fail it. For holes 3 and 5
    // and record 3, 3 - 0 passes and 5 - 1 fails, so one hole lies before the record and its key
    // is 4.
    for (int step = static_cast<int>(holes_.size()); step > 0;) {
        const int half = step / 2;
        const int middle = below + half;
        if (holes_[middle] - middle <= number) {
            below = middle + 1;
            step -= half + 1;
        } else {
            step = half;
        }
    }
    return below;
}

Contents::Page& Contents::fetch(int pageIndex) {
    const int before = pageIndex * pageSize;
    auto page = std::make_unique<Page>();
    page->cells.resize(std::min(pageSize, lastKey() - before) * fields_.size());
    source_(before + 1, page->cells);
    if (pageIndex >= std::ssize(pages_))
        pages_.resize(pageIndex + 1);
    pages_[pageIndex] = std::move(page);
    return *pages_[pageIndex];
}

void Contents::fetchAfter(int key) {
    // key / pageSize is the page of the key that follows: 128 leads to page 1, which starts at key
    // 129.
    for (int index = key / pageSize; index < std::ssize(pages_); ++index) {
        if (!pages_[index])
            fetch(index);
    }
}

/// Fits the pages to the keys from 1 to `key`.
void Contents::setLastKey(int key) {
    pages_.resize((key + pageSize - 1) / pageSize);
    // append adds cells at the end of the last page, so its cells must stop at the last key: for
    // key 300, after 44 rows.
    if (const int rest = key % pageSize; rest != 0 && pages_.back())
        pages_.back()->cells.resize(rest * fields_.size());
}

void Contents::noteUnsaved(int key) {
    pageOf(key).unsaved[(key - 1) % pageSize] = true;
    hasUnsavedRecords_ = true;
}

void Contents::saveHoles(const StoredTable& table) {
    // A hole that a later truncation or laying out took away is a record's key again, or none.
    std::erase_if(unsavedHoles_, [this](int key) { return !std::ranges::binary_search(holes_, key); });
    std::ranges::sort(unsavedHoles_);
    table.removeRows(unsavedHoles_);
    unsavedHoles_.clear();
}

void Contents::saveRecords(const StoredTable& table) {
    StoredTable::Writer writer(table, fields_);
    for (int pageIndex = 0; pageIndex < std::ssize(pages_); ++pageIndex) {
        Page* page = pages_[pageIndex].get();
        if (!page || page->unsaved.none())
            continue;
        const int first = pageIndex * pageSize + 1;
        // Bits of records cut off the end may still be set, so the last key bounds the loop.
        for (int slot = 0; slot < pageSize && first + slot <= lastKey(); ++slot) {
            if (page->unsaved[slot])
                writer.write(first + slot, cellsAt(first + slot));
        }
        page->unsaved.reset();
    }
    writer.finish();
}

} // namespace nb::storage
