/*
 * Checks parseCsv on its own, then takes a Store in a temporary folder through declaring, filling,
 * copying, renaming, rolling back and reading settings. Most store tests change tables, call
 * reopen() to close the store and open a new one on the same folder, and compare what comes back.
 * Closing also saves, so several of them never call commit(). Using (*store)[schema] declares the
 * table, and that is when stored fields are brought into line with the schema.
 */
#include "platform/tables/csv.h"
#include "store_fixture.h"

#include <QFile>

namespace nb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CsvTest, ReadsQuotesEmptyCellsAndAnyLineEnd) {
    // The trailing comma makes a third, empty cell, and the blank line makes no row. The line
    // break inside quotes stays in its cell, and the quote after the 5 is literal because that
    // cell did not start with one. Four quotes with no line end read as a single quote.
    EXPECT_THAT(
        parseCsv("a,\"b,\"\"c\"\"\",\r\n\n\"\",\"x\ny\",5\" nail\n\"\"\"\""),
        ElementsAre(QStringList{"a", "b,\"c\"", ""}, QStringList{"", "x\ny", "5\" nail"}, QStringList{"\""}));
}

/// A declaration whose last fields are generated, as those of the widest tables are.
struct WideSchema : Schema {
    // The 2 is the number of blank records that a new table starts with, as the first column check
    // shows.
    WideSchema() : Schema("Wide", 2) {
        addFieldsOnFirstUse([] {
            std::vector<FieldInfo> fields;
            for (int column = 1; column <= 3; ++column)
                fields.push_back({QString("n%1").arg(column), FieldKind::Number});
            return fields;
        });
    }
    TextField title{*this, "title"};
};

TEST_F(StoreTest, FieldsAddedAtFirstUseFollowTheDeclaredOnesAndAreKept) {
    const WideSchema wide;
    const NumberField last{"n3"};
    Table& table = (*store)[wide];
    QStringList names;
    for (const FieldInfo& field : table.fields())
        names << field.name;
    EXPECT_EQ(names, QStringList({"title", "n1", "n2", "n3"}));
    EXPECT_THAT(table.column(last), ElementsAre(0.0, 0.0));

    table[2].set(last, 7.0);
    table[2].set(wide.title, QString("last"));
    store->commit();
    reopen();
    EXPECT_THAT((*store)[wide].column(last), ElementsAre(0.0, 7.0));
    EXPECT_THAT((*store)[wide].column(wide.title), ElementsAre("", "last"));
}

