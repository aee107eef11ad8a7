#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "tools/tool_window.h"

#include <vector>

namespace nb::math {

struct TopKey;

/// The second keypad beside the calculator: function keys above six pages of finance launchers,
/// statistics, conversions, the user's functions and the memory tools. Every key hands its work to
/// the calculator, the memory or another window; the window decides which keys can act and what
/// their tooltips say.
class FunctionsWindow : public tools::ToolWindow {
public:
    FunctionsWindow(const tools::Suite& suite, const Arguments& arguments);

    /// Enables the keys that can act on the value on display, and redraws the user's keys.
    void enableKeys();
    /// The same for what depends on the value alone; it never reads the memory.
    void enableValueKeys();
    /// Shows a page with its own height, as a click on its tab does.
    void showPage(int page);
    /// The statistics scope, from 1: all, checked, unchecked or non-zero cells.
    int scope() const;
    void setScope(int scope);

    Key& topKey(const QString& name) { return control<Key>(name); }
    /// A page of the page frame, from 1.
    Page& page(int number) const { return pages_->page(number); }

private:
    void addTopKeys();
    void connectTopKey(Key& key, const TopKey& row);
    void openLogBaseMenu(bool inverse);
    void toggleMatrixWindow(const TopKey& row);
    void addPages();
    void addMethods();
    void colourTabs();
    void forwardKeys();
    void followPointer();
    void restore(const Arguments& arguments);
    void remember();

    std::vector<Key*> topKeys_;
    PageFrame* pages_ = nullptr;
    Label* line_ = nullptr;
    bool hasFocus_ = false;
};

/// The keys above the pages, in rows.
LayoutItem topKeyGrid(const std::vector<Key*>& keys);

/// The statistics page's option group of scopes.
OptionGroup& scopeOptions(FunctionsWindow& window);

} // namespace nb::math
