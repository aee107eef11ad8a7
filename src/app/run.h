#pragma once

#include "app/program.h"

namespace nb::app {

/// The whole of a `main`: runs the product on the user's folders and gives the exit status.
int run(int argc, char** argv, const Product& product);

} // namespace nb::app
