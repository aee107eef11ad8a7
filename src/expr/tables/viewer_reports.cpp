#include "expr/tables/viewer_reports.h"

#include "expr/tables/viewer_kinds.h"
#include "platform/output/reports/reports.h"

namespace nb::expr {
namespace {

constexpr auto filteredTable = "FilteredMathTable";

struct ReportLook {
    const ViewerKind& kind;
    QString title;
    /// One for each of the kind's letters, in their order.
    QStringList headers;
    /// Columns that stand between the record number and the values.
    std::vector<output::ReportColumn> leading = {};
};

/// The values print as the viewer shows them, rounded to its decimals, so a third at one decimal is 0.3.
std::vector<output::ReportColumn> columnsOf(const ReportLook& look) {
    std::vector<output::ReportColumn> columns{{"Rec #", output::recordNumber}};
    columns.insert(columns.end(), look.leading.begin(), look.leading.end());
    for (qsizetype i = 0; i < look.kind.letters.size(); ++i)
        columns.push_back({look.headers[i], shownField(look.kind.letters[i])});
    return columns;
}

void addLayout(Context& context, const QString& name, const QString& title, const QString& table,
               const std::vector<output::ReportColumn>& columns) {
    output::addLayout(
        context, {.name = name, .title = title, .table = table, .columns = columns, .redNegatives = true});
}

} // namespace

void addViewerReports(Context& context) {
    const ReportLook looks[] = {
        {xyViewerKind(), "x,y Table", {"X", "Y"}},
        {xyzViewerKind(), "x,y,z Table", {"X", "Y", "Z"}},
        {equationViewerKind(), "Equation Results", {"Variable", "Result"}},
        {variableViewerKind(),
         "Multivariable Equation Results",
         {"Result", "Var 1", "Var 2", "Var 3", "Var 4"},
         {{"Step", "nstep"}}},
    };
    for (const ReportLook& look : looks) {
        const auto columns = columnsOf(look);
        addLayout(context, look.kind.report, look.title, look.kind.table, columns);
        addLayout(context, look.kind.filteredReport, look.title + ": Rows Found by Search", filteredTable,
                  columns);
    }
}

} // namespace nb::expr
