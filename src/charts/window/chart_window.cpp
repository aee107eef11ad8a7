/*
 * Runs a chart window from its request to its closing. The constructor checks the request, copies
 * the table and lists the types; start then takes a slot, loads the stored look and calls
 * changeType. Each change of type sets the look, may ask for a sample of the records, and ends in
 * redraw, which gathers chartData from the copy and hands it to the view. Closing stores the
 * settings, offers to save changed labels, and releases the slot, the copy and the dialogs.
 */
#include "charts/window/chart_window.h"

#include "charts/data/chart_tables.h"
#include "charts/data/sampling.h"
#include "charts/data/shape_labels.h"
#include "charts/look/look_settings.h"
#include "charts/names.h"
#include "charts/window/chart_report.h"
#include "charts/window/shared_names.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/output/images/image_file.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace nb::charts {
namespace {

constexpr QSize greatestSize{1400, 800};
constexpr int questionPixelsUp = 30;

/// How many of the leading types leave the list when a value is negative.
constexpr int typesWithoutNegatives = 3;

// Lets the check run while request_ is initialised. As that is the first member, a request that
// fails the check throws before the table is copied.
const ChartRequest& checked(const Table& table, const ChartRequest& request) {
    checkRequest(table, request);
    return request;
}

} // namespace

// The members are initialised in the order of their declaration, and recordCount_ reads copy_, so
// copy_ has to stay declared before it.
ChartWindow::ChartWindow(Context& context, Table& table, const ChartRequest& request)
    : Window(context, "Plot of " + request.title),
      request_(checked(table, request)),
      copy_(table, context.desktop.random),
      recordCount_(copy_.table().count()),
      labels_{request.xCaption, request.yCaption, context.store.get(settings::labelLimit)} {
    layOut();
    addMembers();
    listTypes(hasNegativeValue(table, request.series));

    types_.onChange([this] { changeType(); });
    titles_.onClick([this] { openTitlesDialog(); });
    colors_.onClick([this] { openColorsDialog(); });
    print_.onClick([this] { printChart(view_, preview_.isChecked()); });
    save_.onClick([this] { saveAsImage(); });

    onOpen([this] { start(); });
    // The look and the shape settings are stored at every close, but labels only once something
    // has set labels_.changed, and then with a question if they differ from a saved set.
    onClose([this, &store = context.store] {
        shapes_.save(store);
        storeLook(store, look(), static_cast<int>(request_.series.size()));
        if (labels_.changed)
            saveLabels(true);
    });
    onClose([this] { cleanUp(); });
}

// Replaces the text of the Error with a general warning. Callers that want to report the cause
// themselves use draw.
void ChartWindow::redraw() {
    try {
        draw();
    } catch (const Error&) {
        dialogs::warn(context(), "Charting Error", "Error Encountered when attempting to render chart");
    }
}

// A closed copy is reported to the user here and is not thrown, so a caller cannot tell it from a
// successful drawing.
void ChartWindow::draw() {
    if (!copy_.isOpen())
        return tellOfClosedTable();
    view_.draw(chartData());
}

void ChartWindow::layOut() {
    setName("Plot");
    setFrame(Frame::Full);
    Row{
        Grow{view_},
        Column{shapes_.layout(types_), Stretch{}, rotation_.layout(), titles_, colors_,
               Row{preview_, Stretch{}, print_, save_}},
    }
        .attachTo(*this);
    widget()->setMaximumSize(greatestSize);
    rememberBounds(settings::left, settings::top, &settings::width, &settings::height);
}

// Gives scripts two kinds of members: the facts are values taken once at construction, while the
// variables are bound to labels_, so a script that sets one changes what the window uses and
// saves.
void ChartWindow::addMembers() {
    const ShapeLabelRequest& shapeLabels = request_.shapeLabels;
    const std::pair<const char*, Value> facts[]{
        {"ctablex", copy_.table().name()},
        {"nreccount", recordCount_},
        {"n_num_variables", request_.series.size()},
        {"ccap", request_.title},
        {"cfieldaxis", request_.labelField},
        {"ldiscreet", request_.discrete},
        {"lmemory", request_.ofMemory},
        {"lismemory", request_.ofMemory},
        {"csavedsle", shapeLabels.expression},
        {"cexpression", shapeLabels.expression},
        {"cextratxt", shapeLabels.extraText},
        {"linfront", shapeLabels.inFront},
    };
    // Each value is copied into its function, because the array is gone when this method returns.
    for (const auto& fact : facts)
        addProperty(fact.first, [value = fact.second] { return value; });
    // Read at each call, since the slot is still 0 until start has run.
    addProperty("nthisplot", [this] { return slot_; });
    addVariable("cxaxiscaption", labels_.xCaption);
    addVariable("cyaxiscaption", labels_.yCaption);
    addVariable("nfieldxaxisdisplimit", labels_.limit);
    addVariable("cchartname", labels_.name);
    addVariable("llabelschanged", labels_.changed);
    addMethod("DrawThisChart", [this] { redraw(); });
    addMethod("dispclosedtableerrormsg", [this] { tellOfClosedTable(); });
    addMethod("SaveChartData", [this] { saveLabels(false); });
}

