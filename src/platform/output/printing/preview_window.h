#pragma once

#include "platform/output/printing/pages.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/window.h"

#include <functional>

namespace nb::output {

class PageView;

/// Shows pages before they are printed. Its result is true unless the user has cancelled.
/// Scripts read `PageCount` and `Text`.
class PreviewWindow : public Window {
public:
    PreviewWindow(Context& context, Pages pages, std::function<QString()> text);

private:
    void setUpPaging();
    void setUpZoom();
    void showPosition();

    PageView* view_;
    Control sheets_;
    Key first_{*this, "First", "«", "First page"};
    Key previous_{*this, "Previous", "‹", "Previous page"};
    Label position_{*this, "Position"};
    Key next_{*this, "Next", "›", "Next page"};
    Key last_{*this, "Last", "»", "Last page"};
    DropDown zoom_{*this, "Zoom"};
    Key print_{*this, "Print", "Print…", "Choose a printer or a PDF file"};
    Key cancel_{*this, "Cancel", "Cancel", "Close without printing"};
};

} // namespace nb::output
