#include "expr/plots/function_list_window.h"

#include "expr/plots/function_rows.h"
#include "expr/plots/function_table.h"
#include "expr/plots/plot_names.h"
#include "expr/tables/result_tables.h"
#include "platform/script/conversion.h"
#include "platform/tables/setting.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

const auto& f = functionDefinition;

inline const Setting<QString> storedTitle{"cfnplottit"};
inline const Setting<bool> automaticTitle{"lfnplotat", false};
inline const Setting<int> listHeight{"nfnplotht"};
inline const Setting<int> listTop{"nfnplott"};

constexpr int lowestHeight = 270;
constexpr int colorColumn = 8;
constexpr int firstCopiedColumn = 5; // begin, end and step copy the row above at a right-click
constexpr int lastCopiedColumn = 7;
constexpr double noticeSeconds = 3;
const QString byNameEnding = " All f(x) that include the following characters in their name";
const QColor clearRed(255, 0, 0);
const QColor checkGrey(80, 80, 80);

std::vector<GridColumn> columns() {
    const auto painted = [](Record record) { return colorFromNumber(record[f.color]); };
    return {
        {.header = "f(x) #", .field = f.number.name(), .width = 48},
        {.header = "Plot", .field = f.checked.name(), .width = 40, .editable = true},
        {.header = "f(x) Name", .field = f.name.name(), .width = 120, .editable = true},
        {.header = "f(x)", .field = f.formula.name(), .editable = true},
        {.header = "Begin Value", .field = f.begin.name(), .width = 84, .editable = true},
        {.header = "End Value", .field = f.end.name(), .width = 84, .editable = true},
        {.header = "Increment", .field = f.step.name(), .width = 76, .editable = true},
        {.header = "Color",
         .field = f.colorCell.name(),
         .width = 56,
         .foreColor = painted,
         .backColor = painted,
         .exactColors = true},
        {.header = "Plot Width", .field = f.width.name(), .width = 70, .editable = true},
        {.header = "Transparency", .field = f.tint.name(), .width = 86, .editable = true},
    };
}

} // namespace

FunctionListWindow::FunctionListWindow(Context& context, const Arguments& arguments)
    : Window(context, "Functions to Plot") {
    setName("FnDefinition");
    setFrame(Frame::NoMaximize);
    if (!arguments.empty() && arguments.front().isFlag() && arguments.front().flag())
        startHidden();
    Table& table = functions();
    while (table.count() < functionCount)
        table.append({{f.color, 0xFFFFFF}, {f.width, 1}});
    grid_.setColumns(columns());
    grid_.show(table);
    layOut();
    wire();
    readLook();
    enableKeys();
    fillSavedFormulas();
    enableTitle();
    showNameMode();
}

Table& FunctionListWindow::functions() const {
    return context().store[f];
}

void FunctionListWindow::layOut() {
    Column{
        Grow{grid_},
        Row{uncheckAll_, graph_, Stretch{}, "Click to Select"},
        Row{
            Group{"Axes",
                  Form{
                      {"X-Axis % from top:", Row{xAxis_, "Color:", xAxisColor_, same_, Stretch{}}},
                      {"Y-Axis % from left:", Row{yAxis_, "Color:", yAxisColor_, Stretch{}}},
                      {"Axis Width:", Row{axisWidth_, Stretch{}}},
                      {"Canvas Background Color:", Row{canvasColor_, Stretch{}}},
                  }},
            Group{"Pick by Name",
                  Column{Row{Grow{namePart_}}, byName_, Row{inclusive_, clearMode_, Stretch{}}}},
            Group{"Saved Mode 1 f(x)'s from Function Proc:",
                  Column{saved_, savedFormula_, Row{copy_, toFirstTicked_, Stretch{}}}},
        },
        Row{"Title:", Grow{title_}, autoTitle_},
    }
        .attachTo(*this);
    for (Spinner* spinner : {&xAxis_, &yAxis_, &axisWidth_})
        spinner->setWidthInDigits(3);
    for (Shape* shape : {&xAxisColor_, &yAxisColor_, &canvasColor_})
        shape->paintExactColors();
    xAxisColor_.setToolTip("Click to Select X-Axis Color");
    yAxisColor_.setToolTip("Click to Select Y-Axis Color");
    canvasColor_.setToolTip("Click to Select Canvas Background Color");
    savedFormula_.setElided();
    graph_.setPrimary();
    setMinimumSize(0, lowestHeight);
    const int height = context().store.get(listHeight), top = context().store.get(listTop);
    if (height > 0)
        resize(0, std::max(height, lowestHeight));
    if (top > 0)
        moveToGiven(Value(), top);
}

