#pragma once

#include "platform/core/error.h"
#include "platform/tables/store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace nb::test {

struct FruitSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "name"};
    IntField count{*this, "count"};
};
inline const FruitSchema fruit{"Fruit"};

/// A store in a folder of its own that can be closed and opened again.
class StoreTest : public testing::Test {
protected:
    void reopen() {
        store.reset();
        store = std::make_unique<Store>(folder.path());
    }

    Table& fruits() { return (*store)[fruit]; }

    QString path() const { return Store::databasePath(folder.path()); }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Closes the store and overwrites `pages` pages of its file, `place` of the way in.
    void damage(double place, int pages = 2) {
        constexpr int pageSize = 4096;
        store.reset();
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(static_cast<qint64>(place * static_cast<double>(file.size())) / pageSize * pageSize);
        file.write(QByteArray(pages * pageSize, 'x'));
    }

    /// Appends records whose counts are 1 to `last`.
    static void appendCounts(Table& table, int last) {
        for (int count = 1; count <= last; ++count)
            table.append({{fruit.count, count}});
    }

    QTemporaryDir folder;
    std::unique_ptr<Store> store = std::make_unique<Store>(folder.path());
};

} // namespace nb::test
