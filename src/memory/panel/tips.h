#pragma once

#include <QString>
#include <QStringList>

/// The tooltips that list what a key would do just now. An empty one means that it would do nothing.
namespace nb::memory {

class Memory;
struct KeyFunction;

/// What stands between two actions in a tooltip.
inline constexpr const char* tipSeparator = "\r - Or -\r";

/// The text of a cell's value box: blank for 0, else the text that is stored with the value.
QString boxText(const Memory& memory, int cell);

/// The text of the selector's value box, which is always in the present number mode.
QString selectorText(const Memory& memory);

QString toCellTip(const Memory& memory, int cell);
QString fromCellTip(const Memory& memory, int cell);
QString toSelectedTip(const Memory& memory);
QString fromSelectedTip(const Memory& memory);

/// The tooltip of "Mem >>".
QString storeKeyTip(const Memory& memory);

/// Whether the tip of the same name has any action, told without writing it: a key is enabled
/// exactly while it does, and the memory asks that of every such key at each change.
bool offersToCell(const Memory& memory, int cell);
bool offersFromCell(const Memory& memory, int cell);
bool offersToSelected(const Memory& memory);
bool offersFromSelected(const Memory& memory);
bool offersStore(const Memory& memory);

QString functionKeyTip(const Memory& memory, const KeyFunction& function, int cell);
QString globalKeyTip(const Memory& memory, const QString& code);

/// The tooltip of the value boxes, which depends on the number mode.
QString valueBoxTip(const Memory& memory);

/// The tooltip of a cell's check box.
QString checkBoxTip(bool checked);

/// Actions on lines of their own, with " -- Or --" between them.
QString alternatives(const QStringList& actions);

/// A whole number in double quotes.
QString quotedNumber(int number);

} // namespace nb::memory
