/*
 * Tests a table's records, marks, order and views, often against lists worked out in plain code.
 * Records are numbered from 1 without gaps, while the rows beneath may keep gaps, called holes,
 * after a removal; many tests therefore reopen the store, so that the answers must come from
 * stored rows and not from memory. Several tests give record n the count n through appendCounts(),
 * so that a count tells where a record started. storedKeys() reads the rows through a connection
 * of its own and so sees only what has been committed.
 */
#include "platform/tables/storage/database.h"
#include "platform/tables/table_view.h"
#include "store_fixture.h"

#include <QSet>

#include <limits>
#include <random>

namespace nb::test {
namespace {

using testing::ElementsAre;
using TableTest = StoreTest;

// Kept in the table as a number: Ripe comes back as 1 from values() and as the enumerator through
// the typed field.
enum class Ripeness { Green, Ripe };

struct EveryKindSchema : Schema {
    using Schema::Schema;
    TextField text{*this, "text"};
    TextField code{*this, "code", FieldWidth{3}};
    MemoField memo{*this, "memo"};
    NumberField number{*this, "number"};
    // Values are rounded to the two decimals. 2.675 must become 2.68, although the nearest double
    // lies just below 2.675.
    NumberField money{*this, "money", FieldDecimals{2}};
    FlagField flag{*this, "flag"};
    DateField date{*this, "date"};
    DateTimeField moment{*this, "moment"};
    Field<Ripeness> ripeness{*this, "ripeness"};
};
const EveryKindSchema every{"EveryKind"};

std::vector<int> countsIn(const TableView& view) {
    std::vector<int> counts;
    for (const Record record : view)
        counts.push_back(record[fruit.count]);
    return counts;
}

TEST_F(TableTest, EveryKindOfFieldSurvivesARestart) {
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58));
    Table& table = (*store)[every];
    table.append({{every.text, "  007 π😀"},
                  {every.code, "ABCDE"},
                  {every.memo, "a\r\nb"},
                  {every.number, 0.1 + 0.2},
                  {every.money, 2.675},
                  {every.flag, true},
                  {every.date, moment.date()},
                  {every.moment, moment},
                  {every.ripeness, Ripeness::Ripe}});
    // This record keeps the blanks of its kinds and the next one holds nulls. The two must stay
    // distinct in the file, though a typed read of a null number also gives 0.
    table.append();
    table.append().setValues(RecordValues(table.fields().size()));
    reopen();

    Table& stored = store->table("everykind");
    EXPECT_EQ(stored.fields(), every.structure());
    EXPECT_EQ(stored[1].values(),
              (RecordValues{"  007 π😀", "ABC", "a\r\nb", 0.1 + 0.2, 2.68, true, moment.date(), moment, 1}));
    EXPECT_EQ(stored[1][every.ripeness], Ripeness::Ripe);
    EXPECT_EQ(stored[2].values(), (RecordValues{"", "", "", 0, 0, false, QDate(), QDateTime(), 0}));
    EXPECT_EQ(stored[3].values(), RecordValues(every.structure().size()));
    EXPECT_EQ(stored[3][every.number], 0);
}

TEST_F(TableTest, RefusesWhatDoesNotFitAndKeepsWhatWasThere) {
    Table& table = (*store)[every];
    const Record record = table.append({{every.number, 5}});
    EXPECT_THROW(record.setValue("number", "five"), Error);
    EXPECT_THROW(record.set(every.number, std::numeric_limits<double>::infinity()), Error);
    EXPECT_THROW(table.append({{every.number, std::numeric_limits<double>::quiet_NaN()}}), Error);
    EXPECT_THROW(record[fruit.name], Error);
    EXPECT_THROW(table.at(0), Error);
    EXPECT_THROW(table.value(2, 0), Error);
    EXPECT_THROW(table.value(1, 99), Error);
    EXPECT_THAT(table.column(every.number), ElementsAre(5));
}

TEST_F(TableTest, SortIsStableAndMarksFollowTheirRecords) {
    Table& table = fruits();
    int count = 0;
    for (const char* name : {"pear", "Plum", "apple", "pear", "apple"})
        table.append({{fruit.name, name}, {fruit.count, ++count}});
    table[4].setMarked(true);

    // Capitals sort first, so Plum (2) leads; the two apples and the two pears stay in the order
    // in which they were added.
    table.sort({fruit.name});
    EXPECT_THAT(table.column(fruit.count), ElementsAre(2, 3, 5, 1, 4));
    // Descending order turns the names round but not the equal ones: pear 1 still comes before
    // pear 4, and apple 3 before apple 5.
    table.sort({descending(ignoringCase(fruit.name))});
    EXPECT_THAT(table.column(fruit.count), ElementsAre(2, 1, 4, 3, 5));
    reopen();
    // compact() removes the marked record, which is count 4, since the mark went with it through
    // both sorts.
    fruits().compact();
    EXPECT_THAT(fruits().column(fruit.count), ElementsAre(2, 1, 3, 5));
    EXPECT_EQ(fruits().markedCount(), 0);
}

