/*
 * Sets up Qt and then does one of three things: runs scenario cases, makes a gallery, or lets a
 * Driver carry out standard input. When several are asked for, scenarios win over the gallery and
 * the gallery over the folder. The outcome becomes the exit code, and an nb::Error that gets this
 * far is printed and counts as a failure.
 */
#include "app/products.h"
#include "driver/driver.h"
#include "driver/gallery.h"
#include "driver/scenario_runner.h"
#include "driver/screen.h"
#include "platform/core/error.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

namespace nb::driver {
namespace {

/// The offscreen platform remarks on every window that it cannot raise or size.
void printUnlessChatter(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    if (!isChatter(message))
        std::cerr << message.toStdString() << std::endl;
}

bool runAsAsked() {
    const QCommandLineOption folder("folder", "Carry out standard input with every folder under <dir>.",
                                    "dir");
    const QCommandLineOption isCompanion("companion", "Start the companion program.");
    const QCommandLineOption scenarios("scenarios", "Run the scenario files and folders given as paths.");
    const QCommandLineOption caseNumber("case", "Run only the <n>th case of a file.", "n");
    const QCommandLineOption gallery("gallery", "Picture every window into <dir>; the path holds recipes.",
                                     "dir");
    QCommandLineParser options;
    options.addOptions({folder, isCompanion, scenarios, caseNumber, gallery});
    options.addPositionalArgument("paths", "Files and folders.", "[paths...]");
    options.addHelpOption();
    // Help and unknown options end the program inside this call.
    options.process(*qApp);

    // A missing or unreadable case number converts to 0, which runs every case.
    if (options.isSet(scenarios))
        return runScenarios(options.positionalArguments(), options.value(caseNumber).toInt());
    if (options.isSet(gallery))
        return makeGallery(options.value(gallery), options.positionalArguments().value(0));
    // This exits, so the code below can rely on a folder option.
    if (!options.isSet(folder))
        options.showHelp(EXIT_FAILURE);
    StandardTerminal terminal;
    Driver(options.isSet(isCompanion) ? app::companion() : app::calculator(), options.value(folder), terminal)
        .run();
    return true;
}

} // namespace
} // namespace nb::driver

int main(int argc, char** argv) {
    // Declared before the application so that it is destroyed after it; its destructor deletes the
    // file.
    QTemporaryFile screenDescription;
    // Must come before QApplication, which reads the platform from the environment as it is
    // constructed.
    nb::driver::chooseScreen(screenDescription);
    qInstallMessageHandler(nb::driver::printUnlessChatter);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        return nb::driver::runAsAsked() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const nb::Error& error) {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
