#pragma once

#include <QString>

#include <optional>

namespace nb::driver {

/// Where the driver's lines come from and where its answers go.
class Terminal {
public:
    virtual ~Terminal() = default;

    /// The next line to carry out; none at the end.
    virtual std::optional<QString> nextLine() = 0;
    virtual void print(const QString& line) = 0;
};

/// Standard input and output.
class StandardTerminal : public Terminal {
public:
    std::optional<QString> nextLine() override;
    void print(const QString& line) override;
};

} // namespace nb::driver