void FunctionListWindow::wire() {
    grid_.onChange([this] { enableKeys(); });
    grid_.onClick([this] {
        if (grid_.activeColumn() == colorColumn)
            pickRowColor();
    });
    grid_.onRightClick([this] { copyFromRowAbove(); });
    uncheckAll_.onClick([this] {
        untickAll(functions());
        grid_.refresh();
        enableKeys();
    });
    graph_.onClick([this] { graph(); });
    xAxis_.onChange([this] { spinnerChanged(xAxis_, f.xAxisPercent); });
    yAxis_.onChange([this] { spinnerChanged(yAxis_, f.yAxisPercent); });
    axisWidth_.onChange([this] { spinnerChanged(axisWidth_, f.axisWidth); });
    xAxisColor_.onClickWith([this](const Arguments& arguments) {
        const bool noPicker = !arguments.empty() && arguments.front().isFlag() && arguments.front().flag();
        pickAxisColor(xAxisColor_, yAxisColor_, !noPicker);
    });
    yAxisColor_.onClick([this] { pickAxisColor(yAxisColor_, xAxisColor_, true); });
    canvasColor_.onClick([this] { pickCanvasColor(); });
    autoTitle_.bind(automaticTitle);
    autoTitle_.onChange([this] { enableTitle(); });
    title_.onChange([this] { functions().first().set(f.title, title_.value().text()); });
    namePart_.onChange([this] { enableNameKey(); });
    byName_.onClick([this] { tickOrClearByName(); });
    clearMode_.onChange([this] {
        if (clearMode_.isChecked()) {
            inclusiveBeforeClearing_ = inclusive_.isChecked();
            inclusive_.setChecked(false);
        } else {
            inclusive_.setChecked(inclusiveBeforeClearing_);
        }
        showNameMode();
    });
    inclusive_.onChange([this] { showNameMode(); });
    saved_.onChange([this] { showSavedFormula(); });
    copy_.onClick([this] { copySavedFormula(); });
    copy_.setToolTip([this] {
        return QString("Copy f(x) \"%1\" to first %2 location")
            .arg(savedRecord() ? (*savedRecord())[formulaTable.name] : QString(),
                 toFirstTicked_.isChecked() ? "\"checked\"" : "empty");
    });
    onActivate([this] { grid_.activateCell(1, 1); });
    onClose([this] { storeOnClosing(); });
}

void FunctionListWindow::readLook() {
    const Record first = functions().first();
    xAxis_.setNumber(first[f.xAxisPercent]);
    yAxis_.setNumber(first[f.yAxisPercent]);
    axisWidth_.setNumber(first[f.axisWidth]);
    xAxisColor_.setBackColor(colorFromNumber(first[f.xAxisColor]));
    yAxisColor_.setBackColor(colorFromNumber(first[f.yAxisColor]));
    same_.setChecked(first[f.xAxisColor] == first[f.yAxisColor]);
    canvasColor_.setBackColor(colorFromNumber(first[f.canvasColor]));
}

void FunctionListWindow::enableKeys() {
    const bool any = anyTicked(functions());
    uncheckAll_.setEnabled(any);
    graph_.setEnabled(any);
}

void FunctionListWindow::updatePlot() {
    if (context().windows.isOpen(names::plotWindow))
        graph();
}

