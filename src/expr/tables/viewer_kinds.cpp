/*
 * Describes four result-table viewers as data: their tables, columns, captions, control names and
 * reports. Each description is a local static, built at the first call and shared by reference
 * afterwards. Fields left out of an initializer keep the defaults of ViewerKind, and those given
 * must follow its order of declaration.
 */
#include "expr/tables/viewer_kinds.h"

namespace nb::expr {

QString rawField(const QString& letter) {
    return 'n' + letter.toLower();
}

// Just the last letter is doubled: "X" gives "nxx" and "VA" gives "nvaa".
// SearchWindow::showFound() builds the same name from the raw field by its own code, so a change
// here must be made there too.
QString shownField(const QString& letter) {
    return rawField(letter) + letter.right(1).toLower();
}

// Each extreme gives the field examined, the field read from the same row, and whether the largest
// is wanted. The first entry is thus the smallest `nx` with the `ny` beside it.
const ViewerKind& xyViewerKind() {
    static const ViewerKind kind{
        .module = "xytable",
        .published = "oxytable",
        .windowName = "XYTABLE",
        .table = "MathTable",
        .defaultCaption = "x,y Table",
        .letters = {"X", "Y"},
        .extremes = {{"nx", "ny", false, "Xmin:", "Y(Xmin):", "Rec # Xmin:"},
                     {"nx", "ny", true, "Xmax:", "Y(Xmax):", "Rec # Xmax:"},
                     {"ny", "nx", false, "Ymin:", "X for Ymin:", "Rec # Ymin:"},
                     {"ny", "nx", true, "Ymax:", "X for Ymax:", "Rec # Ymax:"}},
        .calcKeyCaption = "Calc >>",
        .memoryKeyCaption = "Mem >>",
        .exportKeyCaption = "Save to Excel",
        .tapeCaption = "x,y Table-",
        .tapeEnding = " =",
        .report = "xytablerep2",
        .filteredReport = "xytablerep3",
    };
    return kind;
}

// The extremes cover y and z, with x as the companion in each; x has none of its own. Negative
// numbers are judged here by the shown value, so one that rounds to zero does not turn red.
const ViewerKind& xyzViewerKind() {
    static const ViewerKind kind{
        .module = "xyztable",
        .published = "oxyztable",
        .windowName = "XYZTABLE",
        .table = "XYZ",
        .defaultCaption = "XYZ Table",
        .letters = {"X", "Y", "Z"},
        .redByRawValue = false,
        .extremes = {{"ny", "nx", false, "Ymin:", "\"X\" for Ymin", "Rec # Ymin:"},
                     {"ny", "nx", true, "Ymax:", "\"X\" for Ymax:", "Rec # Ymax:"},
                     {"nz", "nx", false, "Zmin", "\"X\" for Zmin", "Rec # Zmin:"},
                     {"nz", "nx", true, "Zmax:", "\"X\" for Zmax:", "Rec # Zmax:"}},
        .calcKeyCaption = "Calc >",
        .memoryKeyCaption = "Mem>>",
        .exportKeyCaption = "Save To Excel",
        .tapeCaption = "x,y,z Table-",
        .tapeEnding = " >>",
        .report = "xyztablerep",
        .filteredReport = "xyztablerep2",
        .narrowest = 500,
        .widest = 1000,
    };
    return kind;
}

// Has no extremes, since `statisticsInside` puts a statistic in their place. InsideStatistics
// already uses "Optiongroup1" and "Check1" for its own controls, so the variables and commas
// controls carry other names here.
const ViewerKind& equationViewerKind() {
    static const ViewerKind kind{
        .module = "eq_table",
        .published = "oEqTable",
        .windowName = "EquationTable",
        .table = "EqTable",
        .defaultCaption = "x,y Table",
        .letters = {"X", "Y"},
        .calcKeyCaption = ">> Calc ",
        .memoryKeyCaption = ">> Mem",
        .exportKeyCaption = "Save to Excel",
        .tapeCaption = "FnProc(Eq Table) >> ",
        .report = "eqtablerep",
        .filteredReport = "eqtablerep2",
        .widest = 910,
        .names = {.variables = "Optiongroup2",
                  .decimals = "Combo2",
                  .commas = "Check2",
                  .toCalculator = "ttCalc1",
                  .toMemory = "Command3",
                  .search = "Command5",
                  .print = "Command4"},
        .statisticsInside = true,
    };
    return kind;
}

const ViewerKind& variableViewerKind() {
    static const ViewerKind kind = [] {
        // Starts from a copy, so whatever is not overridden below, such as the control names, key
        // captions and `statisticsInside`, follows any change to the equation viewer. The lambda
        // allows these assignments while `kind` itself stays const.
        ViewerKind variables = equationViewerKind();
        variables.module = "complexeqtable3";
        variables.published = "ocEqTable";
        variables.table = "VTable";
        variables.defaultCaption = "MultiVariable Equation Table";
        variables.letters = {"VA", "VB", "VC", "VD", "VE"};
        variables.report = "complexeqtablerep";
        variables.filteredReport = "complexeqtablerep2";
        variables.widest = 1200;
        variables.hasTitleBar = false;
        variables.variableColumns = true;
        return variables;
    }();
    return kind;
}

} // namespace nb::expr
