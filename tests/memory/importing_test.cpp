/*
 * Checks reading numbers from raw text and putting them into the memory. The reader takes what it
 * can from each field and refuses only binary or oversized input; the import then replaces the
 * values after one backup.
 */
#include "memory/memory_fixture.h"
#include "memory/operations/importing.h"
#include "platform/core/error.h"

namespace nb::memory {

namespace {

std::string repeated(const std::string& field, std::size_t times) {
    std::string text;
    while (times-- > 0)
        text += field;
    return text;
}

} // namespace

TEST(ReadNumbers, TakesTheLeadingNumberOfEachField) {
    // Zeros, words, empty fields, infinities and overflowing numbers are skipped, while "8kg"
    // gives 8. A leading byte order mark is ignored, and "##EOF" ends the reading.
    const std::pair<std::string, Values> cases[] = {
        {"1,2,3\r\n4\r5,6\n", {1, 2, 3, 4, 5, 6}},
        {"1, 2 ,3,", {1, 2, 3}},
        {"7,0,abc,,8kg,inf,1e999", {7, 8}},
        {"\xEF\xBB\xBF+.5,-1.2345678901234567E-5", {0.5, -1.2345678901234567E-5}},
        {"1\n##EOF\n2", {1}},
        {"", {}},
        {repeated("1234.5,", 100), Values(100, 1234.5)},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readNumbers(text), expected) << text;
}

TEST(ReadNumbers, RefusesBinaryAndEndlessData) {
    // The explicit length keeps the zero byte, where a plain literal would end.
    EXPECT_THROW(readNumbers(std::string("1,2\0,3", 6)), Error);
    EXPECT_THROW(readNumbers(repeated("1,", mostCellsAtOnce + 1)), Error);
}

TEST_F(MemoryTest, AnImportReplacesTheMemoryAfterOneBackup) {
    holdNumbers(12);
    memory.cells()[1].set(cellTable.label, "old");
    memory.cells()[3].set(cellTable.label, "kept");
    importNumbers(memory, {5, 6});
    EXPECT_EQ(values(), (Values{5, 6, 0, 0, 0, 0, 0, 0}));
    // Cell 1 received a number, so its label is reset; cell 3 received none and keeps its own.
    EXPECT_EQ(labels(), "1 2 kept 4 5 6 7 8");
    EXPECT_EQ(backupCount(), 1);

    importNumbers(memory, Values(10, 1));
    EXPECT_EQ(memory.count(), 10);
}

} // namespace nb::memory
