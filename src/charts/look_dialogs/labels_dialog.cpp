/*
 * Retitles one chart window and recalls saved labels, writing straight into the chart's labels and
 * look. Typing in the boxes only enables keys; redraw() carries the entries over, and select()
 * fills the boxes from a saved entry and then goes through the same redraw(). A saved format
 * travels from select() to redraw() in savedFormat_. The drop-down list and entries_ share 1-based
 * positions, which select() and removeSaved() rely on.
 */
#include "charts/look_dialogs/labels_dialog.h"

#include "charts/data/chart_tables.h"
#include "charts/look_dialogs/look_tables.h"
#include "charts/window/chart_window.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"

namespace nb::charts {
namespace {

/// Who the dialog works for, while it is open.
constexpr const char* chartName = "oPlot5";

// Blanks alone count as no text, so such a box neither enables the redraw key nor replaces a
// caption.
bool holdsText(const TextBox& box) {
    return !box.text().trimmed().isEmpty();
}

} // namespace

LabelsDialog::LabelsDialog(Context& context, const Arguments& arguments)
    : Window(context, "Change/Recall Chart/Graph Labels"),
      chart_(chartWindowFor(arguments, "labels dialog")),
      entries_(context.store[savedChartLabels], [](Record record) { return !record.isMarked(); }) {
    setName("UPDATECHARTINFO");
    setModal();
    setAlwaysOnTop(true);
    setFrame(Frame::CloseOnly);
    setResult(QString());
    layOut();
    moveToGiven(conversion::valueAt(arguments, 1), conversion::valueAt(arguments, 2));
    // Scripts reach the chart under this name while the dialog is open; the close handler sets it
    // to false again.
    context.interpreter.set(chartName, ObjectRef(chart_));

    limit_.setNumber(chart_.labels().limit);
    limit_.setToolTip("Maximum number of values to display on the \"X\" axis over which no values are "
                      "displayed due to crowding");
    autoExit_.setChecked(context.store.get(settings::autoExit));
    redraw_.setEnabled(false);
    select_.setEnabled(false);
    delete_.setEnabled(false);
    // The list is filled before connect() attaches its change handler, so opening the dialog
    // cannot recall the first entry by itself. The two calls after it then set the keys from what
    // the controls hold.
    listSaved();
    connect();
    updateKeys();
    onClose([this] {
        this->context().store.set(settings::autoExit, autoExit_.isChecked());
        this->context().interpreter.set(chartName, false);
    });
}

void LabelsDialog::layOut() {
    Column{
        Form{{"New Chart/Graph Title:", title_},
             {"New Horizontal Label:", xCaption_},
             {"New Vertical Label:", yCaption_},
             {"Unique Graph Name:", name_},
             {"X-Axis Scale Values Display Limit:", Row{limit_, "(0-99)", Stretch{}}}},
        Row{redraw_, clear_},
        Group{"Previously Saved Chart Formats",
              Column{Form{{"Select from previously saved:", saved_}}, Row{select_, delete_, Stretch{}},
                     Row{withFormat_, autoExit_, Stretch{}}}},
    }
        .attachTo(*this);
}

void LabelsDialog::connect() {
    for (TextBox* box : {&title_, &xCaption_, &yCaption_, &name_})
        box->onChange([this] { updateKeys(); });
    limit_.onChange([this] { updateKeys(); });
    redraw_.onClick([this] { redraw(false); });
    clear_.onClick([this] { clear(); });
    select_.onClick([this] { select(false); });
    saved_.onChange([this] { select(true); });
    delete_.onClick([this] { removeSaved(); });
    // A function instead of fixed text, so that the tip follows what the name box holds.
    redraw_.setToolTip([this] {
        return holdsText(name_) ? "Redraw chart using parameters for " + name_.text().trimmed() : QString();
    });
    select_.setToolTip(
        [this] { return "Select " + lib::quoted(saved_.text().trimmed()) + " chart information"; });
}

// Compares with the chart's own limit, so a new limit alone is enough to allow a redraw, and the
// answer turns false once redraw() has stored it.
bool LabelsDialog::limitDiffers() const {
    return limit_.integer() != chart_.labels().limit;
}

void LabelsDialog::updateKeys() {
    const bool labels = holdsText(title_) || holdsText(xCaption_) || holdsText(yCaption_);
    redraw_.setEnabled(labels || limitDiffers());
    clear_.setEnabled(labels || holdsText(name_) || limitDiffers());
}

// Writes the entries to the chart and draws it. The redraw key passes false and closes the dialog
// in any case; select() passes true, and then the dialog closes only with auto-exit checked.
void LabelsDialog::redraw(bool bySelect) {
    WindowLabels& labels = chart_.labels();
    labels.changed = true;
    applyCaptions();
    // An unnamed chart is numbered from the table's size: with 4 saved records it becomes
    // "Chart-5".
    labels.name = holdsText(name_) ? name_.text()
                                   : QString("Chart-%1").arg(context().store[savedChartLabels].count() + 1);
    if (limitDiffers()) {
        labels.limit = limit_.integer();
        chart_.labelRowsUpTo(labels.limit);
    }
    // The saved format is drawn by the chart window's own handlers, so a direct redraw is needed
    // only without one.
    if (savedFormat_)
        applySavedFormat();
    else
        chart_.redraw();
    if (!bySelect || autoExit_.isChecked())
        close();
}

// A blank box leaves the chart's present text alone instead of erasing it.
void LabelsDialog::applyCaptions() {
    WindowLabels& labels = chart_.labels();
    if (holdsText(title_))
        chart_.look().title.text = title_.text();
    if (holdsText(xCaption_))
        labels.xCaption = xCaption_.text();
    if (holdsText(yCaption_))
        labels.yCaption = yCaption_.text();
    // The labels keep their captions by axis, the look by place on the screen. With "Month" for X
    // and "Sales" for Y, a horizontal chart gets "Sales" as its look's X caption and "Month" as
    // its Y caption.
    const bool turned = chart::isHorizontal(chart_.look().type);
    chart_.look().xCaption.text = turned ? labels.yCaption : labels.xCaption;
    chart_.look().yCaption.text = turned ? labels.xCaption : labels.yCaption;
}

/// Puts the saved type, depth and transparency into the chart window and lets its own handlers
/// draw them, as a user's choices there would.
void LabelsDialog::applySavedFormat() {
    auto& types = chart_.control<DropDown>("Combo1");
    auto& depths = chart_.control<DropDown>("Combo2");
    auto& transparency = chart_.control<Spinner>("Spinner1");
    // A saved position beyond the list falls back to its last entry: 9 in a list of 6 becomes 6.
    types.setIndex(std::clamp(savedFormat_->typePosition, 1, types.count()));
    depths.setIndex(std::clamp(savedFormat_->depthPosition, 1, depths.count()));
    transparency.setNumber(savedFormat_->transparency);
    // The events follow only after all three values are set, so that no handler sees a mix of old
    // and saved format.
    for (Control* control : std::initializer_list<Control*>{&depths, &types, &transparency})
        control->fire({EventKind::Change});
}

void LabelsDialog::select(bool picked) {
    // Position 0 means that nothing is chosen.
    if (saved_.index() == 0)
        return;
    const Record entry = entries_.at(saved_.index());
    const SavedLabels saved = SavedLabels::readFrom(entry);
    title_.setText(saved.title);
    xCaption_.setText(saved.xCaption);
    yCaption_.setText(saved.yCaption);
    limit_.setNumber(saved.labelLimit);
    name_.setText(saved_.text());
    updateKeys();
    // Dropped first, so that a format from an earlier select does not carry over. What is set here
    // stays in force for later redraws until the next select. A type position of 0 leaves it
    // empty, and the chart keeps its current format.
    savedFormat_.reset();
    if (withFormat_.isChecked() && saved.typePosition > 0)
        savedFormat_ = saved;
    redraw(true);
    // The pick has already been applied, so the key has nothing to add; redraw() may have closed
    // the dialog by now, hence the test.
    if (picked && isOpen())
        select_.setEnabled(false);
}

/// Marks the entry as deleted; it leaves the table when the program compacts it at exit, so that
/// until then it still counts for the names "Chart-" and a number.
void LabelsDialog::removeSaved() {
    if (saved_.index() == 0)
        return;
    entries_.at(saved_.index()).setMarked(true);
    context().store.setHidesMarked(true);
    // Relisting drops the marked entry and keeps the list's positions in step with entries_.
    listSaved();
}

void LabelsDialog::clear() {
    for (TextBox* box : {&title_, &xCaption_, &yCaption_, &name_})
        box->setText({});
    // Back to the chart's own limit and not to 0, so that limitDiffers() is false and the disabled
    // keys below agree with updateKeys().
    limit_.setNumber(chart_.labels().limit);
    select_.setEnabled(saved_.isEnabled());
    clear_.setEnabled(false);
    redraw_.setEnabled(false);
}

void LabelsDialog::listSaved() {
    QStringList names;
    for (Record entry : entries_)
        names.append(entry[savedChartLabels.name]);
    saved_.setItems(names);
    const bool any = saved_.count() > 0;
    // Shows the first entry as chosen, or position 0 when there is none.
    saved_.setIndex(any ? 1 : 0);
    saved_.setEnabled(any);
    select_.setEnabled(any);
    delete_.setEnabled(any);
}

} // namespace nb::charts
