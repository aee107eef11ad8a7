#pragma once

namespace nb {
class Table;
struct Context;
} // namespace nb

namespace nb::dialogs {

/// Shows every field of a table in a grid until the user closes it. The record that the user went
/// to last stays the current one.
void browse(Context& context, Table& table);

} // namespace nb::dialogs
