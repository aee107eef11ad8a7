#pragma once

#include "platform/core/error.h"

#include <functional>
#include <string>

namespace nb {

/// The message of the Error that `work` throws, or an empty text when it throws none.
inline std::string failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error.message().toStdString();
    }
    return {};
}

} // namespace nb
