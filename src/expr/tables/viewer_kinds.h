#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nb::expr {

/// One of the four extremes of a viewer, with the captions beside its three labels.
struct ExtremeLook {
    QString field;
    QString companionField;
    bool largest = false;
    QString valueCaption;
    QString companionCaption;
    QString recordCaption;
};

/// The names that scripts know a viewer's controls by, where the viewers differ.
struct ViewerNames {
    QString variables = "Optiongroup1";
    QString decimals = "Combo1";
    QString commas = "Check1";
    QString toCalculator = "Command10";
    QString toMemory = "Command6";
    QString search = "Command8";
    QString print = "Command7";
};

/// What sets one result-table viewer apart from the others.
struct ViewerKind {
    QString module;
    QString published;
    QString windowName;
    QString table;
    QString defaultCaption;
    /// The columns: X, Y and perhaps Z, as raw and shown fields.
    QStringList letters;
    /// Numbers that are negative turn red by their raw value, else by their shown one.
    bool redByRawValue = true;
    std::vector<ExtremeLook> extremes;
    QString calcKeyCaption;
    QString memoryKeyCaption;
    QString exportKeyCaption;
    QString tapeCaption;
    QString tapeEnding;
    /// The layouts of the whole table and of the rows that the search filter lets through.
    QString report;
    QString filteredReport;
    /// The widths that the user may give the window.
    int narrowest = 400;
    int widest = 900;
    /// Without one, the window is dragged by its background and closed by its opener.
    bool hasTitleBar = true;
    ViewerNames names = {};
    /// Computes a statistic in the window itself, in place of the extremes; the columns are then
    /// named after the variables in the first row's `cvarx` and `cvary`.
    bool statisticsInside = false;
    /// Names up to five columns after the variables of an iteration, and charts and exports the
    /// columns that are ticked, through a plot table.
    bool variableColumns = false;
};

/// The field that holds a column's values as they were computed: "nx" for "X".
QString rawField(const QString& letter);

/// The field that holds a column's values rounded to the viewer's decimals, which the viewer shows,
/// charts and prints: "nxx" for "X".
QString shownField(const QString& letter);

const ViewerKind& xyViewerKind();
const ViewerKind& xyzViewerKind();
const ViewerKind& equationViewerKind();
const ViewerKind& variableViewerKind();

} // namespace nb::expr
