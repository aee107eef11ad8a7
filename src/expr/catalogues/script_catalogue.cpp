/*
 * Lists script routines by category and copies a call of the chosen one. Construction refreshes
 * the table, fills the categories and wires the controls; opening runs chooseCategory, which
 * rebuilds records_ and the list in step and hands on to chooseRoutine. List index n, counted from
 * 1, stands for records_[n - 1].
 */
#include "expr/catalogues/script_catalogue.h"

#include "expr/catalogues/catalogue_tables.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::expr {
namespace {

constexpr int listWidth = 217;
constexpr int panelWidth = 300;
constexpr int lowest = 250;
const QColor editableColor{240, 240, 240};
const QColor readOnlyColor{50, 50, 50};

} // namespace

ScriptCatalogue::ScriptCatalogue(Context& context) : Window(context, "Predefined Script Functions") {
    setName("SCRIPTFUNCTIONS");
    setFrame(Frame::NoMaximize);
    refreshScriptCatalogue(context.store, context.routines);
    const auto& headings = scriptCategoryTable;
    const auto names = context.store[headings].column(headings.name);
    categories_.setItems(QStringList(names.begin(), names.end()));
    categories_.setIndex(names.empty() ? 0 : 1);
    list_.setColumns({24});
    list_.setHeightInLines(14);
    description_.setWordWrap(true);
    description_.setMinimumSize(panelWidth, 0);
    Column{
        Row{"Function Category", Grow{categories_}},
        Grow{Row{Grow{list_}, Grow{description_, 2}}},
        shown_,
        Row{copy_, toggle_, Stretch{}},
    }
        .attachTo(*this);
    setMinimumSize(listWidth + panelWidth, lowest);
    resize(listWidth + panelWidth + 6, 0);

    categories_.onChange([this] { chooseCategory(); });
    list_.onChange([this] { chooseRoutine(); });
    copy_.onClick([this] { QGuiApplication::clipboard()->setText(call()); });
    // The present read-only state is the editable state wanted next, so each click flips it
    // without a flag of its own.
    toggle_.onClick([this] { setEditable(description_.isReadOnly()); });
    description_.onChange([this] {
        if (records_.empty() || list_.index() < 1)
            return;
        // The text and the edited mark are written in one call, so a changed description is not
        // stored without its mark.
        routine().set(
            {{scriptFunctionTable.description, description_.text()}, {scriptFunctionTable.edited, true}});
    });
    toggle_.paintExactColors();
    setEditable(false);
    onOpen([this] { chooseCategory(); });
}

void ScriptCatalogue::setEditable(bool editable) {
    description_.setReadOnly(!editable);
    toggle_.setColors(editable ? editableColor : readOnlyColor, editable ? Qt::black : Qt::white);
}

void ScriptCatalogue::chooseCategory() {
    const auto& fields = scriptFunctionTable;
    const int heading = categories_.index();
    Table& headings = context().store[scriptCategoryTable];
    // The position in the drop-down serves directly as a record number, so the category names must
    // come in record order, numbered from 1. A number without a record gives an empty code and so
    // an empty list.
    const QString code =
        headings.has(heading) ? headings[heading][scriptCategoryTable.code].trimmed() : QString();
    records_.clear();
    QStringList rows;
    for (Record record : context().store[fields]) {
        // A plain substring: a routine stands under every category whose code its list holds.
        if (code.isEmpty() || !record[fields.codes].contains(code))
            continue;
        records_.push_back(record.number());
        rows.append(record[fields.name].trimmed());
    }
    list_.setItems(rows);
    list_.setIndex(rows.isEmpty() ? 0 : 1);
    chooseRoutine();
}

// Callers must first check that a row is chosen, since at() throws for index 0 or an empty
// records_.
Record ScriptCatalogue::routine() const {
    return context().store[scriptFunctionTable][records_.at(list_.index() - 1)];
}

QString ScriptCatalogue::call() const {
    if (records_.empty() || list_.index() < 1)
        return {};
    return routine()[scriptFunctionTable.name].trimmed() + "()";
}

void ScriptCatalogue::chooseRoutine() {
    shown_.setCaption(call());
    const bool any = !records_.empty() && list_.index() > 0;
    description_.setText(any ? routine()[scriptFunctionTable.description] : QString());
    // With nothing chosen call() is empty, and a click would replace the clipboard's content with
    // an empty text.
    copy_.setEnabled(any);
}

} // namespace nb::expr
