/*
 * Shows a result table in a grid next to its extremes or a statistics panel, and passes values and
 * columns on to the calculator, charts, reports and spreadsheets. A ViewerKind settles how the
 * viewers differ, such as their captions, their variables and which panel is built. The raw
 * columns have display copies: roundShownTable() writes these and finds the extremes in the same
 * pass, and remembers the outcome until the decimals or the table change. shownTable() switches
 * between the whole table and the filtered one with the search filter, so it has to be asked anew
 * for each action.
 */
#include "expr/tables/result_viewer.h"

#include "charts/chart_request.h"
#include "dialogs/tables/spreadsheet_export.h"
#include "dialogs/tables/table_helpers.h"
#include "expr/tables/extremes.h"
#include "lib/display_format.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/output/reports/reports.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/window_registry.h"

#include <cmath>

namespace nb::expr {
namespace {

using lib::quoted;

constexpr auto filteredTable = "FilteredMathTable";
constexpr auto searchWindow = "oSrchForm";
constexpr auto statisticsWindow = "oCalcFrm";
constexpr int firstValueLabel = 115;
constexpr int firstJumpKey = 2;
constexpr int scientificPosition = 14;
constexpr int variableNameDigits = 14;
const QColor workingColumn{215, 235, 255};
// The same colour as hiddenColor in the processor window, whose Show key gets it back when a
// viewer closes.
const QColor processorKeyColor{0, 128, 192};

QStringList variableCaptions(const ViewerKind& kind, const QStringList& letters) {
    // The extra option stands one past the last variable, which is how countChosen() recognizes
    // it. Viewers with the statistics inside have no such option, so the record count cannot be
    // chosen there.
    if (!kind.statisticsInside)
        return letters + QStringList{"Rec Count"};
    QStringList captions;
    for (int option = 1; option <= letters.size(); ++option)
        captions.append("Var " + QString::number(option));
    return captions;
}

/// The tick boxes that choose columns to plot, each over the middle of its column.
LayoutItem tickRow(std::deque<CheckBox>& ticks) {
    Row row;
    for (CheckBox& tick : ticks)
        row.add(Grow{LayoutItem(tick).aligned(Qt::AlignHCenter)});
    return row;
}

} // namespace

// variable_ is built from letters_, so letters_ has to be declared before it in the class.
ResultViewer::ResultViewer(const tools::Suite& suite, const ViewerKind& kind, const Arguments& arguments)
    : ToolWindow(suite, kind.defaultCaption),
      kind_(kind),
      letters_(shownLetters(kind, suite.context.store)),
      variable_(*this, kind.names.variables, variableCaptions(kind, letters_)),
      decimals_(*this, {.list = kind.names.decimals, .arrows = "Spinner1", .commas = kind.names.commas}),
      toCalculator_(*this, kind.names.toCalculator, kind.calcKeyCaption),
      toMemory_(*this, kind.names.toMemory, kind.memoryKeyCaption),
      search_(*this, kind.names.search, "Search Table"),
      print_(*this, kind.names.print, "Print Table") {
    setName(kind.windowName);
    setFrame(kind.hasTitleBar ? Frame::NoMaximize : Frame::None);
    export_.setCaption(kind.exportKeyCaption);
    if (kind.statisticsInside) {
        inside_.emplace(*this, !kind.variableColumns);
        if (kind.variableColumns) {
            for (int column = 1; column <= kind.letters.size(); ++column)
                plotTicks_.emplace_back(*this, column == 1 ? QString("lP1") : "LP" + QString::number(column));
            recordInfo_.emplace(*this, "RecInfo");
            companionLine_.emplace(*this, "Line4", 160);
        }
    } else {
        statistics_.emplace(*this, "Command9", "Stat Fn", "Open Statistics Calculation Window");
        for (int extreme = 0; extreme < 4; ++extreme) {
            // An extreme owns three labels in a row: its record number, its value and the
            // companion value. Part 1 of extreme 2 is therefore values_[7], named Label122. The
            // layout, the Go keys and findExtremes() rely on this numbering.
            for (int part = 0; part < 3; ++part)
                values_.emplace_back(*this, "Label" + QString::number(firstValueLabel + 3 * extreme + part));
            jumps_.emplace_back(*this, "Command" + QString::number(firstJumpKey + extreme), "Go");
        }
    }
    // The options and the companion's label carry the names of the table's variables, which the
    // user chose.
    variable_.setElided(variableNameDigits);
    if (inside_)
        inside_->companionLabel.setElided();
    layOut();
    connectKeys();
    open(arguments);
}

void ResultViewer::layOut() {
    Grid panel;
    if (inside_) {
        panel.addRow({Span{inside_->statistic, 3}});
        panel.addRow({inside_->automatic, inside_->calculate});
        panel.addRow({"Result", Span{inside_->result, 2}});
        panel.addRow({inside_->companionLabel, Span{inside_->companion, 2}});
        if (companionLine_)
            panel.addRow({Span{*companionLine_, 3}});
        if (!kind_.variableColumns)
            panel.addRow({inside_->both});
    } else {
        for (int extreme = 0; extreme < 4; ++extreme) {
            const ExtremeLook& look = kind_.extremes[extreme];
            // The rows on the window run value, companion, record, while the labels are stored
            // record first; hence the indexes row + 1, row + 2 and row.
            const int row = 3 * extreme;
            panel.addRow({look.valueCaption, values_[row + 1]});
            panel.addRow({look.companionCaption, values_[row + 2]});
            panel.addRow({look.recordCaption, values_[row], jumps_[extreme]});
        }
    }
    Column{
        Row{
            Grow{plotTicks_.empty() ? LayoutItem(grid_) : Column{tickRow(plotTicks_), Grow{grid_}}},
            Column{
                Row{variable_, Stretch{}},
                Row{decimals_.row(), Stretch{}},
                Group{inside_ ? "Statistics" : "Extremes", panel},
                recordInfo_ ? Row{"Rec #", *recordInfo_, Stretch{}}
                            : Row{"Rec #/Total :", recordNumber_, "/", recordCount_, Stretch{}},
                Row{recordSpinner_, go_, Stretch{}},
                Row{toCalculator_, toMemory_},
                statistics_ ? Row{search_, *statistics_} : Row{search_},
                Row{plot_, print_},
                Row{export_},
                Stretch{},
            },
        },
    }
        .attachTo(*this);
    for (Label& value : values_)
        value.setReadout(16);
    // Room for a record number of seven digits in scientific form, as 1.00000000E+06.
    constexpr int recordDigits = 14;
    recordNumber_.setReadout(recordDigits);
    recordCount_.setReadout(recordDigits);
    grid_.setReadOnly();
    // The least width grows with the number of variables: two need 200 and four need 340.
    grid_.setMinimumSize(70 * letters_.size() + 60, 320);
    if (inside_) {
        inside_->result.setReadOnly();
        inside_->result.setNumberLook();
        inside_->companion.setReadOnly();
        inside_->companion.setNumberLook();
        showCompanion(false);
    }
    // The captions may need more room than the kind's narrowest width, so the larger of the two
    // counts. The maximum is then kept from falling below the minimum.
    widget()->setMinimumWidth(std::max(kind_.narrowest, widget()->minimumSizeHint().width()));
    widget()->setMaximumWidth(std::max(kind_.widest, widget()->minimumWidth()));
    resize(kind_.narrowest + 200, 0);
}

void ResultViewer::connectKeys() {
    decimals_.onChange([this] { applyDecimals(); });
    variable_.onChange([this] { chooseVariable(); });
    grid_.onRowChange([this] { followRow(); });
    // The Go key reads the record number from its label when it is clicked, so it follows later
    // changes of the extremes. goToRecord() copes with the commas that the caption may hold.
    for (int extreme = 0; extreme < static_cast<int>(jumps_.size()); ++extreme)
        jumps_[extreme].onClick([this, extreme] { goToRecord(values_[3 * extreme].caption()); });
    go_.onClick([this] { goToRecord(QString::number(recordSpinner_.integer())); });
    toCalculator_.onClick([this] { send(false); });
    toMemory_.onClick([this] { send(true); });
    if (inside_) {
        toCalculator_.setToolTip("Transfer result to Calc active calc level");
        toMemory_.setToolTip(kind_.variableColumns
                                 ? "Transfer result to next non-zero memory location in Calc"
                                 : "Transfer result to next empty (zero value) memory location in Calc");
        inside_->calculate.onClick([this] { calculateInside(); });
        for (CheckBox& tick : plotTicks_)
            tick.onChange([this] { tickColumn(); });
        // A newly chosen statistic is computed at once only with the automatic box ticked;
        // otherwise it waits for the Calculate key.
        inside_->statistic.onChange([this] {
            if (inside_->automatic.isChecked())
                calculateInside();
        });
    } else {
        toCalculator_.setToolTip(
            [this] { return "Transfer " + selectionText() + " to Calc active calc level"; });
        toMemory_.setToolTip(
            [this] { return "Transfer " + selectionText() + " to first non-zero memory location in Calc"; });
        statistics_->onClick([this] { showStatistics(); });
    }
    search_.onClick([this] { search(); });
    plot_.onClick([this] { plot(false); });
    plot_.onRightClick([this] { plot(true); });
    plot_.setToolTip(kind_.letters.size() == 2 ? "Click to plot table data, Right-click for alternate plots"
                                               : "Click for Standard Plots\nRight-click for alternate plots");
    print_.onClick([this] { print(); });
    export_.onClick([this] { exportColumn(); });
    // The processor window calls this by name to refresh a viewer that is already open, so the
    // name has to stay as it is.
    addMethod("GetMinMaxValues()", [this] { findExtremes(); });
    addMethod("UpdateRecInfo()", [this] { showRecord(); });
    addMethod("Gotorec(cRecord)", [this](const QString& record) { goToRecord(record); });
    // A value that is missing or empty is written as 0.
    addMethod("FormatLabel(nValue, lNoDecimals)", [this](const Value& value, bool whole) {
        // Null and a false flag count as empty; a true flag, a text or any other kind of value
        // raises the error.
        if (!value.isNumber() && !value.isNull() && !(value.isFlag() && !value.flag()))
            throw Error("FormatLabel() takes a number.");
        return labelText(value.isNumber() ? value.number() : 0, whole);
    });
    addProperty("cTableName", [this] { return shownTable().name(); });
    addProperty("cvariable", [this] { return exportedFields().join(','); });
    if (inside_) {
        addProperty("cvx", [this] { return variable_.chosenCaption(); });
        addProperty("crx", [this] { return variableField(); });
    }
    if (kind_.variableColumns) {
        addProperty("cvariables", [this] { return tickedNames().join(','); });
        addProperty("nvars", [this] { return static_cast<double>(tickedNames().size()); });
        addMethod("SetVariablesToPlot()", [this] { buildTickedTable(); });
        addMethod("SetCheckPositions()", [this] { placeTicks(); });
        addMethod("SetColumnx(nColumn)", [this](int column) { setColumn(column); });
        // The boxes themselves say which are ticked.
        addMethod("CheckPlotEnable(cColumn, lTicked)", [this](const QString&, bool) { tickColumn(); });
        addProperty("nActiveColumns", [this] { return static_cast<double>(activeColumns()); });
        addProperty("nSelectedColumn", [this] { return static_cast<double>(variable_.chosen()); });
        addMethod("ShowxValue(lShow)", [this](bool show) { showCompanion(show); });
    }
    addVariable("cfilename", fileName_);
    onClose([this] {
        context().windows.close(searchWindow);
        // Command10 is the processor's Show key, which was coloured when the viewer opened.
        if (Window* processor = context().windows.find("oMakeTable")) {
            if (Control* key = processor->findControl("Command10"))
                key->setBackColor(processorKeyColor);
        }
        context().windows.close(statisticsWindow);
        if (inside_)
            context().windows.close("oPlot");
        // The kinds are told apart by address, so this holds only for a viewer made with the very
        // object that xyViewerKind() returns, not with a copy of it.
        if (&kind_ == &xyViewerKind())
            dialogs::releaseWorkbookNames(context());
    });
}

// Reads its arguments by position: left, top, caption, decimals position, commas, file name and
// window state. A missing one or one of the wrong type falls back to a default. The columns are
// set up before the first rounding, and the variable is chosen after it.
void ResultViewer::open(const Arguments& given) {
    context().windows.close(searchWindow);
    // The variable table is opened with its caption, decimals, commas and file name only.
    std::vector<Value> arguments(given.begin(), given.end());
    // Two empty values stand in for left and top, so that the caption lands at index 2 as it does
    // for the other viewers.
    if (kind_.variableColumns)
        arguments.insert(arguments.begin(), 2, Value());
    auto argument = [&arguments](size_t index) {
        return index < arguments.size() ? arguments[index] : Value();
    };
    const bool placed = argument(0).isNumber();
    QString caption = argument(2).isText() ? argument(2).text() : QString();
    Table& table = ownTable();
    // Without a given caption, the title in the first row of the table is used, and failing that
    // the default caption from the constructor stays.
    if (const int title = table.findField("ctitle"); caption.isEmpty() && !table.isEmpty() && title >= 0)
        caption = table.first().value(title).text();
    if (!caption.isEmpty())
        setCaption(caption);
    decimals_.setPosition(argument(3).isNumber() ? static_cast<int>(argument(3).number()) : 3);
    // A flag decides by itself and any other value that is not null means yes. With nothing given,
    // commas are on only if the caller also gave a place for the window.
    const bool commas = argument(4).isFlag() ? argument(4).flag() : !argument(4).isNull() || placed;
    // The viewer with statistics inside but without variable columns starts with commas whatever
    // was given.
    decimals_.setCommas(kind_.variableColumns ? commas : inside_ || commas);
    fileName_ = argument(5).isText() ? argument(5).text() : QString(kind_.variableColumns ? "ThisFile" : "");
    if (placed) {
        const int left = static_cast<int>(argument(0).number());
        const int top = static_cast<int>(argument(1).isNumber() ? argument(1).number() : 0);
        const bool xy = kind_.letters.size() == 2 && !inside_;
        // The x,y viewer starts at the given left edge, while the others end 20 before it: with
        // left 900 and a width of 500 the window goes to 380. Neither coordinate falls below 1, so
        // a top of 30 less 40 becomes 1.
        moveTo(xy ? left : std::max(1, left - width() - 20),
               std::max(1, kind_.letters.size() == 2 ? top - 40 : top));
    }
    std::vector<GridColumn> columns;
    for (const QString& letter : letters_) {
        const QString raw = rawField(letter);
        const QString shown = shownField(letter);
        // The choice shows with small negative numbers: at two decimals, -0.001 is red by its raw
        // value but not by its copy, which has been rounded to zero.
        const QString red = kind_.redByRawValue ? raw : shown;
        columns.push_back({
            .header = letter,
            .field = shown,
            .text =
                [this, shown](Record record) {
                    // The field is looked up in the record's own table, because the grid may be
                    // showing either the whole table or the filtered one.
                    return decimals_.text(record.value(record.table().fieldIndex(shown)).number());
                },
            .foreColor =
                [red](Record record) {
                    return record.value(record.table().fieldIndex(red)).number() < 0 ? colors::red : QColor();
                },
        });
    }
    grid_.setColumns(columns);
    nameColumns();
    grid_.show(shownTable());
    applyDecimals();
    grid_.activateCell(1, 1);
    // The variable table starts with its first variable, the others with the second, which is y in
    // the x,y viewers.
    variable_.setChosen(kind_.variableColumns ? 1 : 2);
    chooseVariable();
    if (kind_.letters.size() == 3 && argument(6).isNumber())
        setState(static_cast<WindowState>(static_cast<int>(argument(6).number())));
    grid_.setFocus();
    findExtremes();
}

Table& ResultViewer::ownTable() const {
    return store().table(kind_.table);
}

// With the filter on but no filtered table in the store, the viewer keeps to its own table.
bool ResultViewer::isFiltered() const {
    return dialogs::isSearchFilterOn(context()) && store().find(filteredTable);
}

Table& ResultViewer::shownTable() const {
    return isFiltered() ? store().table(filteredTable) : ownTable();
}

// The window is widened before the numbers are redrawn. Forgetting all remembered results makes
// findExtremes() round the shown table again with the new decimals.
void ResultViewer::applyDecimals() {
    if (decimals_.decimals() == lib::DisplayFormat::scientific)
        makeRoomForScientific();
    worked_.clear();
    findExtremes();
}

// Scientific numbers have a widest form, which the columns show whole once the window has grown to
// it; the other formats have none, and a number too wide for its column shows the number marker.
void ResultViewer::makeRoomForScientific() {
    // A minus sign together with a negative exponent of three digits gives the longest text a
    // number can have in this form.
    constexpr double widestScientific = -8.888888888888888e-188;
    const int needed = grid_.widthFor(decimals_.text(widestScientific));
    int lacking = 0;
    for (int column = 1; column <= grid_.columnCount(); ++column) {
        // Hidden columns need no room, and a column that is wide enough does not make up for a
        // narrow one. If 120 is needed, widths of 100, 130 and 90 lack 20, 0 and 30, so the window
        // grows by 50, as far as its maximum width allows.
        if (grid_.column(column).visible)
            lacking += std::max(needed - grid_.shownWidth(column), 0);
    }
    if (lacking > 0)
        resize(std::min(width() + lacking, widget()->maximumWidth()), height());
}

// Returns the remembered result if the shown table still has the revision and decimals it was
// worked out for. Otherwise it writes the display copies and finds the extremes in one pass over
// the rows. The reference points into worked_ and does not outlive clearing it.
const ResultViewer::Worked& ResultViewer::roundShownTable() {
    // A table that was not shown when the decimals changed gets its copies when it is shown again.
    Table& table = shownTable();
    if (const auto done = worked_.find(table.name()); done != worked_.end() &&
                                                      done->second.decimals == decimals_.decimals() &&
                                                      done->second.revision == table.revision())
        return done->second;
    std::vector<dialogs::RoundedCopy> copies;
    for (const QString& letter : kind_.letters)
        copies.push_back({rawField(letter), shownField(letter)});
    // The extremes are of the raw columns, which the rounding reads anyway.
    std::vector<ExtremeWatch::Watched> watched;
    for (const ExtremeLook& look : kind_.extremes) {
        // The watch gets the values of a row in the order of kind_.letters, so a field name is
        // turned into its position there: the field of the second letter gives 1. An unknown name
        // would give a position past the end, so the fields of the extremes must belong to these
        // letters.
        const auto place = [this](const QString& field) {
            return static_cast<int>(std::ranges::find(kind_.letters, field, rawField) -
                                    kind_.letters.begin());
        };
        watched.push_back({place(look.field), place(look.companionField), look.largest});
    }
    ExtremeWatch watch(std::move(watched));
    dialogs::roundInto(table, decimals_.decimals(), copies,
                       [&watch](int number, std::span<const double> values) { watch.add(number, values); });
    // The revision is read after the rounding, because writing the copies may change it too; an
    // earlier one might then never match, and the table would be rounded at every call.
    return worked_[table.name()] = {decimals_.decimals(), table.revision(), watch.extremes()};
}

// Brings the whole window up to date with the shown table: the copies, the grid, the extremes, the
// record count and the spinner. It is the method to call after the table, the decimals or the
// filter has changed.
void ResultViewer::findExtremes() {
    // This is a copy, so it does not depend on the entry in worked_ staying in place.
    const std::vector<Extreme> found = roundShownTable().extremes;
    Table& table = shownTable();
    // The filter may have been turned on or off since the last call, so the grid is moved to the
    // other table if need be.
    if (&grid_.view().table() != &table)
        grid_.show(table);
    // Viewers with the statistics inside have no Go keys, so this loop does nothing for them.
    for (int extreme = 0; extreme < static_cast<int>(jumps_.size()); ++extreme) {
        values_[3 * extreme].setCaption(labelText(found[extreme].record, true));
        values_[3 * extreme + 1].setCaption(labelText(found[extreme].value));
        values_[3 * extreme + 2].setCaption(labelText(found[extreme].companion));
    }
    // The cursor returns to the first row but stays in its column. An empty table has no cell to
    // activate.
    if (!table.isEmpty())
        grid_.activateCell(1, grid_.activeColumn() > 0 ? grid_.activeColumn() : 1);
    recordCount_.setCaption(labelText(table.count(), true));
    // The range stays 1 to 1 for an empty table, since a range ending at 0 would be upside down.
    // With 25 rows left, a spinner standing at 40 is drawn back to 25.
    recordSpinner_.setRange(1, std::max(1, table.count()));
    recordSpinner_.setNumber(std::clamp(recordSpinner_.number(), 1.0, std::max(1.0, double(table.count()))));
    showRecord();
    if (inside_ && inside_->automatic.isChecked())
        calculateInside();
}

QString ResultViewer::labelText(double value, bool whole) const {
    // The scientific form ignores the wish for a whole number, so record numbers are written with
    // an exponent as well. That is why their labels are given extra room in layOut().
    if (decimals_.position() == scientificPosition)
        return lib::eFormat(value);
    return lib::formatNumber(value, {decimals_.hasCommas(), whole ? 0 : decimals_.decimals()});
}

void ResultViewer::showRecord() {
    // Row 0 stands for an empty table.
    const int row = shownTable().isEmpty() ? 0 : grid_.activeRow();
    recordNumber_.setCaption(labelText(row, true));
    if (recordInfo_)
        recordInfo_->setCaption(QString::number(row) + '/' + QString::number(shownTable().count()));
}

void ResultViewer::goToRecord(const QString& text) {
    // Commas are taken out because the text may come from a formatted label: "1,234" goes to
    // record 1234. A fraction is dropped, so "3.7" goes to 3, and text that is no number becomes
    // 0, which the range test below rejects.
    const std::optional<double> number = parseNumber(QString(text).remove(',').trimmed());
    const int record = number ? clampedInt(integerPart(*number)) : 0;
    if (record < 1 || record > shownTable().count())
        return;
    grid_.activateCell(record, std::max(1, grid_.activeColumn()));
    grid_.setFocus();
    showRecord();
}

bool ResultViewer::countChosen() const {
    return variable_.chosen() > letters_.size();
}

// Empty for the record count, which has no field; callers that can meet it must have a replacement
// ready, as plot() does.
QString ResultViewer::variableField() const {
    return countChosen() ? QString() : rawField(kind_.letters[variable_.chosen() - 1]);
}

void ResultViewer::chooseVariable() {
    const int chosen = variable_.chosen();
    const bool count = countChosen();
    // The record count is searched, charted and exported as y.
    const QString letter = count ? "Y" : kind_.letters[chosen - 1];
    // An open search window is turned to the new variable instead of being closed. The record
    // count of the x,y,z viewer is the exception and leaves the search as it was.
    if (Window* searching = context().windows.find(searchWindow);
        searching && !(count && kind_.letters.size() == 3)) {
        const QString name = inside_                     ? variable_.chosenCaption()
                             : kind_.letters.size() == 2 ? letter
                                                         : letter.toLower();
        if (Control* prompt = searching->findControl("Label4"))
            prompt->setCaption("Search for variable: " + quoted(name));
        searching->setMember("cvarxx", rawField(letter));
        // The filter belongs to a search in the former variable, so it is taken off.
        dialogs::uncheckSearchFilter(context());
    }
    if (kind_.letters.size() == 2 && !inside_)
        plot_.setCaption("Plot " + quoted(letter.toLower()));
    for (int column = 1; column <= grid_.columnCount(); ++column)
        grid_.changeColumn(column, [&](GridColumn& each) {
            // The comparison is made now and stored in the function, so the colour does not follow
            // later choices; every column needs a new function at each change. With the record
            // count chosen, no column matches and none is coloured.
            each.backColor = [paint = column == chosen](Record) { return paint ? workingColumn : QColor(); };
        });
    // An open statistics window was opened for the former variable, so it is closed rather than
    // left showing the wrong one.
    context().windows.close(statisticsWindow);
    if (statistics_)
        statistics_->setEnabled(!count);
    if (inside_ && inside_->automatic.isChecked())
        calculateInside();
}

// Gives the raw value of the highlighted row, or 0 without one. The record count is that of the
// whole table, also under the filter.
double ResultViewer::chosenValue() const {
    if (countChosen())
        return ownTable().count();
    // Under the search filter the highlighted row is one of the filtered rows.
    const std::optional<Record> current = grid_.current();
    if (!current)
        return 0;
    return current->value(current->table().fieldIndex(variableField())).number();
}

QString ResultViewer::selectionText() const {
    if (countChosen())
        return quoted(QString::number(ownTable().count()));
    const QString letter = kind_.letters[variable_.chosen() - 1];
    double value = chosenValue();
    // The x,y,z viewer names the display copy, whereas chosenValue() gives the raw number.
    if (kind_.letters.size() == 3 && grid_.current())
        value = grid_.current()->value(grid_.current()->table().fieldIndex(shownField(letter))).number();
    // At most 12 decimals are written. The value 2.5 of variable Y with two decimals reads "Y-
    // 2.50", in quotes.
    const int decimals = std::min(decimals_.decimals(), 12);
    return quoted(letter + "- " + fixedText(value, decimals));
}

// With the statistics inside, the result is read back from its box, so what is sent is the number
// as shown there: "1,234.50" gives 1234.5, and unreadable text gives 0. Otherwise the unrounded
// value of the highlighted row is sent, with a tape caption naming the variable.
void ResultViewer::send(bool memory) {
    const double value =
        inside_ ? parseNumber(inside_->result.text().remove(',')).value_or(0) : chosenValue();
    if (inside_)
        return memory ? toMemory({{value}}) : toCalculator({value, kind_.tapeCaption});
    if (memory)
        return toMemory({{value}});
    toCalculator({value, kind_.tapeCaption + quoted(variable_.chosenCaption()) + kind_.tapeEnding});
}

// A search already open is closed first and started anew. It is given the whole table, so the rows
// of an earlier filter do not limit it.
void ResultViewer::search() {
    context().windows.close(searchWindow);
    const QString letter = countChosen() ? "Y" : kind_.letters[variable_.chosen() - 1];
    const QString name = inside_                     ? variable_.chosenCaption()
                         : kind_.letters.size() == 2 ? letter
                                                     : letter.toLower();
    store().select(&ownTable());
    context().windows.open("srchform3", {"Search for variable: " + quoted(name), rawField(letter),
                                         static_cast<double>(top() + search_.top()),
                                         static_cast<double>(left() + search_.left()), ObjectRef(*this),
                                         decimals_.hasCommas(), static_cast<double>(decimals_.decimals())});
}

// Expects a real variable: for the record count the field would be empty, and chooseVariable()
// disables the key then.
void ResultViewer::showStatistics() {
    context().windows.close(statisticsWindow);
    // The x,y,z viewer computes over the whole table, also under the search filter.
    store().select(kind_.letters.size() == 2 ? &shownTable() : &ownTable());
    context().windows.open("gridcalc",
                           {variableField(), decimals_.hasCommas(), static_cast<double>(decimals_.decimals()),
                            static_cast<double>(variable_.left()),
                            static_cast<double>(variable_.top() + variable_.height())});
}

void ResultViewer::plot(bool alternate) {
    if (inside_)
        return plotVariables(alternate);
    Table& table = shownTable();
    const bool pair = kind_.letters.size() == 3;
    if (alternate) {
        // The alternate charts get the raw fields: y and z for a pair, otherwise the chosen
        // variable, with y in place of the record count.
        return charts::showAlternateChart(
            context(), table,
            {.fields = pair ? QStringList{"ny", "nz"}
                            : QStringList{variableField().isEmpty() ? "ny" : variableField()},
             .typePosition = pair ? 3 : 1,
             .title = caption()});
    }
    // The standard chart uses the display copies for its labels and series, so it shows the values
    // as rounded in the grid.
    charts::ChartRequest request{
        .title = caption(), .labelField = "nxx", .xCaption = "X", .yCaption = pair ? "Y & Z" : "Y"};
    request.series = pair ? std::vector<charts::SeriesRequest>{{"nyy", "Y"}, {"nzz", "Z"}}
                          : std::vector<charts::SeriesRequest>{{"nyy"}};
    charts::showChart(context(), table, request);
}

void ResultViewer::print() {
    // The report and its table switch together with the filter.
    output::printReport(context(), isFiltered() ? kind_.filteredReport : kind_.report,
                        {.table = &shownTable(), .title = caption()});
}

void ResultViewer::exportColumn() {
    if (kind_.variableColumns)
        return exportTicked();
    // The equation results go out whole, also under the search filter.
    Table& table = inside_ ? ownTable() : shownTable();
    // The table is selected in the store because the x,y,z export below passes no table name; the
    // other export passes the name as well.
    store().select(&table);
    const double below = export_.top() + export_.height();
    if (kind_.letters.size() == 3)
        return static_cast<void>(context().windows.open("savetoexcelxyz", {fileName_, true, below}));
    context().windows.open("savetoexcel", {exportedFields().join(','), fileName_, true, below, table.name()});
}

} // namespace nb::expr
