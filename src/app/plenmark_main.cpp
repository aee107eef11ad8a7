/*
 * Runs the companion program and returns its exit code.
 */
#include "app/products.h"
#include "app/run.h"

int main(int argc, char** argv) {
    return nb::app::run(argc, argv, nb::app::companion());
}