// Fills the list and listedTypes_ side by side, so that list position n belongs to element n - 1.
// A type left out must be missing from both.
void ChartWindow::listTypes(bool withNegatives) {
    for (const Record type : context().store[chartTypes]) {
        if (withNegatives && type[chartTypes.refusesNegatives])
            continue;
        types_.addItem(type[chartTypes.name]);
        listedTypes_.push_back(type[chartTypes.type]);
    }
    // A requested position counts in the full list, so it moves up by the types left out. With
    // negative values, 5 becomes 2, and 2 becomes -1, which the next line raises to 1. An empty
    // list gives 0, no choice.
    const int wanted = std::max(request_.typePosition, 1) - (withNegatives ? typesWithoutNegatives : 0);
    types_.setIndex(std::min(std::max(wanted, 1), types_.count()));
}

// The order matters: the stored look replaces the whole look, so the title and the values setting
// of this request come after it, and changeType comes last because it draws with all that was set
// before.
void ChartWindow::start() {
    slot_ = takeSlot(context(), *this);
    // This assigns into the view's own look and does not replace the object, so the reference that
    // rotation_ has to its axis labels stays valid.
    look() = storedLook(context().store);
    look().title.text = request_.title;
    look().showsValues = request_.discrete;
    shapes_.load(context().store, request_.typePosition == position::line);
    rotation_.show(look().axisLabels.rotation);
    labelRowsUpTo(labels_.limit);
    // Worked out once for all records of the copy; chartData later picks those of the records it
    // draws.
    shapeLabels_ = shapeLabelsOf(context(), copy_.table(), request_);
    changeType();
}

// Prepares the look for the chosen type and draws it. Without a choice, or when the user refuses a
// sample, the picture stays as it was.
void ChartWindow::changeType() {
    shapes_.offerShapesOf({});
    if (!copy_.isOpen())
        return tellOfClosedTable();
    if (types_.index() == 0)
        return;
    const chart::Type type = listedTypes_.at(types_.index() - 1);
    if (types_.index() == position::pairedBars)
        context().prompts.waitMessage("This chart type requires two data sets and special setup");

    look().type = type;
    // The captions are taken from labels_ at each change of type, so the look's own captions do
    // not last. Horizontal types swap them: with "Month" for x and "Sales" for y, the look gets
    // "Sales" for x and "Month" for y.
    look().xCaption.text = chart::isHorizontal(type) ? labels_.yCaption : labels_.xCaption;
    look().yCaption.text = chart::isHorizontal(type) ? labels_.xCaption : labels_.yCaption;
    shapes_.offerShapesOf(type);
    shapes_.resetPointShape();
    // The window may have been closed while the user was asked.
    if (chooseSample() && isOpen())
        redraw();
}

/// Asks which records to draw when there are too many for the type; false when the user wants none.
bool ChartWindow::chooseSample() {
    // An empty sample stands for all records, so clearing it first makes the early return below
    // draw the whole table.
    sample_.clear();
    // Points and lines are drawn in full however many records there are; other types ask once the
    // count exceeds sampleSize.
    if (recordCount_ <= sampleSize || look().type == chart::Type::Points || look().type == chart::Type::Line)
        return true;
    const auto sampling =
        Field<Sampling>::fromValue(context().windows.run(names::overflowDialog, {recordCount_}));
    if (sampling == Sampling::Refused)
        return false;
    sample_ = sampledRecords(sampling, recordCount_);
    return true;
}

