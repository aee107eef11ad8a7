#pragma once

#include "memory/panel/panel_part.h"
#include "platform/ui/controls/key.h"

#include <deque>

namespace nb::memory {

/// The keys whose caption is their function, which the user can change: one beside each row, and the
/// global key for groups of cells. The captions last between runs.
class FunctionKeys : PanelPart {
public:
    FunctionKeys(Window& window, Memory& memory);

    Key& at(int position) { return rowKeys_.at(position - 1); }

    Key globalKey{window_, "Command59"};

private:
    void connectRowKey(Key& key, int position);
    void offerRowFunctions(Key& key);
    void connectGlobalKey();
    void offerGlobalCodes();
    void defineGlobalKey(const QString& code);
    void enableGlobalKey();

    void saveCaptions();
    void restoreCaptions();
    void resetCaptions();

    std::deque<Key> rowKeys_;
    /// A hidden twin of the fifth key, which scripts may press.
    Key spareKey_{window_, "Command32", "+"};
};

} // namespace nb::memory
