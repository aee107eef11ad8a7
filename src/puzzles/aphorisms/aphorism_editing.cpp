// Changing a saying or adding one in the aphorism window.

#include "platform/desktop/desktop.h"
#include "platform/tables/table.h"
#include "puzzles/aphorisms/aphorism_window.h"

namespace nb::puzzles {
namespace {

bool sameText(QString typed, QString stored) {
    const auto plain = [](QString& text) { text.replace("\r\n", "\n").replace('\r', '\n'); };
    plain(typed);
    plain(stored);
    return typed == stored;
}

} // namespace

void AphorismWindow::textEdited() {
    if (!sameText(text_.text(), storedSaying())) {
        newOrSave_.setCaption("Save");
        newOrSave_.setVisible(true);
        cancel_.setVisible(true);
        setCommandsEnabled(false);
        pause();
    } else {
        showRememberedLook();
        setCommandsEnabled(true);
        if (cycling_)
            resume();
    }
    if (newOrSave_.caption() == "Save")
        newOrSave_.setEnabled(!text_.text().isEmpty());
}

void AphorismWindow::setCommandsEnabled(bool enabled) {
    for (Key* key : {&cycle_, &next_, &previous_})
        key->setEnabled(enabled);
}

void AphorismWindow::showRememberedLook() {
    newOrSave_.setCaption(lookIsSave_ ? "Save" : "New");
    newOrSave_.setEnabled(true);
    cancel_.setVisible(lookIsSave_);
}

void AphorismWindow::saveOrNew() {
    if (newOrSave_.caption() == "Save")
        save();
    else
        startNew();
}

void AphorismWindow::save() {
    Table& table = sayings();
    if (entering_) {
        constexpr int highestKey = 999;
        Random fromClock(static_cast<std::uint64_t>(context().desktop.clock.now().toMSecsSinceEpoch()));
        current_ = table
                       .append({{sayingTable.saying, text_.text()},
                                {sayingTable.key, static_cast<double>(fromClock.between(0, highestKey))}})
                       .number();
        order_.update();
    } else if (current_ > 0) {
        table.at(current_).set(sayingTable.saying, text_.text());
    }
    entering_ = false;
    lookIsSave_ = false;
    newOrSave_.setCaption("New");
    newOrSave_.setVisible(false);
    cancel_.setVisible(false);
    setCommandsEnabled(true);
    if (cycling_)
        resume();
}

void AphorismWindow::startNew() {
    setCycling(false);
    text_.setText({});
    text_.setFocus();
    newOrSave_.setCaption("Save");
    newOrSave_.setEnabled(false);
    cancel_.setVisible(true);
    setCommandsEnabled(false);
    lookIsSave_ = true;
    entering_ = true;
}

void AphorismWindow::cancel() {
    cancel_.setVisible(false);
    newOrSave_.setCaption("New");
    newOrSave_.setEnabled(true);
    setCommandsEnabled(true);
    entering_ = false;
    showSaying();
    if (cycling_)
        resume();
}

} // namespace nb::puzzles
