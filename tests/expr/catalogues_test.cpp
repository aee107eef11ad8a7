/*
 * Tests how the math and script catalogues are filled from the operators and routines of a test
 * program. Each test refreshes the tables first and then looks rows up by function or name. The
 * last one changes rows and routines between two refreshes, to tell what a refresh replaces from
 * what it keeps.
 */
#include "expr/catalogues/catalogue_tables.h"
#include "platform/script/language/operators.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

#include <set>

namespace nb::expr {
namespace {

class Catalogues : public testing::Test {
protected:
    Store& store() { return program.context().store; }
    Routines& routines() { return program.context().routines; }
    Table& math() { return store()[mathFunctionTable]; }
    Table& scripts() { return store()[scriptFunctionTable]; }

    // Math rows are found by the whole signature, such as "SIN(radians)", and script rows by the
    // bare name, such as "Cube".
    std::optional<Record> mathRow(const QString& function) {
        return math().find([&](Record record) { return record[mathFunctionTable.function] == function; });
    }
    std::optional<Record> scriptRow(const QString& name) {
        return scripts().find([&](Record record) { return record[scriptFunctionTable.name] == name; });
    }

    // The fixture is built anew for each test, so rows and routines added in one do not reach
    // another.
    test::TestProgram program;
};

TEST_F(Catalogues, ListEveryOperatorAndRoutineOnceAndNothingElse) {
    refreshMathCatalogue(store(), routines());
    refreshScriptCatalogue(store(), routines());

    std::set<QString> listed;
    // insert reports false in second for a function that is already listed, which catches
    // duplicates.
    for (Record record : math())
        EXPECT_TRUE(listed.insert(record[mathFunctionTable.function]).second)
            << record[mathFunctionTable.function].toStdString();
    const auto all = routines().all();
    // Equal counts, together with the signatures found below, leave exactly as many other entries
    // as there are operators.
    EXPECT_EQ(listed.size(), language::operatorTable().size() + all.size());
    for (const Routine* routine : all) {
        EXPECT_TRUE(listed.contains(routine->signature())) << routine->name().toStdString();
        EXPECT_FALSE(routine->help.trimmed().isEmpty()) << routine->name().toStdString();
    }
    EXPECT_TRUE(mathRow("SIN(radians)").has_value());
    EXPECT_EQ((*mathRow("^"))[mathFunctionTable.category], operatorCategories[0]);

    // Built-in routines belong in the math catalogue alone, so the script catalogue must hold just
    // the rest.
    int own = 0;
    for (const Routine* routine : all)
        own += routine->isBuiltIn ? 0 : 1;
    EXPECT_EQ(scripts().count(), own);
    EXPECT_FALSE(scriptRow("SIN").has_value());
    const auto cube = scriptRow("Cube");
    // Stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(cube.has_value());
    // Its code list names its category, whose heading carries the same code.
    const auto heading = store()[scriptCategoryTable].find(
        [&](Record record) { return record[scriptCategoryTable.name] == routines().find("Cube")->category; });
    ASSERT_TRUE(heading.has_value());
    EXPECT_TRUE((*cube)[scriptFunctionTable.codes].contains((*heading)[scriptCategoryTable.code]));
}

// Goes from headings to entries: each category row must be named by at least one function row.
TEST_F(Catalogues, OfferNoHeadingWithoutEntries) {
    refreshMathCatalogue(store(), routines());
    for (Record heading : store()[mathCategoryTable]) {
        const QString name = heading[mathCategoryTable.name];
        EXPECT_TRUE(
            math().find([&](Record row) { return row[mathFunctionTable.category] == name; }).has_value())
            << name.toStdString();
    }
}

TEST_F(Catalogues, KeepTheUsersWordsThroughARefreshThatAddsAndRemovesEntries) {
    refreshMathCatalogue(store(), routines());
    refreshScriptCatalogue(store(), routines());
    // A note in the math table is kept without any mark, whereas the script row below is also
    // flagged as edited.
    mathRow("SIN(radians)")->set(mathFunctionTable.details, "My own note");
    scriptRow("Cube")->set({{scriptFunctionTable.description, "Mine"}, {scriptFunctionTable.edited, true}});
    // No routine stands behind these two rows, so the next refresh has to remove them.
    math().append({{mathFunctionTable.function, "Gone(x)"}});
    scripts().append({{scriptFunctionTable.name, "Gone"}});

    // As after an upgrade: a routine is new, and another has a better help line.
    routines().category("Numbers").add(
        "Twice(x)", [](double x) { return 2 * x; }, "Two times x.");
    routines().category("Numbers").add(
        "Quotient(a, b)", [](double a, double b) { return a / b; }, "Better help.");
    // The second refresh meets all cases at once: changed rows, rows without a routine, a new
    // routine and a new help line.
    refreshMathCatalogue(store(), routines());
    refreshScriptCatalogue(store(), routines());

    EXPECT_EQ((*mathRow("SIN(radians)"))[mathFunctionTable.details], "My own note");
    EXPECT_TRUE(mathRow("Twice(x)").has_value());
    EXPECT_FALSE(mathRow("Gone(x)").has_value());
    // The edited row keeps its description, while Quotient, which was not edited, takes the new
    // help line.
    EXPECT_EQ((*scriptRow("Cube"))[scriptFunctionTable.description], "Mine");
    EXPECT_EQ((*scriptRow("Quotient"))[scriptFunctionTable.description], "Better help.");
    EXPECT_EQ((*scriptRow("Twice"))[scriptFunctionTable.description], "Two times x.");
    EXPECT_FALSE(scriptRow("Gone").has_value());
}

} // namespace
} // namespace nb::expr
