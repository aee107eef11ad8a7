#pragma once

#include "dialogs/dialog.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/window_timer.h"

namespace nb::expr {

/// The two modal messages that scripts and short notices show until "Ok" or the end of a
/// count-down. A script message takes a title, the message, centring, the display time, five
/// colours and a bold flag; the small one takes only the message, centring and the display time.
class ScriptMessage : public dialogs::Dialog {
public:
    enum class Kind { Script, Small };

    ScriptMessage(Context& context, Kind kind, const Arguments& arguments);

private:
    void layOut(Kind kind);
    void applyColors(const Arguments& arguments);
    void setDisplayTime(const Value& time);
    void countDown();

    double secondsLeft_ = 0;

    EditBox message_{*this, "Edit1"};
    Label countdown_{*this, "Label1"};
    Key ok_{*this, "Command1", "Ok"};
    WindowTimer timer_{*this, "Timer1", 1000};
};

/// Registers both message windows by their module names.
void addScriptMessages(Context& context);

} // namespace nb::expr
