/*
 * Combines the calculator's active value with a group of cells, as told by a short text code. The
 * code is searched for an operator and for a group's mark wherever they stand, and the first table
 * row that fits wins, so the order of rows matters. globalCodes builds its codes from the same
 * group table that the description and the application look up.
 */
#include "memory/operations/global_functions.h"

#include "calc/engine/calculator.h"
#include "memory/memory.h"
#include "memory/operations/cell_functions.h"

namespace nb::memory {

namespace {

struct Operation {
    char symbol;
    double (*compute)(double cell, double level);
    const char* sentence; ///< %1 is the operand and %2 the cells.
};

// Dividing by a level of 0 gives infinity or NaN, which transformCells does not write.
constexpr Operation operations[] = {
    {'+', [](double cell, double level) { return cell + level; }, "Add %1 to all %2"},
    {'-', [](double cell, double level) { return cell - level; }, "Subtract %1 from all %2"},
    {'*', [](double cell, double level) { return cell * level; }, "Multiply all %2 by %1"},
    {'/', [](double cell, double level) { return cell / level; }, "Divide all %2 by %1"},
};

struct CellGroup {
    const char* mark; ///< What tells the group in a code.
    const char* ending;
    const char* symbols;
    const char* words;
    Domain domain;
    // When set, the cells are picked by isEmpty and the domain is not used.
    bool onlyEmpty = false;
};

// Marks are case-sensitive: C finds " Chk >" but not " Uchk >". The blank in " Z" keeps it from
// matching " NZ  >". Zero cells have just + and -, since multiplying or dividing 0 by another
// number leaves 0.
constexpr CellGroup groups[] = {
    {" A", " All  >", "+-*/", "Memory Values", Domain::All},
    {"NZ", " NZ  >", "+-*/", "non-zero Memory Values", Domain::NonZero},
    {" Z", " Z  >", "+-", "zero value Memory cells", Domain::All, true},
    {"C", " Chk >", "+-*/", "Checked Memory Values", Domain::Checked},
    {"U", " Uchk >", "+-*/", "Unchecked Memory Values", Domain::Unchecked},
    {"MS", " MS >", "+-*/", "", Domain::Displayed},
};

/// The codes whose sentence words its group differently.
struct OwnWords {
    const char* start;
    const char* words;
};

constexpr OwnWords ownWords[] = {
    {"- C", "Checked Memory Valuess"},
    {"- U", "Unchecked Memory Valuess"},
    {"/ U", "unChecked Memory Values"},
};

const Operation* operationOf(const QString& code) {
    for (const Operation& operation : operations) {
        if (code.contains(operation.symbol))
            return &operation;
    }
    return nullptr;
}

const CellGroup& groupOf(const QString& code) {
    for (const CellGroup& group : groups) {
        if (code.contains(group.mark))
            return group;
    }
    // A code without a known mark counts as one for all cells.
    return groups[0];
}

QString wordsFor(const QString& code) {
    // These rows are tried first, since the group's general words would fit the same codes.
    for (const OwnWords& own : ownWords) {
        if (code.contains(own.start))
            return own.words;
    }
    return groupOf(code).words;
}

} // namespace

std::vector<QStringList> globalCodes() {
    std::vector<QStringList> codes;
    for (const CellGroup& group : groups) {
        // The reference is used up before the next emplace_back, which may move the lists.
        QStringList& ofGroup = codes.emplace_back();
        for (QChar symbol : QString(group.symbols))
            ofGroup << symbol + QString(group.ending);
    }
    return codes;
}

QString describeGlobalCode(const QString& code, const QString& operand) {
    const Operation* operation = operationOf(code);
    const QString words = wordsFor(code);
    if (!operation || words.isEmpty())
        return {};
    // Both places are filled in one pass, so a percent sign in the operand is left as it is. "*
    // Chk >" with 5 gives "Multiply all Checked Memory Values by 5 and replace. ".
    return QString(operation->sentence).arg(operand, words) + " and replace. ";
}

void applyGlobalCode(Memory& memory, const QString& code) {
    memory.change(Backup::Take, [&] {
        // The entry must be finished before the level is read below, so that the level includes
        // it.
        memory.calculator().finishEntry();
        const Operation* operation = operationOf(code);
        if (!operation)
            return;

        const CellGroup& group = groupOf(code);
        const double level = memory.calculator().value();
        transformCells(memory, group.onlyEmpty ? RecordFilter(isEmpty) : memory.cellsOf(group.domain),
                       [&](double cell) { return operation->compute(cell, level); });
    });
}

} // namespace nb::memory