TEST_F(TableTest, RearrangingMayDropAndRepeatRecords) {
    appendCounts(fruits(), 300);
    fruits()[299].setMarked(true);
    reopen();
    fruits().rearrange({1, 299, 130, 299, 1});
    reopen();
    EXPECT_THAT(fruits().column(fruit.count), ElementsAre(1, 299, 130, 299, 1));
    EXPECT_TRUE(fruits().isMarked(2) && fruits().isMarked(4));
    EXPECT_EQ(fruits().markedCount(), 2);
}

TEST_F(TableTest, RemovesManyRecordsInOnePassWithTheirMarks) {
    appendCounts(fruits(), 300);
    fruits()[4].setMarked(true);
    fruits()[131].setMarked(true);
    fruits()[300].setMarked(true);
    reopen();
    // One number past the end refuses the whole call, so record 2 stays as well.
    EXPECT_THROW(fruits().remove(std::vector{2, 301}), Error);
    EXPECT_EQ(fruits().count(), 300);

    // The numbers are unsorted and 5 is given twice, so five records go. The mark on 4 moves to 3,
    // since 1 went before it; that on 131 moves to 128, since 1, 5 and 130 did; that on 300 goes
    // with its record.
    fruits().remove(std::vector{299, 5, 130, 5, 300, 1});
    reopen();
    std::vector<int> expected;
    for (int count = 1; count <= 300; ++count) {
        if (count != 1 && count != 5 && count != 130 && count < 299)
            expected.push_back(count);
    }
    EXPECT_EQ(fruits().column(fruit.count), expected);
    EXPECT_EQ(fruits().markedCount(), 2);
    EXPECT_TRUE(fruits().isMarked(3) && fruits().isMarked(128));
}

