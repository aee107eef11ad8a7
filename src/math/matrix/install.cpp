/*
 * Registers two matrix windows with the suite, and declares a group of items in the store of the
 * suite's context just before adding the window that follows each group.
 */
#include "math/matrix/install.h"

#include "math/matrix/free_matrix_window.h"
#include "math/matrix/grid_matrix_window.h"
#include "platform/tables/store.h"

namespace nb::math {

void installMatrix(const tools::Suite& suite) {
    suite.context.store.declare(matrixSets, autoClearResult, shownMatrixSet, importIntoNewSet);
    suite.addWindow<GridMatrixWindow>({"matrixmultiply", "oMatrix"});
    suite.context.store.declare(freeMatrixSets, exportBuffer, freeMatrixDecimals, lastFreeOperation);
    suite.addWindow<FreeMatrixWindow>({"matrixtest", "oFFMatrix"});
}

} // namespace nb::math
