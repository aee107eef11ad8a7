/*
 * Edits a stored set's name in a modal window. Update, which is also the default key, is enabled
 * only while the text differs from the stored name, and it finishes with the trimmed text.
 */
#include "memory/sets/rename_dialog.h"

#include "platform/ui/layouts.h"

namespace nb::memory {

RenameDialog::RenameDialog(Context& context, Arguments arguments) : Window(context, "Form3") {
    setCaption("Memory Set Name Edit");
    setFrame(Frame::CloseOnly);
    setModal();
    setAlwaysOnTop(true);
    setResult(false);
    stored_ = arguments.empty() ? QString() : arguments[0].text();
    Column{caption_, name_, Row{Stretch{}, update_}}.attachTo(*this);
    name_.setText(stored_);
    name_.setWidthInDigits(30);
    update_.setEnabled(false);
    name_.onAnyChange([this] { update_.setEnabled(name_.text() != stored_); });
    update_.onClick([this] { finish(name_.text().trimmed()); });
    setDefaultKey(update_);
    onOpen([this] { center(); });
    answerForStandIn([this](const QString& reply) {
        name_.enter(reply);
        // A reply that leaves Update disabled closes the window, and the result stays false.
        if (update_.isEnabled())
            return update_.click();
        close();
    });
}

} // namespace nb::memory
