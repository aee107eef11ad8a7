/*
 * Carries out a report request. The layout is prepared, the records in scope are read, and the
 * composed content goes to an HTML file, to the preview or to the printer. While this runs, two
 * script variables hold the request's titles. The overload that takes a name looks up the layout
 * and then follows the same path.
 */
#include "platform/output/reports/reports.h"

#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/output/printing/printing.h"
#include "platform/output/reports/content.h"
#include "platform/output/reports/html.h"
#include "platform/output/reports/scope.h"
#include "platform/output/reports/typesetter.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/tables/table_view.h"
#include "platform/ui/context.h"

#include <QPageSize>
#include <QScopeGuard>

#include <algorithm>
#include <limits>
#include <memory>

namespace nb::output {
namespace {

constexpr auto titleVariable = "ctitlex";
constexpr auto subtitleVariable = "csubtitlex";

// Compares by name only; further fields in `table` do not matter.
bool hasFieldsOf(const Table& table, const Table& model) {
    return std::ranges::all_of(model.fields(),
                               [&table](const FieldInfo& field) { return table.findField(field.name) >= 0; });
}

Table& tableFor(Store& store, const Layout& layout) {
    Table* selected = store.selected();
    Table* own = layout.table.isEmpty() ? nullptr : store.find(layout.table);
    // The selected table wins if it has all fields of the layout's own table, or if no such table
    // is named or found. Otherwise the layout's own is read.
    if (selected && (!own || hasFieldsOf(*selected, *own)))
        return *selected;
    if (!own)
        throw Error("No table is selected for the report.", layout.name);
    return *own;
}

std::vector<Record> recordsFor(Context& context, const Layout& layout, const ReportRequest& request) {
    // Returning here lets a report of facts or a picture alone run with no table selected.
    if (!readsRecords(layout))
        return {};
    Table& table = request.table ? *request.table : tableFor(context.store, layout);
    return recordsInScope(context.interpreter, TableView(table, request.filter, layout.order), request.scope);
}

void writeHtmlReport(Context& context, const Layout& layout, const Content& content, bool firstPageOnly) {
    size_t rows = std::numeric_limits<size_t>::max();
    // HTML has no pages, so the report is typeset on Letter paper to count the rows that begin on
    // its first page.
    if (firstPageOnly) {
        const QSizeF paper = QPageSize(QPageSize::Letter).size(QPageSize::Point) * dotsPerPoint;
        rows = typeset(content, layout.landscape ? paper.transposed() : paper).page(0).rowsBegun;
    }
    // A slash in the date would be read as a folder in the path.
    const QString name = layout.name + dateText(content.made.date()).replace('/', '_') + ".html";
    writeFileBy(pathInside(context.desktop.folders.reports(), name),
                [&](QIODevice& file) { writeHtml(content, file, rows); });
}

PrintJob jobFor(const Layout& layout, Content content, bool firstPageOnly) {
    // The job's two functions run after this one has returned, so they share ownership of the
    // content.
    const auto kept = std::make_shared<const Content>(std::move(content));
    const auto layOut = [kept, firstPageOnly](QSizeF paper) {
        Pages pages = toPages(typeset(*kept, paper));
        if (firstPageOnly)
            pages.count = 1;
        return pages;
    };
    return {layout.name, layout.landscape, layOut, [kept] { return toPlainText(*kept); }};
}

/// Scripts read a title that was not given as false.
Value textOrFalse(const QString& text) {
    return text.isEmpty() ? Value(false) : Value(text);
}

} // namespace

void printReport(Context& context, const QString& layoutName, const ReportRequest& request) {
    printReport(context, findLayout(context, layoutName), request);
}

// The layout is taken by value, so `prepare` and the request's titles change this report's copy
// and not the one in the catalogue.
void printReport(Context& context, Layout layout, const ReportRequest& request) {
    context.interpreter.set(titleVariable, textOrFalse(request.title));
    context.interpreter.set(subtitleVariable, textOrFalse(request.subtitle));
    // Releases the variables on every way out, including an error thrown by `prepare`.
    const auto releaseTitles = qScopeGuard([&context] {
        context.interpreter.release(titleVariable);
        context.interpreter.release(subtitleVariable);
    });

    // The function is moved out of the layout first, so it can replace the whole layout without
    // destroying itself while it runs.
    if (const auto prepare = std::exchange(layout.prepare, {}))
        prepare(layout);
    // Set after `prepare`, so a title in the request overrides one that `prepare` chose.
    if (!request.title.isEmpty())
        layout.title = request.title;
    if (!request.subtitle.isEmpty())
        layout.subtitle = request.subtitle;

    // The records are read after `prepare`, which may have changed the table or the order.
    Content content = compose(layout, recordsFor(context, layout, request), context.desktop.clock.now());
    if (request.html)
        return writeHtmlReport(context, layout, content, request.firstPageOnly);
    const PrintJob job = jobFor(layout, std::move(content), request.firstPageOnly);
    if (request.preview)
        previewAndPrint(context, job);
    else
        print(context, job);
}

} // namespace nb::output
