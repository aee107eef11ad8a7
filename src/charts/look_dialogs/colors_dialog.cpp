/*
 * Shows a chart's look in controls and writes each edit back to the chart. The controls belong to
 * `screen_`, whose columns tie a control to a look setting and to a field of a saved profile. An
 * edit usually goes from changed() through change() to apply(), which alters the look, and then on
 * to redraw(). The chart is looked up afresh for every action, because its window may have gone
 * while the dialog stays open. Profiles are addressed by their position in the list, which has to
 * match their record number in the table.
 */
#include "charts/look_dialogs/colors_dialog.h"

#include "charts/data/chart_tables.h"
#include "charts/look_dialogs/color_swatch.h"
#include "charts/look_dialogs/named_looks.h"
#include "charts/window/chart_window.h"
#include "charts/window/shared_names.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

#include <algorithm>

namespace nb::charts {
namespace {

constexpr int swatchedSeries = 4;
// The number in the first series label's name: series 1 has `Label18` and series 4 has `Label21`.
constexpr int firstSeriesControl = 18;
constexpr int threeQuarters = 75;
constexpr int fullTurn = 360;
constexpr int redrawWarningSeconds = 6;

QString seriesColumn(int series) {
    return QString("V%1LineCol").arg(series);
}

QString seriesLabel(int series) {
    return QString("Label%1").arg(firstSeriesControl + series - 1);
}

/// The series whose swatch a column is, or 0.
int seriesOf(const LookColumn& column) {
    // The 0 for other columns matters to applyAll(): it is never greater than the number of
    // series, so those columns are not skipped there.
    for (int series = 1; series <= swatchedSeries; ++series) {
        if (column.column == seriesColumn(series))
            return series;
    }
    return 0;
}

// The sizes of the two scale labels follow stepFontSize() when the user steps them, so changed()
// leaves them out.
bool isFontSize(const LookColumn& column) {
    return column.column == "SXlgFntsiz" || column.column == "Scalelegfz";
}

} // namespace

ColorsDialog::ColorsDialog(Context& context, ChartReach reach, const Arguments& arguments)
    : Window(context, "Chart Color Options"), chartWindow_(conversion::valueAt(arguments, 0)), reach_(reach) {
    setName("GradientOptions");
    // The slot must be known before chart() is first called, since chart() searches by it. An
    // argument that is not a number gives slot 0.
    if (reach == ChartReach::Slot)
        slot_ = chartWindow_.isNumber() ? clampedInt(chartWindow_.number()) : 0;
    ChartWindow* shown = chart();
    if (!shown)
        throw Error("The colour options are opened for a chart window.");
    // Counted once on opening. readChart() and applyAll() rely on this count to leave out swatches
    // for series that the chart lacks.
    seriesCount_ = static_cast<int>(shown->request().series.size());
    setCaption("Chart Color Options for " + lib::quoted(shown->request().title));
    setFrame(Frame::CloseOnly);
    setAlwaysOnTop(true);

    auto& schemes = screen_.control<DropDown>("ShapColOpt");
    const std::vector<QString> schemeNames = context.store[colorOptions].column(colorOptions.name);
    schemes.setItems(QStringList(schemeNames.begin(), schemeNames.end()));
    // The order matters here: layOut() creates the series labels that readChart() later looks up
    // by name and shows or hides, and the scheme list is filled before readChart() puts the
    // chart's own values on the screen.
    layOut();
    addTips();
    connect();
    readChart();
    listProfiles(1);
    addMembers();
}

void ColorsDialog::addMembers() {
    // Scripts see what the dialog was opened with, either the slot number or the window itself.
    if (reach_ == ChartReach::Slot)
        addProperty("nplot", [this] { return slot_; });
    else
        addProperty("oThisChart", [this] { return chartWindow_; });
    // Changes the look without drawing it, unlike the Recall key, which does both.
    addMethod("AssignSettingsToChartObjects", [this] {
        if (ChartWindow* shown = chart())
            applyAll(shown->look());
    });
    // Only fills the controls. The chart keeps its look until the settings are assigned to it.
    addMethod("RecallProfileSettings", [this] {
        if (profiles_.index() > 0)
            screen_.loadFrom(context().store[chartProfiles].at(profiles_.index()));
    });
    addMethod("CheckEnableNewChart", [this] { updateSaveKey(); });
}

ChartWindow* ColorsDialog::chart() const {
    if (reach_ == ChartReach::Window)
        return chartWindowIn(chartWindow_);
    // The cast gives null when the slot holds some other kind of window, so callers have one check
    // for both an empty slot and a reused one.
    return dynamic_cast<ChartWindow*>(windowInSlot(context(), slot_));
}

void ColorsDialog::layOut() {
    Column{
        Row{backgroundLayout(), shapesLayout()},
        Row{textsLayout(), seriesLayout()},
        Row{labelsLayout("X-Axis Legend:", "xLegendFc", "SXlgFntsiz", "xLegndfnt", "xlegndfb", "xlegndrot"),
            labelsLayout("Scale Legend", "ScaleLegFc", "Scalelegfz", "Scalegfon", "Scalegfb", "Scalegdrot")},
        Row{profilesLayout(), Stretch{}, redraw_},
    }
        .attachTo(*this);
    fitToContent();
}

LayoutItem ColorsDialog::backgroundLayout() {
    const auto control = [this](const char* column) -> Input& { return screen_.control(column); };
    return Group{"Background Colors/Style",
                 Column{Form{{"Chart Background Color 1:", control("cBackCol1")}},
                        Row{control("lblend"), Form{{"Chart Background Color 2:", control("cBackCol2")}}},
                        Form{{"Blend Options:", control("nblendopt")},
                             {"Background Color Transparency %:", control("blendtrans")}},
                        Row{swap_, Stretch{}}}};
}

LayoutItem ColorsDialog::shapesLayout() {
    const auto control = [this](const char* column) -> Input& { return screen_.control(column); };
    return Group{"Shape Colors/Options", Form{{"Shape Color Options:", control("ShapColOpt")},
                                              {"Primary Gradient Color:", control("PrimGrdCol")},
                                              {"Brush Type", control("BrushType")},
                                              {"Gradient Position Left to Right", control("GradPos")},
                                              {"Gradient Direction:", control("GradDir")},
                                              {"Gradient Type:", control("GradType")}}};
}

LayoutItem ColorsDialog::textsLayout() {
    const auto control = [this](const char* column) -> Input& { return screen_.control(column); };
    return Group{"Text and Axis Colors",
                 Grid{{"Title:", control("TitleCol"), "X & Y Axis:", control("XYAxisCols")},
                      {"X-Axis Title:", control("XtitleCol"), "Zero Axis:", control("ZeroAxCol")},
                      {"Y-Axis Title:", control("YTitleCol"), "Shape Lgnd Bkgnd:", control("SlBackCol")},
                      {"Shape Legend Txt:", control("SlTextCol"), Span{threeQuarters_, 2}},
                      {Span{allToTitle_, 2}, {}, {}},
                      {Span{"Shape Lgnd Bknd Color Transparency %:", 3}, control("SlBackTrns")}}};
}

LayoutItem ColorsDialog::labelsLayout(const char* title, const char* color, const char* size,
                                      const char* font, const char* bold, const char* rotation) {
    const auto control = [this](const char* column) -> Input& { return screen_.control(column); };
    return Group{title, Form{{"ForeColor:", control(color)},
                             {"FontSize", control(size)},
                             {"Font Name:", control(font)},
                             {"", control(bold)},
                             {"Rotation:", control(rotation)}}};
}

LayoutItem ColorsDialog::seriesLayout() {
    Grid grid;
    for (int series = 1; series <= swatchedSeries; ++series) {
        // The label gets a name so that readChart() can find it again and hide it together with
        // its swatch.
        Label& label = add<Label>(seriesLabel(series), QString("Var %1 Line Color:").arg(series));
        grid.addRow({label, screen_.control(seriesColumn(series))});
    }
    grid.addRow({Span{"For Line Charts Set to Custom", 2}});
    return Group{"Series Colors", Column{grid, Stretch{}}};
}

LayoutItem ColorsDialog::profilesLayout() {
    profiles_.setWidthInDigits(profileNameWidth + 2);
    return Group{"Saved Profiles", Row{profiles_, newProfile_, saveProfile_, recallProfile_}};
}

void ColorsDialog::addTips() {
    const std::pair<const char*, const char*> tips[]{
        {"cBackCol1", "Click to change chart background color 1"},
        {"cBackCol2", "Click to change chart background color 2"},
        {"TitleCol", "Click to change the chart title color"},
        {"XtitleCol", "Click to change the X-axis title color"},
        {"YTitleCol", "Click to change the Y-axis title color"},
        {"SlTextCol", "Click to change the shape legend text color"},
        {"XYAxisCols", "Click to change x and y axis color"},
        {"ZeroAxCol", "Click to change zero axis color"},
        {"xLegendFc",
         "Click to change the X-Axis legend forecolor (The color in which the font is displayed)"},
        {"ScaleLegFc",
         "Click to change the Y-Axis scale values forecolor (The color in which the font is displayed)"},
        {"SXlgFntsiz", "Click up or down to increase or decrease the font size the x-Axis legend"},
        {"Scalelegfz", "Click up or down to increase or decrease the font size the Y-Axis Scale Values"},
    };
    for (const auto& [column, tip] : tips)
        screen_.control(column).setToolTip(tip);
    for (int series = 1; series <= swatchedSeries; ++series)
        screen_.control(seriesColumn(series))
            .setToolTip(QString("Click to change the variable %1 line color").arg(series));
    if (reach_ == ChartReach::Slot)
        screen_.control("SlBackCol").setToolTip("Click to change the shape legend text color");
}

void ColorsDialog::connect() {
    screen_.onChange([this](const LookColumn& column) { changed(column); });
    // Capturing the bare pointer is enough, because it points to a string literal that lives as
    // long as the program.
    for (const char* size : {"SXlgFntsiz", "Scalelegfz"})
        screen_.control<Spinner>(size).onStep([this, size](int direction) { stepFontSize(size, direction); });
    redraw_.onClick([this] { redraw(); });
    swap_.onClick([this] { swapColors(); });
    allToTitle_.onClick([this] { setAllToTitle(); });
    // Puts 75 in the control and then takes the same way as an edit by the user, so the look and
    // the drawing follow.
    threeQuarters_.onClick([this] {
        screen_.setValue("SlBackTrns", threeQuarters);
        changed(columnNamed(screen_.columns(), "SlBackTrns"));
    });
    newProfile_.onChange([this] { updateSaveKey(); });
    saveProfile_.onClick([this] { saveProfile(); });
    recallProfile_.onClick([this] { recallProfile(); });
}

// Inside the body, `change` is the parameter and not this method, so the call does not recurse.
// The function runs before this method returns, which is why callers may capture their locals by
// reference. Without a chart it is not run at all, and redraw() gives the warning.
void ColorsDialog::change(const std::function<void(chart::Look&)>& change) {
    if (ChartWindow* shown = chart())
        change(shown->look());
    redraw();
}

void ColorsDialog::redraw() {
    ChartWindow* shown = chart();
    if (!shown) {
        dialogs::warn(context(), "Redraw Problem", "Cannot redraw when not the last chart opened.");
        return;
    }
    try {
        shown->draw();
    } catch (const Error&) {
        // An Error from drawing ends here, so the dialog stays usable. The look keeps the change
        // that could not be drawn, and the next edit builds on it.
        dialogs::warnCounting(context(), "Redraw Problem", "Something went wrong during chart rendering!",
                              redrawWarningSeconds);
    }
}

void ColorsDialog::changed(const LookColumn& column) {
    if (isFontSize(column))
        return;
    // Blending is expressed through the two colours: switched off, the second colour becomes equal
    // to the first. The column to apply is therefore `cBackCol2` and not the check box itself.
    // Switched on, the second colour is applied as it stands.
    if (column.column == "lblend") {
        enableBlend();
        if (!screen_.value("lblend").flag())
            screen_.setValue("cBackCol2", screen_.value("cBackCol1"));
        return change(
            [this](chart::Look& look) { apply(columnNamed(screen_.columns(), "cBackCol2"), look); });
    }
    change([this, &column](chart::Look& look) { apply(column, look); });
}

// Writes one control's value to the look without drawing, so callers can apply several columns and
// draw once.
void ColorsDialog::apply(const LookColumn& column, chart::Look& look) {
    if (column.kind == ColumnKind::Number && column.setting.endsWith("Rotation")) {
        const double degrees = screen_.value(column.column).number();
        // A rotation beyond a full turn is reset to 0 before it is applied: 400 becomes 0, whereas
        // the look field alone would clamp it to 360. Exactly 360 and -360 are kept.
        if (degrees < -fullTurn || degrees > fullTurn)
            screen_.setValue(column.column, 0);
    }
    screen_.apply(column, look);
    ChartWindow* shown = chart();
    // The chart window shows this rotation too. It is taken from the look after the column was
    // applied, so both show the value that really holds.
    if (column.column == "xlegndrot" && shown)
        shown->rotation().show(look.axisLabels.rotation);
}

void ColorsDialog::stepFontSize(const char* column, int direction) {
    const LookColumn& size = columnNamed(screen_.columns(), column);
    change([&size, direction](chart::Look& look) {
        const LookField& field = lookField(size.setting);
        // Steps from the size in the look, not from the one on the screen. The column's own limits
        // apply first, then write() applies those of the field, so the narrower range wins.
        const double stepped = field.read(look).number() + direction;
        field.write(look, std::clamp(stepped, size.lowest, size.highest));
    });
}

void ColorsDialog::enableBlend() {
    const bool blends = screen_.value("lblend").flag();
    screen_.control("cBackCol2").setEnabled(blends);
    screen_.control("nblendopt").setEnabled(blends);
}

void ColorsDialog::swapColors() {
    // Kept aside because the next line overwrites the first swatch. Both colours are then applied
    // within one change, so the chart is drawn once and never with only one of them swapped.
    const Value first = screen_.value("cBackCol1");
    screen_.setValue("cBackCol1", screen_.value("cBackCol2"));
    screen_.setValue("cBackCol2", first);
    change([this](chart::Look& look) {
        for (const char* column : {"cBackCol1", "cBackCol2"})
            apply(columnNamed(screen_.columns(), column), look);
    });
}

void ColorsDialog::setAllToTitle() {
    // Read once, then given to the two axis titles and the shape legend's text in a single change
    // with a single redraw. The colour of the axes themselves is not touched.
    const Value title = screen_.value("TitleCol");
    change([this, &title](chart::Look& look) {
        for (const char* column : {"XtitleCol", "YTitleCol", "SlTextCol"}) {
            screen_.setValue(column, title);
            apply(columnNamed(screen_.columns(), column), look);
        }
    });
}

void ColorsDialog::readChart() {
    // Needs a chart; the constructor has already thrown when there is none.
    ChartWindow& shown = *chart();
    screen_.readFrom(shown.look());
    const chart::Background& background = shown.look().background;
    // The look holds no blend flag, so it is derived from the two colours. rgb() leaves out the
    // alpha, so colours that differ only in transparency count as not blended.
    screen_.setValue("lblend", background.first.rgb() != background.second.rgb());
    enableBlend();
    for (int series = 1; series <= swatchedSeries; ++series) {
        // A chart with two series shows the labels and swatches of series 1 and 2 and hides those
        // of 3 and 4.
        const bool has = series <= seriesCount_;
        control(seriesLabel(series)).setVisible(has);
        screen_.control(seriesColumn(series)).setVisible(has);
    }
    // Since change() ends in a redraw, opening the dialog draws the chart once.
    change([this](chart::Look& look) { apply(columnNamed(screen_.columns(), "BrushType"), look); });
}

// Writes every column to the look but does not draw; recallProfile() wraps it in change() for
// that.
void ColorsDialog::applyAll(chart::Look& look) {
    for (const LookColumn& column : screen_.columns()) {
        const int series = seriesOf(column);
        // With two series, the columns of the third and fourth are passed over, and the look keeps
        // the colours it has for them.
        if (series > seriesCount_)
            continue;
        if (column.column == "lblend") {
            if (!screen_.value("lblend").flag()) {
                // The second colour is set on the screen and applied at once, so the result is the
                // same whether the column `cBackCol2` comes before or after this one in the list.
                screen_.setValue("cBackCol2", screen_.value("cBackCol1"));
                apply(columnNamed(screen_.columns(), "cBackCol2"), look);
            }
            enableBlend();
            continue;
        }
        apply(column, look);
    }
}

void ColorsDialog::listProfiles(int selected) {
    profiles_.setItems(namesOfLooks(context().store[chartProfiles], chartProfiles));
    // Positions start at 1, and 0 means that nothing is selected. With three profiles, a
    // `selected` of 0 becomes 1 and one of 5 becomes 3; an empty list always gives 0.
    profiles_.setIndex(profiles_.count() == 0 ? 0 : std::clamp(selected, 1, profiles_.count()));
    profiles_.setEnabled(profiles_.count() > 0);
    updateSaveKey();
}

void ColorsDialog::updateSaveKey() {
    // Saving needs a target: either a listed profile to overwrite or the wish for a new one. The
    // list is enabled only while it has entries, so listProfiles() sets that state before calling
    // this.
    saveProfile_.setEnabled(profiles_.isEnabled() || newProfile_.isChecked());
}

void ColorsDialog::saveProfile() {
    const int number = profileToFill();
    if (number == 0)
        return;
    Table& table = context().store[chartProfiles];
    const Record profile = table.at(number);
    screen_.storeIn(profile);
    // The list still has its old length here. With three profiles, a number up to 3 is an
    // overwritten one, which only has to be selected, while an appended one has number 4 and goes
    // on to be sorted in.
    if (number <= profiles_.count())
        return profiles_.setIndex(number);
    // The name is taken before sorting and then used to find the profile again, because its number
    // may have changed.
    const QString name = profile[chartProfiles.name];
    sortLooksByName(table, chartProfiles);
    listProfiles(findNamedLook(table, chartProfiles, name));
}

/// Asks where to save, and gives the record, a new one appended at the end, or 0 to save nothing.
int ColorsDialog::profileToFill() {
    Table& table = context().store[chartProfiles];
    if (!newProfile_.isChecked()) {
        const QString question =
            "Overwrite existing profile " + lib::quoted(profiles_.text().trimmed()) + " ?";
        // With nothing selected, the first test fails and the user is not asked.
        return profiles_.index() > 0 && dialogs::ask(context(), "Profile Overwrite", question)
                   ? profiles_.index()
                   : 0;
    }
    const QString name = dialogs::askText(context(), {.title = "Chart Profile Name",
                                                      .prompt = "Enter Chart Profile Name:",
                                                      .maxLength = profileNameWidth})
                             .trimmed();
    // The answer is already trimmed, so one made of spaces alone saves nothing either.
    if (name.isEmpty())
        return 0;
    if (const int found = findNamedLook(table, chartProfiles, name)) {
        const QString question = lib::quoted(name) + " already exists! Overwrite? ";
        return dialogs::ask(context(), "Duplicate Name", question) ? found : 0;
    }
    // The new record holds just its name at this point; saveProfile() fills in the rest from the
    // screen.
    return table.append({{chartProfiles.name, name}}).number();
}

void ColorsDialog::recallProfile() {
    if (profiles_.index() == 0)
        return;
    // The controls are filled first, because applyAll() takes its values from them. All columns
    // then go into one change, so the chart is drawn once for the whole profile.
    screen_.loadFrom(context().store[chartProfiles].at(profiles_.index()));
    change([this](chart::Look& look) { applyAll(look); });
}

} // namespace nb::charts
