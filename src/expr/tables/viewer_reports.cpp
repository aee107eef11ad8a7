#include "expr/tables/viewer_reports.h"

#include "platform/output/reports/reports.h"

namespace nb::expr {
namespace {

struct ReportLook {
    QString name;
    QString title;
    QString table;
    std::vector<output::ReportColumn> columns;
};

std::vector<output::ReportColumn> columnsOf(const QStringList& headers, const QStringList& fields) {
    std::vector<output::ReportColumn> columns{
        {"Rec #", [](Record record) { return Value(record.number()); }}};
    for (qsizetype i = 0; i < fields.size(); ++i)
        columns.push_back({headers[i], fields[i]});
    return columns;
}

} // namespace

void addViewerReports(Context& context) {
    const auto xy = columnsOf({"X", "Y"}, {"nx", "ny"});
    const auto xyz = columnsOf({"X", "Y", "Z"}, {"nx", "ny", "nz"});
    const auto eq = columnsOf({"Variable", "Result"}, {"nx", "ny"});
    const auto variables = columnsOf({"Step", "Result", "Var 1", "Var 2", "Var 3", "Var 4"},
                                     {"nstep", "nva", "nvb", "nvc", "nvd", "nve"});
    const std::vector<ReportLook> looks{
        {"xytablerep2", "x,y Table", "MathTable", xy},
        {"xytablerep3", "x,y Table: Rows Found by Search", "FilteredMathTable", xy},
        {"xyztablerep", "x,y,z Table", "XYZ", xyz},
        {"xyztablerep2", "x,y,z Table: Rows Found by Search", "FilteredMathTable", xyz},
        {"eqtablerep", "Equation Results", "EqTable", eq},
        {"eqtablerep2", "Equation Results: Rows Found by Search", "FilteredMathTable", eq},
        {"complexeqtablerep", "Multivariable Equation Results", "VTable", variables},
        {"complexeqtablerep2", "Multivariable Equation Results: Rows Found by Search", "FilteredMathTable",
         variables},
    };
    for (const ReportLook& look : looks) {
        output::addLayout(context, {.name = look.name,
                                    .title = look.title,
                                    .table = look.table,
                                    .columns = look.columns,
                                    .redNegatives = true});
    }
}

} // namespace nb::expr
