#pragma once

namespace nb {
class Record;
class Table;
} // namespace nb

namespace nb::expr {

/// The four tabs of the multi-variable iteration, and which of the equation's variables each
/// carries. The assignment lives in `npage` of the rows of `VnameList`, whose row k is slot k; row 1,
/// the result, is marked so that it is never assigned.
inline constexpr int iterationTabCount = 4;

/// Whether iteration tab 1 to 4 has a variable to carry: an equation needs as many besides its result.
bool isTabEnabled(int tab, int slotCount);

/// The unmarked row of `VnameList` on a tab, which is also the variable's slot; 0 if none.
int slotOnTab(Table& names, int tab);

/// Marks the result's row and takes tab 1's variable off it, as the window does when it opens.
void prepareNames(Table& names);

/// Gives each enabled tab without a variable the first free one, in the equation's order. Only tab 1's
/// variable then takes part; each tab's variable notes its value from the equation tab as its initial one.
void layTabs(Table& names, const Record& equationTab, int slotCount);

/// Puts a variable on a tab, taking it off any other; the tab's former variable becomes free.
void assignToTab(Table& names, int tab, int slot, const Record& equationTab, int slotCount);

/// Tabs 1 to 4 carry the variables of slots 2 to 5 again.
void resetTabOrder(Table& names, const Record& equationTab, int slotCount);

} // namespace nb::expr
