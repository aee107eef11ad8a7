#pragma once

#include <QString>

#include <functional>
#include <optional>

class QMenu;

namespace nb {

/// Takes the user's place in a program that runs unattended, as under the test driver.
class StandIn {
public:
    virtual ~StandIn() = default;

    /// A warning, message, notice or question has been shown.
    virtual void read(const QString& caption, const QString& message) = 0;
    /// The reply to a question, an input dialog or a picker; none refuses or cancels it.
    virtual std::optional<QString> reply() = 0;
    /// Whether warnings, messages and notices stay open, to be worked and timed like any window.
    virtual bool leavesMessagesOpen() const { return false; }
    /// Picks a bar of a context menu, or none.
    virtual void chooseFrom(QMenu& menu) = 0;
    /// Whether the reply to a question is "yes".
    bool agrees() { return reply().value_or(QString()).trimmed().compare("yes", Qt::CaseInsensitive) == 0; }
    /// Works inside a modal window until `done` holds.
    virtual void actUntil(const std::function<bool()>& done) = 0;
};

} // namespace nb
