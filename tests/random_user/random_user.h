#pragma once

#include "app/products.h"
#include "driver/input.h"
#include "platform/ui/prompts/stand_in.h"

#include <QStringList>

#include <atomic>
#include <deque>
#include <mutex>
#include <random>

class QWidget;

namespace nb::monkey {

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
    void restart();

    QWidget* someWindow() const;
    QWidget* someWidgetOf(QWidget* window) const;
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    Plan plan_;
    std::mt19937 random_;
    std::unique_ptr<app::Program> program_;
    QStringList modules_;
    QStringList unopened_;
    driver::Mouse mouse_;
    std::deque<QString> recent_;
    mutable std::mutex recentLock_;
    std::map<QString, std::uint64_t> checkedRevisions_;
    int modalDepth_ = 0;
};

} // namespace nb::monkey
