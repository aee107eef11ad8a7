#include "platform/tables/storage/contents.h"

#include <algorithm>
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
    contents->storedCount_ = table.readCount();
    contents->setCount(contents->storedCount_);
    contents->marks_ = table.readMarks();
    return contents;
}

void Contents::set(int number, int fieldIndex, Value value) {
    cellsOf(number)[fieldIndex] = std::move(value);
    noteUnsaved(number);
}

void Contents::append() {
    if (count_ % pageSize == 0) {
        pages_.push_back(std::make_unique<Page>());
        if (count_ > 0)
            pages_.back()->cells.reserve(pageSize * fields_.size());
    }
    std::vector<Value>& cells = pageOf(count_ + 1).cells;
    cells.insert(cells.end(), blankRecord_.begin(), blankRecord_.end());
    noteUnsaved(++count_);
}

void Contents::append(RecordValues values) {
    values.resize(std::min(values.size(), fields_.size()));
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = fitToField(fields_[index], std::move(values[index]));
    append();
    std::ranges::move(values, cellsOf(count_).begin());
}

void Contents::truncate(int count) {
    setCount(count);
    if (const int rest = count % pageSize; rest != 0 && pages_.back())
        pages_.back()->cells.resize(rest * fields_.size());
    rewriteAfter(count);
    if (std::erase_if(marks_, [count](int number) { return number > count; }) > 0)
        hasUnsavedMarks_ = true;
}

void Contents::rearrange(const std::vector<int>& numbers) {
    int unmoved = 0;
    while (unmoved < std::ssize(numbers) && numbers[unmoved] == unmoved + 1)
        ++unmoved;

    // Fetching can fail, so it is done before anything moves.
    for (int number = unmoved + 1; number <= count_; ++number)
        pageOf(number);

    std::set<int> marks;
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
    rewriteAfter(unmoved);
    hasUnsavedMarks_ |= marks != marks_;
    marks_ = std::move(marks);
}

/// Exchanges records in place, which spares a second copy of a large table.
void Contents::moveRecords(std::vector<int> places) {
    for (int number = 1; number <= count_; ++number) {
        for (int& place = places[number - 1]; place != number;) {
            std::ranges::swap_ranges(cellsOf(number), cellsOf(place));
            std::swap(place, places[place - 1]);
        }
    }
}

/// Has the later records cut off and written anew, which the database does faster than updating each.
void Contents::rewriteAfter(int number) {
    if (number < storedCount_) {
        storedCount_ = number;
        isTruncated_ = true;
    }
    for (int later = number + 1; later <= count_; ++later)
        noteUnsaved(later);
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
        if (index < 0 || !holdSameKind(field, fields[index])) {
            // A field whose kind has changed keeps its values under a name of its own.
            while (indexOfField(fields, field.name) >= 0)
                field.name += "_old";
            index = static_cast<int>(fields.size());
            fields.push_back(field);
        }
        newIndexes.push_back(index);
    }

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
    if (!isStored_) {
        table.create(fields_);
        source_ = pagesOf(table, fields_);
        hasUnsavedMarks_ = !marks_.empty();
    }
    if (isTruncated_)
        table.truncate(storedCount_);
    if (hasUnsavedRecords_)
        saveRecords(table);
    if (hasUnsavedMarks_)
        table.writeMarks(marks_);

    isStored_ = true;
    storedCount_ = count_;
    isTruncated_ = hasUnsavedRecords_ = hasUnsavedMarks_ = false;
}

void Contents::trim() {
    const auto isHeld = [](const std::unique_ptr<Page>& page) { return page != nullptr; };
    const std::size_t pagesKept = mostCellsKept / (pageSize * fields_.size());
    if (pages_.size() > pagesKept && std::cmp_greater(std::ranges::count_if(pages_, isHeld), pagesKept))
        std::ranges::fill(pages_, nullptr);
}

Contents::Page& Contents::fetch(int pageIndex) {
    const int before = pageIndex * pageSize;
    auto page = std::make_unique<Page>();
    page->cells.resize(std::min(pageSize, count_ - before) * fields_.size());
    source_(before + 1, page->cells);
    if (pageIndex >= std::ssize(pages_))
        pages_.resize(pageIndex + 1);
    pages_[pageIndex] = std::move(page);
    return *pages_[pageIndex];
}

void Contents::setCount(int count) {
    count_ = count;
    pages_.resize((count + pageSize - 1) / pageSize);
}

void Contents::noteUnsaved(int number) {
    pageOf(number).unsaved[(number - 1) % pageSize] = true;
    hasUnsavedRecords_ = true;
}

void Contents::saveRecords(const StoredTable& table) {
    StoredTable::Writer writer(table, fields_);
    for (int pageIndex = 0; pageIndex < std::ssize(pages_); ++pageIndex) {
        Page* page = pages_[pageIndex].get();
        if (!page || page->unsaved.none())
            continue;
        const int first = pageIndex * pageSize + 1;
        for (int slot = 0; slot < pageSize && first + slot <= count_; ++slot) {
            if (page->unsaved[slot])
                writer.write(first + slot, record(first + slot));
        }
        page->unsaved.reset();
    }
    writer.finish();
}

} // namespace nb::storage
