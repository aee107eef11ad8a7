/*
 * Checks that both layouts for a stored set print the rounded value of a row and not the full one.
 */
#include "memory/conditions/memory_reports.h"
#include "memory/sets/set_tables.h"
#include "platform/output/reports/content.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <gtest/gtest.h>

namespace nb::memory {
namespace {

TEST(MemoryReports, AStoredSetPrintsItsValuesAsItsWindowRoundsThem) {
    test::TestProgram app;
    Context& context = app.context();
    Table& shown = context.store[shownSet];
    // The two columns differ on purpose: 1/3 would print as 0.333 and 0.3 prints as 0.300, so the
    // text tells which column the layout took.
    shown.append({{shownSet.number, 1}, {shownSet.value, 1.0 / 3}, {shownSet.shownValue, 0.3}});
    for (const char* name : {memoryLayout::storedSet, memoryLayout::storedSetWithNotes}) {
        const QString text =
            output::toPlainText(output::compose(output::findLayout(context, name), {shown[1]}, {}));
        EXPECT_TRUE(text.contains("0.300")) << text.toStdString();
        EXPECT_FALSE(text.contains("0.333")) << text.toStdString();
    }
}

} // namespace
} // namespace nb::memory