/// The keys of the rows that the database holds for the fruits.
std::vector<int> storedKeys(const QString& folder) {
    storage::Database database(Store::databasePath(folder));
    storage::Statement select(database, R"(SELECT "#record" FROM Fruit ORDER BY 1)");
    std::vector<int> keys;
    while (select.next())
        keys.push_back(select.integer(0));
    return keys;
}

TEST_F(TableTest, RemovingLeavesTheRecordsBehindInTheirRowsAndTheirNumbersRight) {
    constexpr int total = 300;
    const QSet<int> markedCounts{4, 131, 300};
    struct Case {
        const char* what;
        std::vector<int> removed;
        /// Whether the rows behind keep their keys; too many holes are closed at the commit.
        bool leavesHoles;
    };
    const auto every = [](int step) {
        std::vector<int> numbers;
        for (int number = step; number <= total; number += step)
            numbers.push_back(number);
        return numbers;
    };
    // A removal at the end leaves no hole, so the last leaves none, and 100, 299 and 300 together
    // leave one. Every third leaves 99 holes among 200 records, too many to keep.
    const Case cases[] = {
        {"the first", {1}, true},
        {"one in the middle", {150}, true},
        {"the last", {300}, false},
        {"several across pages", {2, 128, 129, 256, 131}, true},
        {"some in the middle and the end", {100, 299, 300}, true},
        {"every third", every(3), false},
        {"all", every(1), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        store->drop(fruit.tableName());
        appendCounts(fruits(), total);
        for (const int count : markedCounts)
            fruits()[count].setMarked(true);
        reopen();

        std::vector<int> expected;
        for (int count = 1; count <= total; ++count) {
            if (std::ranges::find(test.removed, count) == test.removed.end())
                expected.push_back(count);
        }
        const auto expectRecords = [&] {
            // The assertion leaves only this lambda, which is enough to keep the loop from reading
            // past the end of the expected list.
            ASSERT_EQ(fruits().count(), std::ssize(expected));
            EXPECT_EQ(fruits().column(fruit.count), expected);
            for (int number = 1; number <= std::ssize(expected); ++number) {
                EXPECT_EQ(fruits().isMarked(number), markedCounts.contains(expected[number - 1])) << number;
                EXPECT_EQ(fruits().value(number, fruits().fieldIndex(fruit.count)),
                          Value(expected[number - 1]));
            }
        };
        fruits().remove(test.removed);
        expectRecords();
        store->commit();
        const std::vector<int> keys = storedKeys(folder.path());
        if (test.leavesHoles) {
            // Key and count were equal when the records were appended, so rows left in place have
            // the surviving counts as their keys.
            EXPECT_EQ(keys, expected);
        } else {
            ASSERT_EQ(keys.size(), expected.size());
            EXPECT_EQ(keys.empty() ? 0 : keys.back(), std::ssize(expected));
        }
        reopen();
        expectRecords();

        // What comes after works on the numbers as they are now.
        fruits().append({{fruit.count, 1000}});
        expected.push_back(1000);
        reopen();
        expectRecords();
        fruits().sort({descending(fruit.count)});
        std::ranges::sort(expected, std::greater());
        expectRecords();
        fruits().compact();
        std::erase_if(expected, [&](int count) { return markedCounts.contains(count); });
        reopen();
        expectRecords();
    }
}

TEST_F(TableTest, HolesThatPassAShareOfTheRecordsAreClosedAtTheNextCommit) {
    appendCounts(fruits(), 800);
    std::vector<int> expected = fruits().column(fruit.count);
    // Each commit removes one record from near the front, so that the holes grow one by one.
    for (int removal = 1; removal <= 100; ++removal) {
        // The number moves on by two each time while the records close up, so the counts lost are
        // 2, 5, 8 and so on, and no two holes touch.
        fruits().remove(2 * removal);
        expected.erase(expected.begin() + 2 * removal - 1);
        store->commit();
        const std::vector<int> keys = storedKeys(folder.path());
        ASSERT_EQ(std::ssize(keys), 800 - removal);
        // An eighth of the records may be holes.
        EXPECT_EQ(keys.back() == 800, removal * 8 <= 800 - removal) << removal;
    }
    reopen();
    EXPECT_EQ(fruits().column(fruit.count), expected);
}

TEST_F(TableTest, AgreesWithAPlainListThroughRandomEditsAndRestarts) {
    std::mt19937 random(7);
    // The limit must not be 0, which is why an empty list is handled before a draw on its size.
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    std::vector<int> expected;
    std::vector<int> committed;
    for (int step = 1; step <= 600; ++step) {
        const int action = expected.empty() ? 0 : below(8);
        const int index = expected.empty() ? 0 : below(expected.size());
        if (action <= 1) {
            for (int left = below(200); left > 0; --left)
                fruits().append({{fruit.count, expected.emplace_back(below(1000))}});
        } else if (action == 2) {
            fruits()[index + 1].set(fruit.count, expected[index] = step);
        } else if (action == 3) {
            // One record, or a few from all over.
            std::vector<int> removed{index + 1};
            // The first factor is 0 about half the time, which leaves a single record; otherwise
            // up to 19 more are drawn, repeats included.
            for (int left = below(2) * below(20); left > 0; --left)
                removed.push_back(below(expected.size()) + 1);
            fruits().remove(removed);
            // The list erases from the highest number down and each number once, so that an
            // erasure does not shift those still to come.
            std::ranges::sort(removed, std::greater());
            removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
            for (const int number : removed)
                expected.erase(expected.begin() + number - 1);
        } else if (action == 4) {
            fruits().resize(index);
            expected.resize(index);
        } else if (action == 5) {
            store->rollBack();
            expected = committed;
        } else {
            store->commit();
            committed = expected;
            if (action == 7) {
                // A second store on the same folder must read the commit while this one is still
                // open, so the agreement does not depend on the closing.
                ASSERT_EQ(Store(folder.path())[fruit].column(fruit.count), expected) << step;
                reopen();
            }
        }
        ASSERT_EQ(fruits().count(), std::ssize(expected)) << step;
    }
    EXPECT_EQ(fruits().column(fruit.count), expected);
}

TEST_F(TableTest, TextsThatRepeatOrChangeDownAColumnSurviveLargeSaves) {
    // Runs of equal texts, blanks and nulls across enough records for several statements and a
    // few left over, then changes among the stored records in the same save as new ones.
    const std::vector<Value> names{"fig", "", Value(), "Fig", "fig"};
    std::vector<RecordValues> expected;
    const auto add = [&](int count) {
        for (int number = 1; number <= count; ++number) {
            // The name changes at each multiple of three: 1 and 2 take fig, 3 to 5 the blank, 6 to
            // 8 the null. From 12 to 17 fig comes from both ends of the list, which makes a run of
            // six.
            const RecordValues values{names[number / 3 % names.size()], std::ssize(expected) + 1};
            fruits().appendValues(values);
            expected.push_back(values);
        }
    };
    const auto stored = [&] {
        reopen();
        std::vector<RecordValues> records;
        for (const Record record : fruits())
            records.push_back(record.values());
        return records;
    };
    add(70);
    EXPECT_EQ(stored(), expected);

    fruits()[2].setValue(fruit.name, "pear");
    fruits()[40].setValue(fruit.name, Value());
    expected[1][0] = "pear";
    expected[39][0] = Value();
    add(40);
    EXPECT_EQ(stored(), expected);
}

TEST_F(TableTest, AppendsByFieldName) {
    Table& other = store->create("Other", {{"extra", FieldKind::Flag}, {"COUNT", FieldKind::Number}});
    appendCounts(other, 3);
    // Fields are matched by name whatever the case, so COUNT fills count; extra has no partner and
    // is left out.
    fruits().appendFrom(other, [](Record record) { return record[fruit.count] != 2; });
    // Appending a table to itself takes the two records there at the start and does not run on
    // into the new ones.
    fruits().appendFrom(fruits());
    EXPECT_THAT(fruits().column(fruit.count), ElementsAre(1, 3, 1, 3));
    EXPECT_EQ(fruits().find(fruit.count, 3)->number(), 2);
    EXPECT_FALSE(fruits().find(fruit.name, "fig"));
}

TEST_F(TableTest, ViewFollowsFiltersOrderAndTheSwitchForMarks) {
    Table& table = fruits();
    appendCounts(table, 6);
    const TableView even(table, [](Record record) { return record[fruit.count] % 2 == 0; },
                         {descending(fruit.count)});
    table[4].setMarked(true);
    EXPECT_THAT(countsIn(even), ElementsAre(6, 4, 2));
    EXPECT_EQ(even.seek(2)->number(), 2);
    EXPECT_FALSE(even.seek(3));
    const TableView evenRising(table, [](Record record) { return record[fruit.count] % 2 == 0; },
                               {fruit.count});
    EXPECT_THAT(countsIn(evenRising), ElementsAre(2, 4, 6));

    store->setHidesMarked(true);
    EXPECT_THAT(countsIn(even), ElementsAre(6, 2));
    EXPECT_EQ(even.rowOf(2), 2);
    EXPECT_EQ(even.rowOf(4), 0);

    table.setFilter([](Record record) { return record[fruit.count] > 2; });
    EXPECT_THAT(countsIn(TableView(table)), ElementsAre(3, 5, 6));
    // Closing drops the table's filter but not the marks: count 1 shows again below, while the
    // marked 4 stays hidden.
    table.close();
    // Each change makes the count odd and so takes the record out of the view being walked, yet
    // both 6 and 2 must be reached.
    for (const Record record : even)
        record.set(fruit.count, record[fruit.count] + 1);
    EXPECT_THAT(countsIn(TableView(table)), ElementsAre(1, 3, 3, 5, 7));
}

TEST_F(TableTest, CurrentRecordStaysWithinTheTable) {
    Table& table = fruits();
    EXPECT_EQ(table.currentNumber(), 0);
    appendCounts(table, 5);
    table.goTo(5);
    // The current record was 5, so shortening to 3 pulls it back to the new last one; the append
    // below does not move it.
    table.resize(3);
    EXPECT_EQ(table.currentNumber(), 3);
    table.append();
    EXPECT_EQ(table.currentNumber(), 3);
    EXPECT_THROW(table.goTo(5), Error);
    table.close();
    EXPECT_EQ(table.currentNumber(), 1);
}

TEST_F(TableTest, ComputedTableWorksOutOnlyWhatIsRead) {
    int calls = 0;
    store->declareComputed(fruit, 5'000'000, [&](int number, int field) {
        ++calls;
        return field == 0 ? Value("") : Value(2 * number);
    });
    EXPECT_EQ(fruits().last()[fruit.count], 10'000'000);
    // The limit leaves room for working out some neighbours of the last record, but not for
    // walking through five million.
    EXPECT_LT(calls, 1000);
    EXPECT_THROW(fruits().append(), Error);
    EXPECT_THROW(store->drop("Fruit"), Error);
    store->rollBack();
    EXPECT_EQ(fruits().count(), 5'000'000);
}

TEST_F(TableTest, DerivedFieldIsReadAndWrittenThroughItsFunctions) {
    QString name = "fig";
    fruits().append();
    // The value lives in a local variable, which the first function reads and the second writes,
    // so the set below reads fig and stores figs. The copy must then hold what the function
    // returned.
    fruits().deriveField(
        fruit.name, [&](int) { return name; }, [&](int, const Value& value) { name = value.text(); });
    fruits()[1].set(fruit.name, fruits()[1][fruit.name] + "s");
    EXPECT_EQ(name, "figs");
    EXPECT_EQ(store->copy(fruits(), "Copy")[1][fruit.name], "figs");
}

} // namespace
} // namespace nb::test
