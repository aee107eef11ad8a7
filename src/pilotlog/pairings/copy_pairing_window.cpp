/*
 * Shows the pasted pairing text in an edit box bound to the first record of the pasted-pairing
 * table and starts its import. Each change of the text decides whether it can be cleared or
 * processed, and each activation looks at the clipboard again, which another program may have
 * filled meanwhile. Processing hands over neither text nor year: the import reads the stored text
 * and asks the open window for the year.
 */
#include "pilotlog/pairings/copy_pairing_window.h"

#include "dialogs/dialogs.h"
#include "pilotlog/flightlog/log_tables.h"
#include "pilotlog/pairings/pairing_import.h"
#include "pilotlog/profile/display_preferences.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::pilotlog {
namespace {

constexpr int firstYear = 2021;
constexpr int lastListedYear = 2030;
constexpr int windowWidth = 700;

} // namespace

CopyPairingWindow::CopyPairingWindow(Context& context) : Window(context, "Copied Vadiv Pairings") {
    setName("Form1");
    followHintsPreference(*this);
    setFrame(Frame::CloseOnly);
    layOut();
    connectKeys();
    const int thisYear = context.desktop.clock.today().year();
    QStringList years;
    // The list grows past 2030 with the calendar, so that the current year selected below is in
    // it.
    for (int year = firstYear; year <= std::max(lastListedYear, thisYear); ++year)
        years << QString::number(year);
    year_.setItems(years);
    // Positions count from 1: 2024 gives 2024 - 2021 + 1 = 4, the fourth item.
    year_.setIndex(thisYear - firstYear + 1);
    how_.setChosen(1);
    showEnabling();
    checkClipboard();
}

void CopyPairingWindow::layOut() {
    Column{
        Grow{text_},
        Row{Column{paste_, clear_, Stretch{}}, Group{"Paste", how_}, Stretch{},
            Column{Row{yearLabel_, year_}, Stretch{}, process_}},
    }
        .attachTo(*this);
    Table& pasted = context().store[pastedPairingTable];
    // The box edits a field of a record, so an empty table first gets one.
    if (pasted.isEmpty())
        pasted.append();
    text_.bind(pasted, pastedPairingTable.text);
    text_.setFixedFont();
    text_.setWordWrap(false);
    text_.setHeightInLines(20);
    text_.setReadOnly();
    text_.setPlaceholder("Copy your pairings in the crew system, then paste them here.");
    yearLabel_.setToolTip("Right-click to switch editing of the text on or off");
    process_.setPrimary();
    setStatedWidth(windowWidth);
}

void CopyPairingWindow::connectKeys() {
    text_.onAnyChange([this] { showEnabling(); });
    paste_.onClick([this] { paste(); });
    clear_.onClick([this] { text_.setText({}); });
    process_.onClick([this] { process(); });
    yearLabel_.onRightClick([this] { text_.setReadOnly(!text_.isReadOnly()); });
    onActivate([this] { checkClipboard(); });
}

void CopyPairingWindow::paste() {
    const QString clipboard = QGuiApplication::clipboard()->text();
    const QString text = text_.text();
    switch (how_.chosen()) {
    // Two carriage returns leave an empty line between the texts, so a pasted header starts on its
    // own line.
    case 2: text_.setText(text + "\r\r" + clipboard); break;
    case 3: text_.setText(clipboard + "\r\r" + text); break;
    default: text_.setText(clipboard); break;
    }
    if (how_.chosen() == 2)
        text_.select(static_cast<int>(text_.text().size()));
}

void CopyPairingWindow::process() {
    const ImportReport report = importPastedPairings(context());
    if (report.pairingsAdded == 0) {
        dialogs::warn(context(), "Process Pairings", report.summary());
        return;
    }
    // The window may close only after the import, which takes the year from it. With nothing added
    // it stays open with its text.
    close();
    dialogs::showBrief(context(), report.summary(), "Pairings Added");
}

void CopyPairingWindow::showEnabling() {
    const bool hasText = !text_.text().isEmpty();
    clear_.setEnabled(hasText);
    process_.setEnabled(hasText);
}

void CopyPairingWindow::checkClipboard() {
    paste_.setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

} // namespace nb::pilotlog
