#include "chartdata/install.h"

#include "chartdata/sales/sales_routines.h"

namespace nb::chartdata {

void install(Context& context) {
    installSales(context);
}

} // namespace nb::chartdata
