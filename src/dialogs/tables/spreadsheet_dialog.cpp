/*
 * Asks for a workbook's name and exports the store's selected table under it. Two factories, one
 * for any fields and one for a fixed pair, turn their positional arguments into SpreadsheetOptions
 * and build the same dialog. The fields are set at construction, but the table is looked up only
 * on saving, so it must still be selected then. The dialog does not close itself after a save: it
 * hands itself to the export, which closes it on success.
 */
#include "dialogs/tables/spreadsheet_dialog.h"

#include "dialogs/dialog.h"
#include "dialogs/tables/spreadsheet_export.h"
#include "platform/core/rounding.h"
#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::dialogs {
namespace {

using conversion::valueAt;

constexpr int nameBoxWidth = 280;

struct SpreadsheetOptions {
    QString fields;
    QString proposal;
    QString plotCaption;
    Value top;
};

QString textOrEmpty(const Value& value) {
    return value.isText() ? value.text() : QString();
}

// Only a number sets the top edge; with any other value it is left unset, and the dialog's usual
// placement applies.
Position positionAt(const Value& top) {
    return {.top = top.isNumber() ? std::optional(clampedInt(top.number())) : std::nullopt};
}

class SpreadsheetDialog : public Dialog {
public:
    SpreadsheetDialog(Context& context, const SpreadsheetOptions& options)
        : Dialog(context, "Enter Excel Filename", positionAt(options.top), "retval"),
          fields_(options.fields) {
        setName("Form3");
        setFrame(Frame::CloseOnly);
        setAlwaysOnTop(true);
        addVariable("cvariable", fields_);

        name_.setText(options.proposal);
        name_.setMinimumSize(nameBoxWidth, 0);
        name_.onChange([this] { enableSave(); });
        plot_.setCaption(options.plotCaption);
        save_.setPrimary();
        save_.onClick([this] { save(); });
        setDefaultKey(save_);
        // Called once by hand, so that "Save" has the right state from the start: disabled for an
        // empty proposal, enabled for a filled one.
        enableSave();

        Column{prompt_, Row{Grow{name_}, save_}, plot_}.attachTo(*this);
        fitToContent();
        name_.setFocus();
        // A file name saves under it, and "no" cancels as a file picker does.
        answerForStandIn([this](const QString& reply) {
            if (reply == "no")
                return close();
            // The name goes in before the click, because "Save" is disabled while the box is
            // blank.
            name_.enter(reply);
            save_.click();
        });
    }

private:
    // A name made only of blanks counts as empty.
    void enableSave() { save_.setEnabled(!name_.text().trimmed().isEmpty()); }
    // Passes this window as the caller. If the export fails, or the user declines to overwrite a
    // file, the dialog stays open with the name in place for another try.
    void save() { exportSpreadsheet(context(), {name_.text(), fields_, plot_.isChecked(), this}); }

    QString fields_;
    Label prompt_{*this, "Label1", "Enter Excel File Name:"};
    TextBox name_{*this, "Text1"};
    Key save_{*this, "Command1", "Save"};
    CheckBox plot_{*this, "Check1", {}, true};
};

std::unique_ptr<Window> forAnyFields(Context& context, Arguments arguments) {
    // A table named in the fifth argument becomes the selected one before the dialog opens, and
    // stays so even if the user cancels. Without a text there, the current selection is exported.
    if (const Value& table = valueAt(arguments, 4); table.isText())
        context.store.select(&context.store.table(table.text().trimmed()));
    return std::make_unique<SpreadsheetDialog>(context,
                                               SpreadsheetOptions{
                                                   .fields = textOrEmpty(valueAt(arguments, 0)),
                                                   .proposal = {},
                                                   .plotCaption = "Open Table in Excel and plot data",
                                                   .top = valueAt(arguments, 3),
                                               });
}

// Exports the fields ny and nz of whichever table is selected, since it takes no table argument. A
// text as the first argument fills the name box.
std::unique_ptr<Window> forYAndZ(Context& context, Arguments arguments) {
    return std::make_unique<SpreadsheetDialog>(context,
                                               SpreadsheetOptions{
                                                   .fields = "ny,nz",
                                                   .proposal = textOrEmpty(valueAt(arguments, 0)),
                                                   .plotCaption = "Open Table in Excel and Plot Data",
                                                   .top = valueAt(arguments, 2),
                                               });
}

} // namespace

void addSpreadsheetDialogs(WindowRegistry& windows) {
    windows.addFactory({"savetoexcel"}, forAnyFields);
    windows.addFactory({"savetoexcelxyz"}, forYAndZ);
}

} // namespace nb::dialogs
