// How a table comes by its contents and gives them up: the side of `Table` that only the store uses.

#include "platform/tables/storage/contents.h"
#include "platform/tables/store.h"
#include "platform/tables/table.h"

#include <utility>

namespace nb {

using storage::Contents;
using storage::StoredTable;

namespace {

std::unique_ptr<Contents> shippedContents(const Schema& schema) {
    auto contents = std::make_unique<Contents>(schema.structure());
    for (RecordValues& row : schema.shippedRows())
        contents->append(std::move(row));
    return contents;
}

} // namespace

Table::Table(Store& store, QString name)
    : store_(store), name_(std::move(name)), structureId_(++store.lastStructureId_) {}

Table::~Table() = default;

void Table::load() const {
    std::unique_ptr<Contents> loaded;
    if (exists_ && !dropIsPending_)
        loaded = Contents::read(StoredTable(*store_.database_, name_));

    // Shipped rows and added fields are not a write: they reach the database with the next action,
    // so that reading works on a full disk too.
    if (schema_ && loaded)
        loaded->conformTo(*schema_);
    else if (schema_)
        loaded = shippedContents(*schema_);
    contents_ = loaded ? std::move(loaded) : std::make_unique<Contents>(std::vector<FieldInfo>());
}

void Table::declare(const Schema& schema) {
    if (!exists_)
        contents_.reset();
    exists_ = true;
    name_ = schema.tableName();
    if (!schema_)
        schema_ = schema;
    else
        for (int index = 0; index < std::ssize(schema.structure()); ++index)
            declareField(schema.structure()[index], schema.initialValues()[index]);
    conformToSchema();
}

void Table::declareField(const FieldInfo& field, const Value& initial) {
    if (indexOfField(schema_->structure(), field.name) < 0)
        schema_->addField(field, initial);
}

void Table::conformToSchema() {
    if (contents_ && !contents_->isComputed())
        contents_->conformTo(*schema_);
    structureId_ = ++store_.lastStructureId_;
}

void Table::replaceContents(std::unique_ptr<Contents> contents) {
    if (exists_)
        requireWritable();
    if (exists_ && !watchers_.empty())
        tellBeforeChange(1, count());
    contents_ = std::move(contents);
    exists_ = true;
    dropIsPending_ = false;
    structureId_ = ++store_.lastStructureId_;
    // A filter or an order may name fields that are gone.
    filter_ = {};
    order_.clear();
    current_ = 1;
    noteWrite();
    tellReplaced();
}

void Table::discardContents() {
    replaceContents(nullptr);
    exists_ = schema_.has_value();
    dropIsPending_ = true;
    isOpen_ = false;
}

void Table::save() {
    const StoredTable stored(*store_.database_, name_);
    if (std::exchange(dropIsPending_, false))
        stored.drop();
    if (exists_ && contents_)
        contents_->save(stored);
    // After the records, whose writing takes away the stamp that the database had.
    if (stamp_ && !stamp_->isSaved && stamp_->revision == revision_ && stamp_->text && exists_) {
        stored.writeStamp(*stamp_->text);
        stamp_->isSaved = true;
    }
}

std::optional<QString> Table::stamp() const {
    if (!stamp_) {
        // Records written and not yet saved will take the stored stamp away.
        const bool isAsStored = exists_ && !dropIsPending_ && revision_ == committedRevision_;
        stamp_ = Stamp{.text = isAsStored ? StoredTable(*store_.database_, name_).readStamp() : std::nullopt,
                       .revision = revision_};
    }
    return stamp_->revision == revision_ ? stamp_->text : std::nullopt;
}

void Table::setStamp(const QString& stamp) {
    if (this->stamp() == stamp)
        return;
    stamp_ = Stamp{.text = stamp, .revision = revision_, .isSaved = false};
    store_.hasWrites_ = true;
}

void Table::forgetUnsaved() {
    if (isReadOnly())
        return;
    contents_.reset();
    stamp_.reset();
    exists_ = schema_.has_value();
    dropIsPending_ = false;
    structureId_ = ++store_.lastStructureId_;
    if (revision_ != committedRevision_)
        noteChange();
    tellReplaced();
}

void Table::noteCommitted() {
    committedRevision_ = revision_;
    if (exists_ && contents_)
        contents_->trim();
}

} // namespace nb
