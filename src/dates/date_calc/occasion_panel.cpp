/*
 * Counts the days to a chosen occasion, shows the age reached and lists up to three upcoming
 * anniversaries. Everything that changes the table leads to update, which recomputes the
 * anniversaries, refills the Countdown, chooses the nearest one and redraws both groups before it
 * runs the owner's action. A mere change of choice only runs showChosen, which reads occasion and
 * year back from the Countdown. The script methods registered here are how the occasion editor
 * asks for an update.
 */
#include "dates/date_calc/occasion_panel.h"

#include "dates/calendar.h"
#include "dates/names.h"
#include "dates/occasions/occasions.h"
#include "lib/text/phrases.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::dates {
namespace {

const Countdown::Names names{
    .list = "Combo3", .year = {"Combo4", "Command9", "Command8"}, .date = "Label15", .days = "Label12"};

constexpr QColor todayColor{100, 255, 0};
constexpr int rowsPerLine = 2;

} // namespace

OccasionPanel::OccasionPanel(Window& window, const DateCalcVariant& variant, const QDate& today,
                             Action updated)
    : window_(window),
      today_(today),
      updated_(std::move(updated)),
      linesStayGreen_(variant.isPlain),
      occasions_(window.context().store[occasionTable]),
      countdown_(window, names, occasions_, occasionTable.name, [this] { showChosen(); }) {
    board_.setBackColor(colors::display);
    for (Label& line : lines_) {
        line.setColors(colors::display, colors::white);
        // An occasion's name is whatever the user typed: it may not widen or heighten the window.
        line.setElided(rowsPerLine);
    }
    connectKeys(variant);
    addScriptMembers();
}

void OccasionPanel::connectKeys(const DateCalcVariant& variant) {
    WindowRegistry& windows = window_.context().windows;
    add_.onClickWith([&windows](const Arguments& arguments) {
        // Only a first argument equal to true opens the modeless editor; anything else opens the
        // modal one.
        const bool modeless = conversion::valueAt(arguments, 0) == Value(true);
        windows.open(modeless ? modelessEditorModule : modalEditorModule);
    });
    if (variant.isPlain) {
        Key& key = window_.add<Key>("EntIdatesM", "ModalIdates");
        // The plain variant's extra key is hidden from the user and is there to be reached by
        // name.
        key.setVisible(false);
        key.onClick([&windows] { windows.open(modelessEditorModule); });
    }
    // The text is built by a function, so it names the occasion chosen at that moment and not the
    // one chosen when the window was built.
    delete_.setToolTip([this] { return "Delete " + lib::quoted(chosenName()) + " from Important Dates"; });
    delete_.onClick([this] { deleteChosen(); });
}

void OccasionPanel::addScriptMembers() {
    // The occasion editor calls the first two by these exact names, so a changed name here must
    // change there too.
    for (const char* name : {"UpdateOccasions", "UpdateNextIdate", "GetNextThreeEvents"})
        window_.addMethod(name, [this] { update(); });
    window_.addMethod("ndaystoimportantdates", [this] { showChosen(); });
    window_.addMethod("EnableIDates(enable)", [this](bool enable) { setEnabled(enable); });
    window_.addMethod("CheckEnableYr2Buttons", [this] { countdown_.years().showKeys(); });
}

LayoutItem OccasionPanel::layout() {
    Column{lines_[0], lines_[1], lines_[2]}.spacing(theme::keySpacing).attachTo(board_, theme::cardPadding);
    return Column{
        Group{"Days from today to Important Date",
              Column{countdown_.layout(), Row{add_, Stretch{}, delete_}}},
        Group{"Upcoming Important Dates", board_},
    };
}

void OccasionPanel::update() {
    const int thisYear = window_.context().desktop.clock.today().year();
    const std::vector<Anniversary> upcoming = updateAnniversaries(occasions_, today_, thisYear);
    countdown_.requery();
    // This has to precede choose, because setEnabled also puts next year into the year list and
    // would overwrite the year of the anniversary.
    setEnabled(!occasions_.isEmpty());
    if (upcoming.empty()) {
        // Without any anniversary the choice falls back to record 1 and next year.
        countdown_.choose(1, thisYear + 1);
    } else {
        countdown_.choose(upcoming.front().occasion.number(), upcoming.front().date.year());
        occasions_.goTo(upcoming.front().occasion.number());
    }
    showChosen();
    showUpcoming(upcoming);
    updated_();
}

void OccasionPanel::setEnabled(bool enabled) {
    delete_.setEnabled(enabled);
    countdown_.setEnabled(enabled);
    countdown_.years().setYear(window_.context().desktop.clock.today().year() + 1);
}

void OccasionPanel::showChosen() {
    const std::optional<Record> occasion = countdown_.chosen();
    const QDate first = occasion ? (*occasion)[occasionTable.date] : QDate();
    const QDate date = anniversary(first, countdown_.years().year());
    // The age is a plain difference of years: an occasion first dated in 1990 and shown for 2026
    // gives "Age 36".
    countdown_.show(QString(" %1 - Age %2").arg(weekdayMonthAndDay(date)).arg(date.year() - first.year()),
                    date, today_);
}

void OccasionPanel::showUpcoming(const std::vector<Anniversary>& upcoming) {
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        Label& line = lines_[index];
        const bool isUsed = index < upcoming.size();
        line.setCaption(isUsed ? upcomingLine(upcoming[index]) : QString());
        // An anniversary today turns its line green. Where lines stay green, no later update turns
        // it white again, whatever the line then shows.
        if (isUsed && upcoming[index].date == today_)
            line.setForeColor(todayColor);
        else if (!linesStayGreen_)
            line.setForeColor(colors::white);
    }
}

QString OccasionPanel::chosenName() const {
    const std::optional<Record> occasion = countdown_.chosen();
    return occasion ? (*occasion)[occasionTable.name].trimmed() : QString();
}

void OccasionPanel::deleteChosen() {
    const std::optional<Record> occasion = countdown_.chosen();
    if (!occasion)
        return;
    Context& context = window_.context();
    const QString question = "Confirm to Delete " + chosenName() + "?";
    // Any answer other than true, such as a closed message, leaves the occasion in place.
    if (context.windows.run("infomessage", {"Confirm Delete", question}) != Value(true))
        return;
    deleteOccasion(context, *occasion);
    // The deleted record may have been the chosen one or among the three listed, so everything is
    // worked out anew.
    update();
}

} // namespace nb::dates
