/*
 * Reads commands from standard input and flushes each answer, so that a program at the other end
 * of a pipe gets it at once.
 */
#include "driver/terminal.h"

#include <iostream>
#include <string>

namespace nb::driver {

std::optional<QString> StandardTerminal::nextLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        return {};
    if (line.ends_with('\r'))
        line.pop_back();
    return QString::fromStdString(line);
}

void StandardTerminal::print(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

} // namespace nb::driver
