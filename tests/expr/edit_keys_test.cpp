#include "expr/equations/edit_keys.h"

#include <gtest/gtest.h>

namespace nb::expr {
namespace {

TEST(EditKeys, AnEditedEquationMustBeProcessedBeforeItIsCalculated) {
    const struct {
        const char* text;
        bool process;
        bool calculate;
        bool save;
        bool clear;
    } cases[] = {
        {"Y = A", true, true, true, true},     // processed and unchanged
        {"Y = A*2", true, false, false, true}, // a paste is an edit like any other
        {"A + B", true, false, false, true},   // no equals sign, but new
        {"Y = A", true, true, true, true},     {"", false, false, true, false},
    };
    for (const auto& c : cases) {
        const EditKeys keys = keysAfterEdit(c.text, "Y = A", "Y = A", true);
        EXPECT_EQ(keys.process, c.process) << c.text;
        EXPECT_EQ(keys.calculate, c.calculate) << c.text;
        EXPECT_EQ(keys.save, c.save) << c.text;
        EXPECT_EQ(keys.clear, c.clear) << c.text;
    }
    EXPECT_FALSE(keysAfterEdit("A + B", "A + B", "A + B", true).process);
}

} // namespace
} // namespace nb::expr
