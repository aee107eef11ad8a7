/*
 * Checks the list of saved equations: how they are ordered, found, overwritten and deleted, and
 * which data comes back with them. saveEquation returns the row it wrote, and the tests use that
 * number to read the record directly or through savedData. Each test has its own program, whose
 * list starts empty.
 */
#include "expr/equations/saved_equations.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

class SavedEquations : public ::testing::Test {
protected:
    Store& store() { return program_.context().store; }
    QStringList namesInListOrder() {
        QStringList names;
        // The order is a list of row numbers; the rows themselves stay where they were saved.
        for (int row : savedInListOrder(store()))
            names << QString(store()[savedEquations].at(row)[savedEquations.name]);
        return names;
    }

    test::TestProgram program_;
};

TEST_F(SavedEquations, ListsByNameWhateverItsCaseAndOverwritesByExactName) {
    // Without a row the equation is appended, even when a name differs from an earlier one only in
    // case.
    saveEquation(store(), std::nullopt, "loan", "y = a", std::nullopt);
    saveEquation(store(), std::nullopt, "Area", "y = b ", std::nullopt);
    saveEquation(store(), std::nullopt, "Loan", "y = c", std::nullopt);
    EXPECT_EQ(namesInListOrder(), (QStringList{"Area", "loan", "Loan"}));
    // Spaces around the name are ignored, but its case must match, unlike in the sorting.
    EXPECT_EQ(findSavedEquation(store(), " Loan "), 3);
    EXPECT_EQ(findSavedEquation(store(), "LOAN"), std::nullopt);
    const int row =
        saveEquation(store(), findSavedEquation(store(), "Area"), "Area", " y = d ", std::nullopt);
    // Saving to the row that was found keeps its number and adds none.
    EXPECT_EQ(row, 2);
    Table& table = store()[savedEquations];
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(table.at(2)[savedEquations.equation], "y = d");
    // Only the row saved last is marked, so that the list can choose it.
    EXPECT_TRUE(table.at(2)[savedEquations.justSaved]);
    EXPECT_FALSE(table.at(3)[savedEquations.justSaved]);
    deleteSavedEquation(store(), 1);
    EXPECT_EQ(namesInListOrder(), (QStringList{"Area", "Loan"}));
}

TEST_F(SavedEquations, KeepsTheValuesAndTheIterationWhenSavedWithData) {
    SavedData data;
    data.values = {1234.5, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    data.iteration = SavedIteration{.direction = 2,
                                    .variablePosition = 3,
                                    .step = 0.5,
                                    .watchedPosition = 3,
                                    .comparisonPosition = 4,
                                    .until = 10,
                                    .recordsSteps = false};
    const int withIteration = saveEquation(store(), std::nullopt, "Full", "y = a", data);
    // Leaves the ten values without an iteration, so the three saves cover both parts, values
    // only, and no data at all.
    data.iteration.reset();
    const int plain = saveEquation(store(), std::nullopt, "Values", "y = a", data);
    const int bare = saveEquation(store(), std::nullopt, "Bare", "y = a", std::nullopt);
    Table& table = store()[savedEquations];

    const std::optional<SavedData> full = savedData(table.at(withIteration));
    // The lines below read through both optionals, so the test has to stop here if either is
    // empty.
    ASSERT_TRUE(full && full->iteration);
    EXPECT_EQ(full->values, (std::array<double, 10>{1234.5, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(full->iteration->direction, 2);
    EXPECT_EQ(full->iteration->variablePosition, 3);
    EXPECT_EQ(full->iteration->step, 0.5);
    EXPECT_EQ(full->iteration->comparisonPosition, 4);
    EXPECT_EQ(full->iteration->until, 10);
    EXPECT_FALSE(full->iteration->recordsSteps);

    const std::optional<SavedData> values = savedData(table.at(plain));
    ASSERT_TRUE(values);
    EXPECT_FALSE(values->iteration);
    EXPECT_EQ(values->values[9], 9);
    // An equation saved without data gives nothing back, rather than ten zeros.
    EXPECT_FALSE(savedData(table.at(bare)));
}

} // namespace
} // namespace nb::expr
