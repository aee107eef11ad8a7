#pragma once

#include "app/program.h"
#include "driver/input.h"
#include "driver/terminal.h"
#include "platform/ui/prompts/stand_in.h"

#include <QStringList>

namespace nb {
class Control;
}

namespace nb::driver {

/// Runs a whole program on a folder and works it line by line, standing in for its user.
class Driver : private StandIn {
public:
    Driver(app::Product product, QString folder, Terminal& terminal);
    ~Driver() override;

    /// Starts the program, carries out every line, and closes it.
    void run();

    Context& context() { return program_->context(); }

    /// Sent while a dialog is still showing that the driver is about to answer.
    Signal<> answering;

private:
    void read(const QString& caption, const QString& message) override;
    std::optional<QString> reply() override;
    bool leavesMessagesOpen() const override { return leavesMessagesOpen_; }
    void chooseFrom(QMenu& menu) override;
    void actUntil(const std::function<bool()>& done) override;

    void startProgram();
    bool takesLines() const { return !inputEnded_ && !restartWanted_; }
    void carryOutNextLine();
    void carryOut(const QString& line);
    void claimAnswers();
    void dropUntakenAnswers();
    void printingErrors(const std::function<void()>& work);
    void asOneAction(const std::function<void()>& work);
    void print(const QString& text);
    Control& control(const QString& expression);

    // One for each "@" line, which is handed what follows its first word.
    void script(const QString&);
    void open(const QString& moduleAndArguments);
    void type(const QString& controlAndText);
    void click(const QString& controlAndOptions);
    void wheel(const QString& controlAndDirection);
    void drag(const QString& sourceAndTarget);
    void key(const QString& windowAndKey);
    void tip(const QString& controlName);
    void cell(const QString& gridRowAndColumn);
    void menu(const QString& path);
    void choose(const QString& path);
    void answer(const QString& text);
    void messages(const QString& openOrClose);
    void dialog(const QString&);
    void field(const QString& tableRecordAndField);
    void count(const QString& table);
    void clipboard(const QString& text);
    void opened(const QString&);
    void now(const QString& time);
    void wait(const QString& milliseconds);
    void restart(const QString&);
    void modules(const QString&);
    void shot(const QString& file);

    app::Product product_;
    QString folder_;
    Terminal& terminal_;
    Mouse mouse_;
    /// A queued reply, and the depth of the line that claimed it: 0 until a line after it begins.
    struct Answer {
        QString text;
        int line = 0;
    };
    std::vector<Answer> answers_;
    /// How many lines are being carried out, one inside the other under modal windows.
    int lineDepth_ = 0;
    bool leavesMessagesOpen_ = false;
    /// What each modal window that the driver works inside waits for, innermost last.
    std::vector<std::function<bool()>> modalWaits_;
    QStringList menuChoices_;
    QString lastDialog_;
    bool inputEnded_ = false;
    bool restartWanted_ = false;
    std::unique_ptr<app::Program> program_;
};

} // namespace nb::driver
