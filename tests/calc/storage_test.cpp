/*
 * Checks what the calculator keeps from one run to the next, by building several runs one after
 * another on the same temporary folder. A run writes its tables with commit, and the next one
 * reads them as it is built.
 */
#include "keyed_calculator.h"

#include "calc/storage/calculator_storage.h"
#include "platform/tables/store.h"

#include <QTemporaryDir>

namespace nb::calc {
namespace {

/// One run of the program on a working folder.
struct StoredRun {
    explicit StoredRun(const QTemporaryDir& folder) : store(folder.path()) {}

    Store store;
    KeyedCalculator keyed;
    // Declared last, because it refers to the store and the calculator above it and must be
    // destroyed before them.
    CalculatorStorage storage{store, keyed.calculator};
};

TEST(CalculatorStorage, TheFirstRunHasTheDefaults) {
    const QTemporaryDir folder;
    StoredRun run(folder);
    EXPECT_FALSE(run.keyed.calculator.isEnabled(CalcKey::Recall));
    EXPECT_FALSE(run.keyed.calculator.isEnabled(CalcKey::CloseBracket));
    EXPECT_EQ(run.keyed.press("1000 =").display(), "1,000.000");
}

TEST(CalculatorStorage, SettingsNeedNoCloseAndOutlastOtherModes) {
    const QTemporaryDir folder;
    {
        StoredRun run(folder);
        run.keyed.calculator.setFormatPosition(5);
        run.keyed.calculator.setIncrement(60);
        run.keyed.press("Deg Time");
        run.store.commit();
    }
    // The increment of 60 turns 30 into 90, whose sine is 1 in degrees alone. The first run never
    // called saveAtClose, so the settings must have been stored as they were made.
    EXPECT_EQ(StoredRun(folder).keyed.press("30 INCX SIN").display(), "1.0000");
}

TEST(CalculatorStorage, TheLastValueCanBeRecalled) {
    const QTemporaryDir folder;
    {
        StoredRun run(folder);
        run.keyed.press("1 + 8 = 42");
        // Goes before the commit, so that what it stores is written too.
        run.storage.saveAtClose();
        run.store.commit();
    }
    StoredRun run(folder);
    EXPECT_TRUE(run.keyed.calculator.isEnabled(CalcKey::Recall));
    EXPECT_EQ(run.keyed.press("Recall + Recall =").value(), 50);
}

} // namespace
} // namespace nb::calc
