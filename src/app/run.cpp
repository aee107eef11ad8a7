#include "app/run.h"

#include "platform/core/error.h"
#include "platform/core/version.h"
#include "platform/desktop/termination.h"
#include "platform/ui/theme/font_warm_up.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <optional>

namespace nb::app {
namespace {

void runUntilEnded(const Product& product, std::optional<theme::FontWarmUp>& fonts) {
    TerminationWatch termination;
    Program program(product, Folders::ofUser(product.name), Desktop::Mode::Real);
    fonts.reset();
    const Connection closesOnRequest = termination.requested.connect([&program] { program.close(); });
    const Connection leavesLoop = program.ended.connect([] { QCoreApplication::exit(); });

    program.start();
    if (!program.hasEnded())
        QApplication::exec();
    program.finish();
}

} // namespace

int run(int argc, char** argv, const Product& product) {
    std::optional<theme::FontWarmUp> fonts(std::in_place);
    const QApplication application(argc, argv);
    fonts->displayOpened();
    QApplication::setApplicationName(product.name);
    QApplication::setApplicationVersion(version());
    QApplication::setWindowIcon(QIcon(":/icons/" + product.name + ".svg"));
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        runUntilEnded(product, fonts);
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        QMessageBox::critical(nullptr, "The program cannot start", error.message() + "\n" + error.detail());
        return EXIT_FAILURE;
    }
}

} // namespace nb::app
