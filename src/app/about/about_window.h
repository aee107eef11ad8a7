#pragma once

#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/panel.h"
#include "platform/ui/window.h"

namespace nb::app {

/// Name, rights, version and the product's web site. A click on the name opens a hidden picture.
class AboutWindow : public Window {
public:
    explicit AboutWindow(Context& context);

private:
    void arrange();
    void connectName(Label& name, const QColor& touched);
    void connectSite();
    void openPicture();

    Panel background_{*this, "Shape1"};
    Label name_{*this, "Label1", "Numbrava"};
    Label shadowName_{*this, "Label5", "Numbrava"};
    Label rights_{*this, "Label2"};
    Label version_{*this, "Label7", "Version 1.00.0007"};
    Label site_{*this, "Label3"};
    Key ok_{*this, "Command1", "OK"};
};

} // namespace nb::app