void FunctionListWindow::graph() {
    // The plot shows the title as it stands now.
    Record first = functions().first();
    first.set({{f.xAxisPercent, xAxis_.number()},
               {f.yAxisPercent, yAxis_.number()},
               {f.title, title_.value().isText() ? title_.value().text() : QString()}});
    context().windows.close(names::plotWindow);
    context().windows.open(names::plotModule, {autoTitle_.isChecked()});
}

void FunctionListWindow::spinnerChanged(Spinner& spinner, const NumberField& field) {
    functions().first().set(field, spinner.number());
    updatePlot();
}

void FunctionListWindow::pickAxisColor(Shape& shape, Shape& other, bool pick) {
    if (pick) {
        const std::optional<QColor> picked = context().prompts.pickColour(shape.backColor());
        if (!picked)
            return;
        shape.setBackColor(*picked);
    }
    const int color = colorNumber(shape.backColor());
    const bool isX = &shape == &xAxisColor_;
    Record first = functions().first();
    first.set(isX ? f.xAxisColor : f.yAxisColor, color);
    if (same_.isChecked()) {
        other.setBackColor(shape.backColor());
        first.set(isX ? f.yAxisColor : f.xAxisColor, color);
    }
}

void FunctionListWindow::pickCanvasColor() {
    const std::optional<QColor> picked = context().prompts.pickColour(canvasColor_.backColor());
    if (!picked)
        return;
    canvasColor_.setBackColor(*picked);
    functions().first().set(f.canvasColor, colorNumber(*picked));
    updatePlot();
}

void FunctionListWindow::pickRowColor() {
    const std::optional<Record> row = grid_.current();
    if (!row)
        return;
    const std::optional<QColor> picked = context().prompts.pickColour(colorFromNumber((*row)[f.color]));
    if (!picked)
        return;
    row->set(f.color, colorNumber(*picked));
    grid_.refresh();
}

void FunctionListWindow::copyFromRowAbove() {
    const int column = grid_.activeColumn(), row = grid_.activeRow();
    if (column < firstCopiedColumn || column > lastCopiedColumn || row <= 1)
        return;
    const NumberField* fields[] = {&f.begin, &f.end, &f.step};
    const NumberField& field = *fields[column - firstCopiedColumn];
    Table& table = functions();
    table.at(row).set(field, table.at(row - 1)[field]);
    grid_.refresh();
}

void FunctionListWindow::enableTitle() {
    if (autoTitle_.isChecked()) {
        title_.unbind();
        title_.setValue(QString());
        title_.setEnabled(false);
    } else {
        title_.bind(storedTitle);
        title_.setEnabled(true);
    }
}

void FunctionListWindow::enableNameKey() {
    const bool clearTicked = clearMode_.isChecked() && inclusive_.isChecked();
    byName_.setEnabled(clearTicked || !namePart_.value().text().isEmpty());
}

void FunctionListWindow::showNameMode() {
    const bool clearing = clearMode_.isChecked();
    const bool clearTicked = clearing && inclusive_.isChecked();
    inclusive_.setCaption(clearing ? "Clear Checked Functions" : "Inclusive of Previously Checked");
    inclusive_.setForeColor(clearing ? clearRed : QColor());
    byName_.setCaption(clearTicked ? "Clear \"Checked\" f(x)"
                                   : (clearing ? "Clear" : "Check") + byNameEnding);
    byName_.setForeColor(clearing ? clearRed : checkGrey);
    if (clearTicked)
        namePart_.setValue(QString());
    namePart_.setEnabled(!clearTicked);
    enableNameKey();
}

void FunctionListWindow::tickOrClearByName() {
    Table& table = functions();
    const QString part = namePart_.value().text();
    if (!inclusive_.isChecked() && !clearMode_.isChecked())
        untickAll(table);
    if (clearMode_.isChecked())
        clearRows(table, inclusive_.isChecked(), part);
    else
        tickByName(table, part);
    grid_.refresh();
    enableKeys();
}