TEST_F(StoreTest, ShippedRowsFillATableOnceAndComeBackAfterADrop) {
    QFile file(folder.filePath("fruit.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header names the fields in another order and case than the schema, and the second row
    // stops after its count, so its name reads as empty.
    file.write("Count,name\n3,\"fig, dried\"\n4\n");
    file.close();
    const FruitSchema shipped{"Shipped", file.fileName()};

    EXPECT_THAT((*store)[shipped].column(fruit.name), ElementsAre("fig, dried", ""));
    (*store)[shipped].clear();
    reopen();
    // An emptied table still exists, so its rows are not read from the file again; the drop below
    // makes the next use do so.
    EXPECT_TRUE((*store)[shipped].isEmpty());
    store->drop("Shipped");
    EXPECT_THAT((*store)[shipped].column(fruit.count), ElementsAre(3, 4));
}

TEST_F(StoreTest, OpeningAddsMissingFieldsAndDropsNoData) {
    // Here name is stored as a number, while the schema declares a text of that name. The declared
    // fields come first with blank values and the stored ones follow with their data, so 7
    // survives although its kind clashes.
    store->create("Fruit", {{"origin"}, {"name", FieldKind::Number}}).appendValues({"Peru", 7});
    reopen();
    EXPECT_EQ(fruits()[1].values(), (RecordValues{"", 0, "Peru", 7}));
    fruits()[1].set(fruit.count, 2);
    reopen();
    EXPECT_EQ(fruits()[1].values(), (RecordValues{"", 2, "Peru", 7}));
}

TEST_F(StoreTest, CopiesAndRenamesSmallAndLargeTables) {
    for (const int size : {3, 1000}) {
        fruits().clear();
        appendCounts(fruits(), size);
        // The large table is copied in the database, with the hole that the removal leaves.
        fruits().remove(size / 2 + 1);
        fruits()[2].setMarked(true);
        fruits().last().setMarked(true);
        const std::vector<int> counts = fruits().column(fruit.count);

        // The extra record tells First from Second: the counts match at the end only if the rename
        // replaced First. The table keeps the spelling First, although FIRST was asked for.
        store->copy(fruits(), "First").append();
        store->copy(fruits(), "Second");
        store->rename("second", "FIRST");
        fruits().clear();
        reopen();
        EXPECT_THAT(store->tableNames(), ElementsAre("First", "Fruit"));

        store->declare(fruit);
        store->copy(store->table("First"), "Fruit");
        store->drop("First");
        reopen();
        EXPECT_FALSE(store->exists("First"));
        EXPECT_EQ(fruits().column(fruit.count), counts);
        EXPECT_TRUE(fruits()[2].isMarked());
        EXPECT_TRUE(fruits()[size - 1].isMarked());
    }
}

TEST_F(StoreTest, CopiesToABackupFolderAndBack) {
    appendCounts(fruits(), 300);
    // This temporary store closes at the end of the statement, which saves the copy for the store
    // opened below.
    Store(folder.filePath("backup")).copy(fruits(), "Fruit");
    fruits().clear();
    Store backup(folder.filePath("backup"));
    store->copy(backup.table("Fruit"), "Fruit");
    EXPECT_EQ(fruits().last()[fruit.count], 300);
}

TEST_F(StoreTest, HostileNamesChangeNothing) {
    fruits().append({{fruit.name, "'); DROP TABLE Fruit; --"}});
    for (const char* name :
         {"a\";drop table Fruit;--", "a'b", "a b", "", "#marks", "sqlite_master", "../x", "%1"}) {
        EXPECT_THROW(store->create(name, fruit.structure()), Error) << name;
        EXPECT_THROW(store->create("Fine", {{name}}), Error) << name;
        EXPECT_THROW(store->copy(fruits(), name), Error) << name;
        EXPECT_THROW(store->rename("Fruit", name), Error) << name;
        store->drop(name);
    }
    EXPECT_THROW(store->create("FRUIT", {{"x"}}), Error);
    EXPECT_THROW(store->create("Twice", {{"x"}, {"X"}}), Error);
    store->create("select", {{"rowid"}, {"order"}}).appendValues({"a", "b"});
    reopen();
    EXPECT_THAT(store->tableNames(), ElementsAre("Fruit", "select"));
    EXPECT_THAT(fruits().column(fruit.name), ElementsAre("'); DROP TABLE Fruit; --"));
    EXPECT_EQ(store->table("select")[1].values(), (RecordValues{"a", "b"}));
}

TEST_F(StoreTest, ATableDeclaredForItsFirstUseActsDeclaredBeforeAndAfter) {
    const FruitSchema later{"Later", 2};
    const FruitSchema older{"Older"};
    int asked = 0;
    const auto declareLater = [&](const FruitSchema& schema) {
        // The callback returns a reference and may run long after this call, so the schemas are
        // locals of the test and not of this lambda.
        store->declareOnFirstUse(schema.tableName().toUpper(), [&]() -> const Schema& {
            ++asked;
            return schema;
        });
    };
    store->create("apple", {{"x"}});
    store->create("Zest", {{"x"}});
    declareLater(later);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(store->isOwn("later"));
    EXPECT_THAT(store->tableNames(), ElementsAre("apple", "LATER", "Zest"));
    EXPECT_THROW(store->create("Later", {{"x"}}), Error);
    EXPECT_EQ(store->table("later").count(), 2);
    EXPECT_EQ(asked, 1);

    // One that the database holds is declared as it would have been at the start, and mended.
    store->create("Older", {{"count", FieldKind::Number}}).appendValues({7});
    store->commit();
    reopen();
    declareLater(older);
    // The count rises before the table is used, because the database already holds Older; Later
    // was asked for only at its first use.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(store->table("older")[1].values(), (RecordValues{"", 7}));
}

TEST_F(StoreTest, ATableReadAheadIsTheOneReadWhenDeclared) {
    const Setting<int> decimals{"ndecimals", 4, 1, 14};
    store->set(decimals, 9);
    store->create("Fruit", {{"count", FieldKind::Number}, {"origin"}}).appendValues({7, "Peru"});
    store->commit();
    reopen();
    store->readAhead({"fruit", "CalcSaveParams", "Missing"});
    EXPECT_THAT(store->tableNames(), ElementsAre("CalcSaveParams", "Fruit"));
    // Reading ahead does not open the table, and the name Missing, which no table has, raises no
    // error.
    EXPECT_FALSE(store->table("Fruit").isOpen());

    // Declared after the reading, a table takes its schema's fields and order as it would have when read.
    EXPECT_EQ(fruits()[1].values(), (RecordValues{"", 7, "Peru"}));
    EXPECT_EQ(store->get(decimals), 9);
}

TEST_F(StoreTest, SettingsFallBackToTheirDefaults) {
    const Setting<int> decimals{"ndecimals", 4, 1, 14};
    const Setting<bool> commas{"lcommas", true};
    const Setting<QString> font{"ptfont", "Sans"};
    store->declare(decimals, commas);
    EXPECT_EQ(store->table("CalcSaveParams")[1].value("lcommas"), Value(true));
    store->set(decimals, 9);
    reopen();

    EXPECT_EQ(store->get(font), "Sans");
    EXPECT_EQ(store->get(decimals), 9);
    // 15 lies outside 1 to 14, so the default 4 is returned, neither the nearest limit nor the 9
    // set before. The null below falls back in the same way.
    store->settings()[1].setValue("ndecimals", 15);
    store->settings()[1].setValue("lcommas", Value());
    EXPECT_EQ(store->get(decimals), 4);
    EXPECT_TRUE(store->get(commas));

    store->settings().clear();
    EXPECT_EQ(store->get(decimals), 4);
    store->set(commas, false);
    EXPECT_FALSE(store->get(commas));
}

TEST_F(StoreTest, FailedWorkIsTakenBackAndEarlierWorkStays) {
    appendCounts(fruits(), 1);
    store->copy(fruits(), "Kept");
    const auto failingWork = [&] {
        fruits().clear();
        store->drop("Kept");
        store->create("Scratch", fruit.structure());
        store->atomically([&] { fruits().append(); });
        // Inside atomically() a commit must not reach the file, or the throw below could not take
        // the work back.
        store->commit();
        throw Error("No.");
    };
    store->atomically([&] {
        fruits().append({{fruit.count, 2}});
        EXPECT_THROW(store->atomically(failingWork), Error);
        fruits().append({{fruit.count, 3}});
    });
    // A second store sees only what is committed, and by now not even the outer action has been.
    EXPECT_THAT(Store(folder.path()).tableNames(), IsEmpty());
    store->commit();

    Store reader(folder.path());
    EXPECT_THAT(reader.tableNames(), ElementsAre("Fruit", "Kept"));
    EXPECT_THAT(reader[fruit].column(fruit.count), ElementsAre(1, 2, 3));
}

TEST_F(StoreTest, AnnouncesAnActionOnceAndARollBackToo) {
    int announcements = 0;
    const Connection connection = fruits().changed.connect([&] { ++announcements; });
    appendCounts(fruits(), 10);
    store->commit();
    // The record already holds 1, so nothing is pending and the next commit announces nothing.
    fruits()[1].set(fruit.count, 1);
    EXPECT_FALSE(store->hasPendingChanges());
    store->commit();
    EXPECT_EQ(announcements, 1);

    fruits().clear();
    store->announceChanges();
    store->rollBack();
    store->commit();
    // The first commit made one, announceChanges() after the clearing made the second, and taking
    // the clearing back made the third.
    EXPECT_EQ(announcements, 3);
    EXPECT_EQ(fruits().count(), 10);
}

} // namespace
} // namespace nb::test
