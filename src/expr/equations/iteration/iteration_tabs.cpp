/*
 * Decides which variable each iteration tab carries by editing the tab number in the rows of
 * VnameList. A row with tab number 0 is free, and the marked result row is passed over, so
 * prepareNames has to run before the others.
 */
#include "expr/equations/iteration/iteration_tabs.h"

#include "expr/equations/equation_tables.h"
#include "platform/tables/table.h"

namespace nb::expr {

// Tab 2 needs three slots: the result and two variables.
bool isTabEnabled(int tab, int slotCount) {
    return slotCount >= tab + 1;
}

int slotOnTab(Table& names, int tab) {
    for (const Record row : names)
        if (!names.isMarked(row.number()) && int(row[variableNames.tab]) == tab)
            return row.number();
    return 0;
}

void prepareNames(Table& names) {
    names.unmarkAll();
    if (names.has(1))
        names.setMarked(1, true);
    for (Record row : names)
        if (!names.isMarked(row.number()) && int(row[variableNames.tab]) == 1)
            row.set(variableNames.tab, 0.0);
}

void layTabs(Table& names, const Record& equationTab, int slotCount) {
    for (int tab = 1; tab <= iterationTabCount; ++tab) {
        if (!isTabEnabled(tab, slotCount))
            continue;
        int slot = slotOnTab(names, tab);
        if (slot == 0) {
            // Asking for tab 0 finds the first free row.
            slot = slotOnTab(names, 0);
            if (slot == 0)
                continue;
            names.at(slot).set(variableNames.tab, double(tab));
        }
        const Record row = names.at(slot);
        // Written at each call, so an earlier choice of steps on an enabled tab is lost.
        row.set({{variableNames.initialValue, double(equationTab[equationList.slot[slot - 1].value])},
                 {variableNames.steps, tab == 1}});
    }
}

// With slots 2 and 3 on tabs 1 and 2, putting slot 3 on tab 1 frees slot 2, which layTabs then
// gives to tab 2: the two swap.
void assignToTab(Table& names, int tab, int slot, const Record& equationTab, int slotCount) {
    for (Record row : names)
        if (!names.isMarked(row.number()) && int(row[variableNames.tab]) == tab)
            row.set(variableNames.tab, 0.0);
    if (names.has(slot) && !names.isMarked(slot))
        names.at(slot).set(variableNames.tab, double(tab));
    layTabs(names, equationTab, slotCount);
}

void resetTabOrder(Table& names, const Record& equationTab, int slotCount) {
    for (Record row : names)
        if (!names.isMarked(row.number()))
            row.set(variableNames.tab,
                    row.number() >= 2 && row.number() <= 5 ? double(row.number() - 1) : 0.0);
    layTabs(names, equationTab, slotCount);
}

} // namespace nb::expr
