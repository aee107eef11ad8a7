#pragma once

#include "app/products.h"
#include "platform/core/value.h"
#include "platform/ui/prompts/stand_in.h"

#include <QStringList>
#include <QTemporaryDir>

namespace nb::test {

/// A whole running program on a temporary folder, with its clock stopped, for tests and benchmarks.
/// Dialogs are noted and answered as under the driver.
class TestProgram : public StandIn {
public:
    explicit TestProgram(app::Product product = app::calculator());
    ~TestProgram() override;

    app::Program& program() { return *program_; }
    Context& context() { return program_->context(); }
    QString folder() const { return folder_.path(); }

    /// Each is one action, which is stored when it ends. Errors are thrown.
    Value run(const QString& script);
    Value evaluate(const QString& expression);

    /// Closes the program normally and starts it again on the same folder.
    void restart();

    /// Every warning, message, notice and question so far, as "caption|message".
    QStringList dialogs;
    /// The replies to the next questions, input dialogs and pickers.
    QStringList answers;
    /// Works inside a modal window that is none of these. If it stays open, it is closed.
    std::function<void()> insideModalWindow;

private:
    void read(const QString& caption, const QString& message) override;
    std::optional<QString> reply() override;
    void chooseFrom(QMenu& /*menu*/) override {}
    void actUntil(const std::function<bool()>& done) override;
    Value asOneAction(const std::function<Value()>& work);

    app::Product product_;
    QTemporaryDir folder_;
    std::unique_ptr<app::Program> program_;
};

} // namespace nb::test
