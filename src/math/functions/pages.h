#pragma once

namespace nb {
class Page;
}

namespace nb::math {

class FunctionsWindow;

/// Each fills one page of the functions window with its keys.
void fillFinancePage(FunctionsWindow& window, Page& page);
void fillStatisticsPage(FunctionsWindow& window, Page& page);
void fillConversionPage(FunctionsWindow& window, Page& page, int number);
void fillUdfPage(FunctionsWindow& window, Page& page);
void fillMemoryPage(FunctionsWindow& window, Page& page);

/// Draws the user's keys from their slots, enabled for the value on display.
void drawUdfKeys(FunctionsWindow& window);
/// Enables the memory tools that have something to do.
void enableMemoryKeys(FunctionsWindow& window);
/// Gives the memory page's store key the state of the calculator's.
void followStoreKey(FunctionsWindow& window);

} // namespace nb::math
