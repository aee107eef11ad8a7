#pragma once

#include "app/products.h"
#include "app/started.h"
#include "driver/input.h"
#include "platform/ui/prompts/stand_in.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <set>

class QWidget;

namespace nb::monkey {

/// The kinds of event that the random user tallies for each control.
enum class Event { Click, RightClick, Type, Focus, Wheel, Drag };
QString eventName(Event event);

/// What a run is asked to do.
struct Plan {
    app::Product product = app::calculator();
    unsigned seed = 1;
    long actions = 1000;
    /// Fills every small table with records before the first action.
    bool filled = false;
    QString folder;
    /// Prints every action as it is carried out.
    bool tells = false;
};

/// A seeded user who knows nothing of the program: it opens windows, clicks, types rubbish,
/// answers at random and closes things at awkward moments. The same seed gives the same run.
class RandomUser : public StandIn {
public:
    explicit RandomUser(Plan plan);
    ~RandomUser() override;

    /// Carries out the plan; false when a fault was met, which `faults` describes.
    bool run();

    QStringList faults;
    /// How many actions have been carried out, read by the watchdog.
    std::atomic<long> done{0};
    /// The most recent actions, for telling what led to a fault. Any thread may ask.
    QStringList recentActions() const;

private:
    void read(const QString& caption, const QString& message) override;
    std::optional<QString> reply() override;
    void chooseFrom(QMenu& menu) override;
    void actUntil(const std::function<bool()>& isDone) override;

    void start();
    void finishProgram();
    void actOnce();
    void note(const QString& action);
    void fault(const QString& what);
    void checkTables();
    void fillTables();

    // The kinds of action, picked by weight in actOnce.
    void openWindow();
    void click();
    void typeRubbish();
    void pressKeys();
    void turnWheel();
    void drag();
    void pickMenuBar();
    void closeWindow();
    void passTime();
    /// Leaves the program as a person does, now and then with windows open, and starts it again.
    void restart();
    void leave();
    bool exitByMenu();

    // Working inside one window, as a person does.
    void workInWindow();
    /// The window to work in next, and the module opened for it, if any.
    std::pair<QWidget*, QString> windowToWorkIn();
    void workIn(const QPointer<QWidget>& window);
    void walkFocus(QWidget& window);
    std::vector<QWidget*> controlsOf(QWidget& window) const;
    std::vector<Event> eventsFor(const QWidget& control) const;
    int& tally(const QWidget& control, Event event);
    /// How a person leaves a box after typing into it.
    enum class MoveOn { AsAPersonDoes, IntoNextBox };
    /// The kinds of step in a run in one window.
    enum class Step { Fill, PressKey, Tick, BoxToBox, LeastTried };
    void takeStep(const std::vector<QWidget*>& controls);
    Step nextStep();
    std::optional<std::pair<QWidget*, Event>> choose(Step step, const std::vector<QWidget*>& controls);
    QWidget* nextInput(const std::vector<QWidget*>& controls);
    /// The control and event, among those `allowed` (all when empty), sent least so far.
    std::optional<std::pair<QWidget*, Event>>
    leastTried(const std::vector<QWidget*>& controls,
               const std::function<bool(const QWidget&, Event)>& allowed);
    void actOn(QWidget& control, Event event, const std::vector<QWidget*>& controls, MoveOn moveOn);
    void leaveBox(QWidget& box, const std::vector<QWidget*>& controls, MoveOn moveOn);
    bool stillWorking(const QPointer<QWidget>& window) const;
    void settle();
    /// Fails on a window that stands partly off the screen or has a control outside itself.
    void checkPlacement();
    void misplace(const QString& window, const QString& what);
    /// A window's module name, or for one that the registry does not know its name or caption.
    QString nameOf(const QWidget& window) const;

    QWidget* someWindow() const;
    QWidget* someWidgetOf(QWidget* window) const;
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    Plan plan_;
    std::mt19937 random_;
    std::unique_ptr<app::StartedProgram> started_;
    app::Program* program_ = nullptr;
    /// Whether the program is starting, when any warning shown is a fault.
    bool starting_ = false;
    QStringList modules_;
    QStringList unopened_;
    driver::Mouse mouse_;
    std::deque<QString> recent_;
    mutable std::mutex recentLock_;
    QString lastNoted_;
    int repeats_ = 0;
    std::map<QString, std::uint64_t> checkedRevisions_;
    int modalDepth_ = 0;
    /// How often each event has been sent to each control, by window and control name.
    std::map<QString, int> tallies_;
    std::set<QString> walkedWindows_;
    /// How many actions have gone into each window, by module name.
    std::map<QString, long> workedIn_;
    QPointer<QWidget> lastControl_;
    /// The options set in the present run, which a person leaves as set.
    QSet<const QWidget*> setInRun_;
    /// Whether a run in one window is under way, so that a dialog it brings up is dealt with briefly.
    bool working_ = false;
    /// The kinds of step still to come in the present round of a run.
    std::deque<Step> plannedSteps_;
    /// The windows whose placement has been checked since they were last shown.
    QList<QPointer<QWidget>> placed_;
    /// What was wrong with the placement of each window, told at the end so that one run finds all.
    QMap<QString, QString> misplaced_;
};

} // namespace nb::monkey