// Gathers the series and the labels for the same list of records, so that entry n of each belongs
// to the same record. Axis labels are left out when labelRowsUpTo found too many rows, and slice
// labels are given only for discrete charts.
chart::Data ChartWindow::chartData() const {
    const std::vector<int> records = sample_.empty() ? copy_.allRecords() : sample_;
    chart::Data data{copy_.read(request_.series, records)};
    const QStringList rowNames = copy_.readTexts(request_.labelField, records);
    if (labelsRows_)
        data.axisLabels = rowNames;
    if (request_.discrete)
        data.sliceLabels = rowNames;
    if (!shapeLabels_.isEmpty()) {
        // Record numbers start at 1 and the list at 0: record 241 takes entry 240. An entry beyond
        // the end gives an empty label, which keeps the later ones in step.
        for (const int number : records)
            data.shapeLabels.append(shapeLabels_.value(number - 1));
    }
    return data;
}

void ChartWindow::tellOfClosedTable() {
    dialogs::showMessage(
        context(), "The table used to create this chart has been closed so cannot draw a different chart",
        {.leaveOpen = true});
}

void ChartWindow::saveAsImage() {
    const std::optional<QString> path =
        context().prompts.pickFileToSave({.title = "Plot Save File Select",
                                          .extensions = {"jpg", "png", "gif", "emf"},
                                          .start = context().desktop.folders.documents,
                                          .prompt = "Enter Filename",
                                          .acceptCaption = "Select or Enter"});
    if (!path)
        return;
    // Laid out at the view's present size, so the image has the proportions seen on the screen.
    // The painting function below refers to this drawing and may run only while this method does.
    const chart::Drawing drawing = view_.drawingFor(view_.bounds().size());
    output::saveDrawing(
        view_.bounds().size(), widget()->devicePixelRatio(),
        [&drawing](QPainter& painter) { drawing.paint(painter); }, *path);
}

// Closes the dialog under its open name before opening it anew, so it is bound to this window. It
// receives the window first, as chartWindowFor expects, then the lower right corner of the key.
void ChartWindow::openTitlesDialog() {
    context().windows.close(names::openTitlesDialog);
    context().windows.open(names::titlesDialog, {ObjectRef(*this), titles_.left() + titles_.width(),
                                                 titles_.top() + titles_.height()});
}

void ChartWindow::openColorsDialog() {
    context().windows.close(names::openColorsDialog);
    context().windows.open(names::colorsDialog, {ObjectRef(*this)});
}

// The values are given by position, so their order must match the members of SavedLabels.
SavedLabels ChartWindow::labelsToSave() {
    return {look().title.text, labels_.xCaption,        labels_.yCaption,      labels_.limit,
            types_.index(),    shapes_.depthPosition(), shapes_.transparency()};
}

// Saves under labels_.name. An unknown name gets a new record without a question, and equal labels
// are left alone. Different ones overwrite the record, after a yes if askFirst is set, as on
// closing; the script method SaveChartData does not ask.
void ChartWindow::saveLabels(bool askFirst) {
    Store& store = context().store;
    const SavedLabels labels = labelsToSave();
    const std::optional<Record> saved = findSavedLabels(store, labels_.name);
    if (!saved)
        return labels.writeTo(store[savedChartLabels].append({{savedChartLabels.name, labels_.name}}));
    if (labels.matches(SavedLabels::readFrom(*saved)))
        return;
    const QString question =
        "Chart with Title: " + lib::quoted(labels_.name) + " has changed.  Update Parameters?";
    if (!askFirst || context().windows.run("CalcDialog", {question, questionPixelsUp}) == Value(true))
        labels.writeTo(*saved);
}

void ChartWindow::cleanUp() {
    freeSlot(context(), slot_);
    copy_.drop();
    // The table SeleValues is closed only for a request made with ofMemory, and it may already be
    // gone, in which case find gives null.
    if (Table* selection = request_.ofMemory ? context().store.find("SeleValues") : nullptr)
        selection->close();
    for (const char* dialog : {names::openColorsDialog, names::openTitlesDialog, names::openLabelsDialog})
        context().windows.close(dialog);
}

ChartWindow* chartWindowIn(const Value& value) {
    // The cast gives null for an object that is not a chart window, so callers need to test only
    // for null.
    return value.isObject() ? dynamic_cast<ChartWindow*>(value.object().get()) : nullptr;
}

ChartWindow& chartWindowFor(const Arguments& arguments, const QString& dialog) {
    ChartWindow* chart = chartWindowIn(conversion::valueAt(arguments, 0));
    if (!chart)
        throw Error(QString("The %1 is opened for a chart window.").arg(dialog));
    return *chart;
}

} // namespace nb::charts
