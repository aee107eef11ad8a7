#pragma once

#include "platform/output/reports/layout.h"

#include <QString>
#include <QStringList>

namespace nb {
struct Context;
}

namespace nb::output {

/// What a report is run over, and where it goes.
struct ReportRequest {
    /// Without one, the selected table. Its filter and order are in force.
    Table* table = nullptr;
    RecordFilter filter = {};
    /// A choice of records as a script writes it: "RECORD 3", "FOR lchart".
    QString scope = {};
    /// These replace the layout's own unless they are empty.
    QString title = {};
    QString subtitle = {};
    bool firstPageOnly = false;
    bool preview = true;
    /// Writes a page into the reports folder instead of printing.
    bool html = false;
};

/// Makes a layout known by its name, in place of any of that name.
void addLayout(Context& context, Layout layout);

/// The layout of that name, whatever its case; an Error when there is none.
Layout findLayout(Context& context, const QString& name);

/// The names of every layout that is known, in upper case.
QStringList layoutNames(Context& context);

/// Shows a report in the preview window, waits until that closes and offers the printer dialog.
void printReport(Context& context, const QString& layoutName, const ReportRequest& request = {});
void printReport(Context& context, Layout layout, const ReportRequest& request = {});

} // namespace nb::output
