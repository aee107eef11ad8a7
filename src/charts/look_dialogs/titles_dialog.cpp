/*
 * Edits a chart's titles and labeling parameters on a LookScreen and keeps them as named sets.
 * Opening reads the chart into the screen and copies the screen to the backup record, which
 * revert() loads later. Recalling loads a set into the screen, and the chart changes only when
 * redraw() applies the screen to its look. The list of sets shows the table in record order, so a
 * list position serves directly as a record number. updateSaveKey() has to follow changes to the
 * name or captions made by code.
 */
#include "charts/look_dialogs/titles_dialog.h"

#include "charts/look/look_settings.h"
#include "charts/look_dialogs/named_looks.h"
#include "charts/window/chart_window.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/colors.h"

namespace nb::charts {
namespace {

constexpr int savedMilliseconds = 1300;
const QColor savedColor{0, 121, 0};
constexpr int attributeCount = 8;

bool isBlank(const Value& value) {
    return value.text().trimmed().isEmpty();
}

} // namespace

TitlesDialog::TitlesDialog(Context& context, const Arguments& arguments)
    : Window(context, "Change/Recall Chart/Graph Titles and Labeling Parameters"),
      chart_(chartWindowFor(arguments, "titles dialog")) {
    setName("CustomizeChart");
    setModal();
    setFrame(Frame::CloseOnly);
    setResult(QString());
    layOut();
    moveToGiven(conversion::valueAt(arguments, 1), conversion::valueAt(arguments, 2));
    connect();

    // Bound before the click below, whose backup record takes in this control's value too.
    screen_.control("xValLimit").bind(settings::labelLimit);
    readChart_.setVisible(false);
    // The key names the chosen set, and a set's name is whatever the user typed.
    recall_.setElided();
    delete_.setEnabled(false);
    // Runs readChart() through the key's handler, so connect() must come first. The key itself is
    // hidden.
    readChart_.click();
    // Chooses the first set without recalling it, so the dialog opens with the chart's own values.
    listSets(1);
    updateSaveKey();
    addMembers();
}

void TitlesDialog::addMembers() {
    addProperty("oplotx", [this] { return ObjectRef(chart_); });
    addProperty("chartx", [this] { return ObjectRef(chart_.control("Chart")); });
    addMethod("AssignParamsToChartVariables", [this] { applyToChart(); });
    addMethod("EnableUpdate", [this] { updateSaveKey(); });
    // The overwrite argument has no effect: save() itself writes over a set of the same name.
    addMethod("SaveChartParametersTo(lbackup, loverwrite)", [this](bool backup, bool /*overwrite*/) {
        if (backup)
            screen_.storeIn(context().store[chartParamsBackup].first());
        else
            save();
    });
    // Fills the screen only; unlike recall() and revert(), it never redraws the chart.
    addMethod("AssignSavedParametersToScreenObjects(lfrombackup)", [this](bool fromBackup) {
        if (!fromBackup && selectedSet() == 0)
            return;
        const Record set = fromBackup ? context().store[chartParamsBackup].first()
                                      : context().store[chartParameters].at(selectedSet());
        // Field 0 is the name in both tables, so one line serves either record.
        name_.setText(set.value(0).text());
        screen_.loadFrom(set);
    });
}

void TitlesDialog::layOut() {
    Column{
        elementGrid(), optionsLayout(), Row{redraw_, Stretch{}}, setsLayout(), readChart_,
    }
        .attachTo(*this);
}

// Lays the columns out by walking them once in order, so the order of parameterSetColumns() must
// match the rows here. A row that starts with a text column uses nine columns, its caption and
// eight attributes; another row uses eight and leaves the caption cell empty.
LayoutItem TitlesDialog::elementGrid() {
    const QString rows[]{"Chart/Graph Title:", " Chart/Graph Subtitle:", "Horizontal Caption:",
                         "Vertical Caption:",  "Side Legend Params:",    "Shape Legend Parameters:"};
    Grid grid{{{},
               {},
               "Font Name",
               "Font Size",
               "ForeColor",
               "BackColor",
               "Bold",
               Span{"---Transparency---", 2},
               "Rotation"},
              {{}, {}, {}, {}, {}, {}, {}, "Fore Col", "Back Col", {}}};
    const std::vector<LookColumn>& columns = screen_.columns();
    std::size_t next = 0;
    for (int row = 0; row < std::ssize(rows); ++row) {
        // The first two grid rows are the headings.
        const int gridRow = row + 2;
        grid.add(rows[row], gridRow, 0);
        if (columns[next].kind == ColumnKind::Text) {
            auto& caption = screen_.control<TextBox>(columns[next].column);
            caption.onRightClick([&caption] { caption.setText({}); });
            caption.onChange([this] { updateSaveKey(); });
            grid.add(caption, gridRow, 1);
            ++next;
        }
        // Attributes start at grid column 2, after the row's label and caption, and end at column
        // 9 under "Rotation".
        for (int attribute = 0; attribute < attributeCount; ++attribute, ++next)
            grid.add(screen_.control(columns[next].column), gridRow, attribute + 2);
    }
    return grid.growColumn(1);
}

LayoutItem TitlesDialog::optionsLayout() {
    const auto control = [this](const char* column) -> Input& { return screen_.control(column); };
    auto& limit = screen_.control<Spinner>("xValLimit");
    limit.setToolTip("Maximum number of values to display on the \"X\" axis over which no values are "
                     "displayed due to crowding");
    return Row{
        Group{"Side Legend",
              Column{Form{{"Position:", control("cslpos")}}, control("Csldisplay"), control("Cslhidnull")}},
        Group{"Shapes", Column{control("cxlshowval"), control("cxlpiepct"),
                               Row{control("cxlscmovr"), control("cxlmocolr"), Stretch{}}}},
        Column{"X-Axis Scale Values Display Limit:", Row{limit, "(0-200)", Stretch{}}, Stretch{}},
        Stretch{},
    };
}

LayoutItem TitlesDialog::setsLayout() {
    return Group{"Parameter Sets", Grid{{"Unique Graph Parameters Name:", name_, save_},
                                        {"Previously Saved Chart Formats", sets_, Row{recall_, delete_}},
                                        {{}, Row{autoRecall_, autoUpdate_, Stretch{}}, {}},
                                        {Span{revert_, 3}}}
                                       .growColumn(1)};
}

void TitlesDialog::connect() {
    readChart_.onClick([this] { readChart(); });
    redraw_.onClick([this] { redraw(); });
    // Picking a font redraws the chart at once, while the other controls wait for a redraw.
    // Loading a set does not trigger this, as the screen sets values without running handlers.
    for (const LookColumn& column : screen_.columns()) {
        if (column.kind == ColumnKind::FontName)
            screen_.control(column.column).onChange([this] { redraw(); });
    }
    name_.onChange([this] { updateSaveKey(); });
    sets_.onChange([this] { selectionChanged(true); });
    recall_.onClick([this] { recall(); });
    save_.onClick([this] { save(); });
    delete_.onClick([this] { removeSet(); });
    revert_.onClick([this] { revert(); });
    autoRecall_.bind(settings::autoRecall);
    autoUpdate_.bind(settings::autoUpdate);
    autoUpdate_.onChange([this] {
        const int count = sets_.count();
        recall_.setVisible(count > 0 && (!autoRecall_.isChecked() || count == 1));
    });
}

// Whatever is read here also becomes what revert() brings back. Only the parameter columns are
// written, so the backup record keeps its name.
void TitlesDialog::readChart() {
    screen_.readFrom(chart_.look());
    screen_.storeIn(context().store[chartParamsBackup].first());
}

void TitlesDialog::applyToChart() {
    for (const LookColumn& column : screen_.columns())
        screen_.apply(column, chart_.look());
    // The label limit reaches the chart by this call, apart from the look settings applied above.
    chart_.labelRowsUpTo(clampedInt(screen_.value("xValLimit").number()));
}

void TitlesDialog::redraw() {
    applyToChart();
    chart_.redraw();
}

void TitlesDialog::listSets(int selected) {
    sets_.setItems(namesOfLooks(context().store[chartParameters], chartParameters));
    // With 3 sets, a request for 5 chooses the third. The empty list is handled first because
    // std::clamp must not get a lower bound above its upper one.
    sets_.setIndex(sets_.count() == 0 ? 0 : std::clamp(selected, 1, sets_.count()));
    selectionChanged(false);
}

// Brings the keys in line with the list. Only a pick by the user can recall a set, so refilling
// the list never overwrites what is on the screen.
void TitlesDialog::selectionChanged(bool userPicked) {
    const int count = sets_.count();
    sets_.setEnabled(count > 0);
    delete_.setEnabled(count > 0);
    recall_.setVisible(count > 0);
    if (count == 0)
        return;
    recall_.setCaption("Recall " + lib::quoted(sets_.text().trimmed()));
    // A single set is not recalled automatically; its recall key stays visible for that.
    if (userPicked && count > 1 && autoRecall_.isChecked())
        recall();
}

// Saving needs a name and the three captions tested here. The key's caption uses the same lookup
// as save(), so it tells beforehand whether a set will be overwritten.
void TitlesDialog::updateSaveKey() {
    const bool blank = isBlank(name_.value()) || isBlank(screen_.value("cTitle")) ||
                       isBlank(screen_.value("cHTitle")) || isBlank(screen_.value("cVTitle"));
    save_.setEnabled(!blank);
    if (blank)
        return save_.setCaption("Save Parameters");
    const bool stored = findNamedLook(context().store[chartParameters], chartParameters, name_.text()) > 0;
    save_.setCaption(stored ? "OverWrite Existing Parameters" : "Save New Parameters");
}

void TitlesDialog::recall() {
    if (selectedSet() == 0)
        return;
    const Record set = context().store[chartParameters].at(selectedSet());
    name_.setText(set[chartParameters.name]);
    screen_.loadFrom(set);
    // Without this setting a recall changes the screen only, and the chart waits for the redraw
    // key.
    if (autoUpdate_.isChecked())
        redraw();
    updateSaveKey();
}

// Overwrites the set of that name or appends a new one. Names are compared trimmed, so "Sales "
// writes over "Sales", and the stored name stays as it was.
void TitlesDialog::save() {
    Table& table = context().store[chartParameters];
    int number = findNamedLook(table, chartParameters, name_.text());
    if (number == 0)
        number = table.append({{chartParameters.name, name_.text()}}).number();
    screen_.storeIn(table.at(number));
    // Relisted with the saved set chosen; the save key is updated afterwards, when the lookup can
    // find the new set.
    listSets(number);
    updateSaveKey();
    // Comes last, because updateSaveKey() sets the caption of the same key.
    save_.flash("S A V E D", savedMilliseconds, savedColor);
}

void TitlesDialog::removeSet() {
    if (selectedSet() == 0)
        return;
    context().store[chartParameters].remove(selectedSet());
    // The first remaining set is chosen but not recalled, so the removed set's values stay on the
    // screen if they were shown.
    listSets(1);
}

// Redraws whether or not auto-update is checked, since its purpose is to restore the chart and not
// just the screen.
void TitlesDialog::revert() {
    const Record backup = context().store[chartParamsBackup].first();
    name_.setText(backup[chartParamsBackup.name]);
    screen_.loadFrom(backup);
    redraw();
    updateSaveKey();
}

} // namespace nb::charts