void FunctionListWindow::fillSavedFormulas() {
    // Only what the table processor calculates by steps of x can be plotted.
    Table& formulas = context().store[formulaTable];
    std::vector<std::pair<QString, int>> rows;
    for (Record record : formulas) {
        if (record[formulaTable.method] == 1)
            rows.emplace_back(record[formulaTable.name], record.number());
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    savedRecords_.clear();
    for (const auto& [name, number] : rows) {
        names << name;
        savedRecords_.push_back(number);
    }
    saved_.setItems(names);
    if (!names.isEmpty())
        saved_.setIndex(1);
    showSavedFormula();
}

std::optional<Record> FunctionListWindow::savedRecord() const {
    const int index = saved_.index();
    if (index < 1 || index > static_cast<int>(savedRecords_.size()))
        return std::nullopt;
    return context().store[formulaTable].at(savedRecords_[index - 1]);
}

void FunctionListWindow::showSavedFormula() {
    const std::optional<Record> record = savedRecord();
    savedFormula_.setCaption(record ? (*record)[formulaTable.formula] : QString());
    saved_.setToolTip(record ? (*record)[formulaTable.name] : QString());
}

void FunctionListWindow::copySavedFormula() {
    const std::optional<Record> record = savedRecord();
    if (!record)
        return;
    const auto& t = formulaTable;
    const FormulaToCopy saved{(*record)[t.name], (*record)[t.formula], (*record)[t.begin],
                              (*record)[t.increment], (*record)[t.limit]};
    if (toFirstTicked_.isChecked() && !anyTicked(functions())) {
        context().prompts.notice("No locations checked", noticeSeconds);
        return;
    }
    copyIntoList(functions(), saved, toFirstTicked_.isChecked());
    grid_.refresh();
}

void FunctionListWindow::setAxes(const Value& xPercent, const Value& yPercent, const QColor& color,
                                 const Value& width, const Value& title) {
    const auto within = [](const Value& value, double lowest, double highest) {
        return value.isNumber() && value.number() >= lowest && value.number() <= highest;
    };
    if (!xPercent.isNumber() || !yPercent.isNumber())
        throw Error("The axis positions must be numbers.");
    if (within(xPercent, 5, 95))
        xAxis_.setNumber(xPercent.number());
    spinnerChanged(xAxis_, f.xAxisPercent);
    if (within(yPercent, 5, 95))
        yAxis_.setNumber(yPercent.number());
    spinnerChanged(yAxis_, f.yAxisPercent);
    if (within(width, 1, 10))
        axisWidth_.setNumber(width.number());
    spinnerChanged(axisWidth_, f.axisWidth);
    xAxisColor_.setBackColor(color);
    same_.setChecked(true);
    pickAxisColor(xAxisColor_, yAxisColor_, false);
    if (title.isText()) {
        title_.setValue(title.text());
        functions().first().set(f.title, title.text());
    }
}

void FunctionListWindow::storeOnClosing() {
    functions().first().set({{f.xAxisPercent, xAxis_.number()},
                             {f.yAxisPercent, yAxis_.number()},
                             {f.title, title_.value().isText() ? title_.value().text() : QString()}});
    context().store.set(listHeight, bounds().height());
    context().store.set(listTop, bounds().top());
    context().windows.close(names::plotWindow);
}

void FunctionListWindow::describe(ScriptObject& members) {
    Window::describe(members);
    members.addMethod("chkunchkenable", [this] { enableKeys(); });
    members.addMethod("updateplot", [this] { updatePlot(); });
    members.addMethod("chkcmnd2enabled", [this] { enableNameKey(); });
    members.addMethod("lchecktitleenabled", [this] { enableTitle(); });
}

void addFunctionListWindow(Context& context) {
    context.store.declare(storedTitle, automaticTitle, listHeight, listTop);
    context.windows.add<FunctionListWindow>({names::listModule, names::listWindow});
}

} // namespace nb::expr
