/*
 * Fills a list from the math function table by category and shows, edits and copies the chosen
 * entry. The constructor refreshes the table, lays out the controls and wires them; the list
 * itself is first filled on opening. chooseCategory rebuilds records_ and the list in step, so
 * list index n, counted from 1, stands for records_[n - 1], and then hands on to chooseEntry for
 * the caption and the notes.
 */
#include "expr/catalogues/math_catalogue.h"

#include "expr/catalogues/catalogue_keys.h"
#include "expr/catalogues/catalogue_tables.h"
#include "lib/text/phrases.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::expr {
namespace {

// Wider than the smallest useful size, so that the descriptions are readable.
constexpr int narrowWidth = 560;
constexpr int notesWidth = 254;
constexpr auto convertChooser = "oConvForm";
constexpr auto userFunctionList = "oUDFsel";

const QColor chooserOpen{0, 255, 0};
const QColor chooserClosed{255, 255, 255};

} // namespace

MathCatalogue::MathCatalogue(Context& context) : Window(context, "Select Math Function") {
    setName("mathfunctions");
    setFrame(Frame::NoMaximize);
    refreshMathCatalogue(context.store, context.routines);
    layOut();
    connectKeys();
    onOpen([this] {
        markOpeners(true);
        chooseCategory();
    });
    onClose([this] {
        markOpeners(false);
        this->context().windows.close(convertChooser);
        this->context().windows.close(userFunctionList);
    });
}

void MathCatalogue::layOut() {
    list_.setColumns({18, 30});
    list_.setHeightInLines(14);
    notes_.setWordWrap(true);
    notes_.setMinimumSize(notesWidth, 0);
    notes_.setVisible(false);
    shown_.setMinimumSize(0, 0);
    Column{
        Row{categoryLabel_, Grow{categories_}}, Grow{Row{Grow{list_}, notes_}}, shown_, Row{copy_, toggle_},
        Row{convert_, userFunctions_},
    }
        .attachTo(*this);
    resize(narrowWidth, 0);
}

void MathCatalogue::connectKeys() {
    Store& store = context().store;
    const auto names = store[mathCategoryTable].column(mathCategoryTable.name);
    categories_.setItems(QStringList(names.begin(), names.end()));
    // Indexes count from 1, and 0 stands for no choice.
    categories_.setIndex(names.empty() ? 0 : 1);
    categories_.onChange([this] { chooseCategory(); });
    list_.onChange([this] { chooseEntry(); });
    // An edit goes to the record at once, with no separate saving step. The guard is needed
    // because entry() has no record to give while nothing is chosen.
    notes_.onChange([this] {
        if (!records_.empty() && list_.index() > 0)
            entry().set(mathFunctionTable.details, notes_.text());
    });
    copy_.onClick([this] { copy(false); });
    copy_.onRightClick([this] { copy(true); });
    copy_.setToolTip([this] {
        const QString shown = lib::quoted(function()) + " ";
        return lib::eitherTip("Click to copy function " + shown + "to Windows Clipboard",
                              "Right-click to copy " + shown + "and close Math Function select Window");
    });
    flash_.onTick([this] {
        shown_.setColors(QColor(240, 240, 240), Qt::black);
        flash_.stop();
    });
    toggle_.onClick([this] { showNotes(!notesShown_); });
    convert_.onClick([this] { openChooser(convert_, "convertoptions", convertChooser, {}); });
    userFunctions_.onClick(
        [this] { openChooser(userFunctions_, "dispudfs", userFunctionList, {Value(true)}); });
    for (Key* key : {&convert_, &userFunctions_})
        key->paintExactColors();
}

void MathCatalogue::openChooser(Key& key, const QString& module, const QString& published,
                                std::vector<Value> arguments) {
    if (Window* open = context().windows.find(published))
        return open->bringToFront();
    // Green while the chooser is open; it is modal, so it has closed when this returns.
    key.setBackColor(chooserOpen);
    context().windows.open(module, std::move(arguments));
    // The catalogue may have been closed while the chooser was running, so the key is repainted
    // only if the window is still open.
    if (isOpen())
        key.setBackColor(chooserClosed);
}

void MathCatalogue::markOpeners(bool open) {
    markCatalogueKeys(context(), open);
}

void MathCatalogue::chooseCategory() {
    Table& table = context().store[mathFunctionTable];
    const QString chosen = categories_.text().trimmed();
    records_.clear();
    QStringList rows;
    for (Record record : table) {
        // Compared as texts, never as a pattern: "%" finds only itself.
        const QString category = record[mathFunctionTable.category].trimmed();
        // The match is by prefix, so a choice of "Trig" would also list a category "Trigonometry".
        // Every text starts with the empty text, so without the first test an empty choice would
        // list the whole table.
        if (chosen.isEmpty() || !category.startsWith(chosen))
            continue;
        records_.push_back(record.number());
        // The tab parts the two columns set up in layOut.
        rows.append(record[mathFunctionTable.function].trimmed() + "\t" +
                    record[mathFunctionTable.description]);
    }
    list_.setItems(rows);
    list_.setIndex(rows.isEmpty() ? 0 : 1);
    chooseEntry();
}

// Needs a chosen row: with index 0 or no records, at() throws std::out_of_range. Callers test for
// both first.
Record MathCatalogue::entry() const {
    return context().store[mathFunctionTable][records_.at(list_.index() - 1)];
}

QString MathCatalogue::function() const {
    if (records_.empty() || list_.index() < 1)
        return {};
    return entry()[mathFunctionTable.function].trimmed();
}

void MathCatalogue::chooseEntry() {
    // Operators are told by position, the first two categories, so reordering the category table
    // changes which captions read "op = ".
    const bool operators = categories_.index() == 1 || categories_.index() == 2;
    shown_.setCaption((operators ? "op = " : "f(x) = ") + function());
    const QString notes =
        records_.empty() || list_.index() < 1 ? QString() : entry()[mathFunctionTable.details];
    notes_.setText(notes);
    // Each new choice resets the panel: it shows for an entry with notes and hides for one
    // without, whatever the toggle key did before.
    showNotes(!notes.isEmpty());
}

void MathCatalogue::showNotes(bool show) {
    // A second showing in a row would widen the window again and overwrite widenedBy_, so that
    // hiding could no longer restore the width.
    if (show == notesShown_)
        return;
    notesShown_ = show;
    const int before = bounds().width();
    notes_.setVisible(show);
    // The panel may ask for more than its own width; hiding it gives back what showing it took.
    if (show) {
        // From a width of 560 this asks for 814 and records 254. From 500 it also asks for 814,
        // the larger of 814 and 754, and records 314 if the window takes that width, so hiding
        // returns to 500.
        resize(std::max(narrowWidth + notesWidth, before + notesWidth), 0);
        widenedBy_ = bounds().width() - before;
    } else {
        resize(std::max(before - widenedBy_, 0), 0);
        widenedBy_ = 0;
    }
}

void MathCatalogue::copy(bool andClose) {
    QGuiApplication::clipboard()->setText(function());
    if (andClose)
        return close();
    // The label stays blue until the tick of flash_ restores its colours; when the window closes
    // instead, the flash is skipped.
    shown_.setColors(QColor(0, 0, 220), Qt::white);
    flash_.start();
}

} // namespace nb::expr
