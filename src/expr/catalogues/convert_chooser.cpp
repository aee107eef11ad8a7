/*
 * Shows a modal window that turns a chosen category and conversion into the start of a Convert
 * call on the clipboard. Choosing a category refills the list and the record numbers behind it,
 * then refreshes the preview and the copy key. The code itself is read from the table by record
 * number whenever it is needed.
 */
#include "expr/catalogues/convert_chooser.h"

#include "lib/reference_tables.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::expr {
namespace {

const QStringList conversionCategories{"Temperature", "Distance",       "Length",  "Weight",
                                       "Energy",      "Speed/Velocity", "Volume",  "Time",
                                       "Area",        "Force",          "Pressure"};

} // namespace

ConvertChooser::ConvertChooser(Context& context) : Window(context, "Select Convert Function") {
    setName("CONVERTOPTIONS");
    setFrame(Frame::CloseOnly);
    setModal();
    categories_.setItems(conversionCategories);
    list_.setColumns({30, 5});
    list_.setHeightInLines(12);
    Column{
        Row{"Conversion Category", Grow{categories_}},
        Grow{list_},
        shown_,
        copy_,
    }
        .attachTo(*this);
    categories_.onChange([this] { chooseCategory(); });
    list_.onChange([this] { chooseEntry(); });
    copy_.onClick([this] {
        // Without rows code() gives 0, and the clipboard would get a call with that number.
        if (records_.empty())
            return;
        QGuiApplication::clipboard()->setText("Convert(" + QString::number(code()) + ",");
        close();
    });
    onOpen([this] {
        categories_.setIndex(1);
        chooseCategory();
    });
}

void ConvertChooser::chooseCategory() {
    const auto& fields = lib::conversionTable;
    Table& table = context().store[fields];
    const QString chosen = categories_.text().trimmed();
    records_.clear();
    QStringList rows;
    for (Record record : table) {
        // A stored category may go on after the chosen name, so only its start is compared.
        if (!record[fields.category].trimmed().startsWith(chosen))
            continue;
        // Record numbers and rows grow together: row n of the list belongs to records_[n - 1],
        // which code() relies on.
        records_.push_back(record.number());
        rows.append(record[fields.description].trimmed() + "\t" + QString::number(record[fields.code]));
    }
    list_.setItems(rows);
    list_.setIndex(rows.isEmpty() ? 0 : 1);
    chooseEntry();
}

int ConvertChooser::code() const {
    // List rows count from 1, so an index of 0 means that none is chosen and must not reach the
    // lookup.
    if (records_.empty() || list_.index() < 1)
        return 0;
    return context().store[lib::conversionTable][records_.at(list_.index() - 1)][lib::conversionTable.code];
}

void ConvertChooser::chooseEntry() {
    // Code 12 shows "f(x) = Convert(12,X)", while the copy key gives "Convert(12,".
    shown_.setCaption(records_.empty() ? QString() : "f(x) = Convert(" + QString::number(code()) + ",X)");
    copy_.setEnabled(!records_.empty());
}

} // namespace nb::expr
