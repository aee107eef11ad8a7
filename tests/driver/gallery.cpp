/*
 * Saves a picture of each module's window by playing driver lines in a fresh program on a
 * temporary folder. makeGallery collects the recipes and module names, and a Sitting acts as both
 * the terminal that feeds the driver and the one that takes the picture. A failed picture is
 * reported and makes the result false, but the others are still tried.
 */
#include "driver/gallery.h"

#include "app/products.h"
#include "driver/driver.h"
#include "driver/scenario.h"
#include "platform/desktop/files.h"
#include "platform/ui/window_registry.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

namespace nb::driver {
namespace {

/// Plays a recipe, and takes a picture when it has ended or the window is about to be answered.
class Sitting : public ScenarioTerminal {
public:
    Sitting(const app::Product& product, const ScenarioCase& recipe)
        : ScenarioTerminal(recipe), module_(recipe.name), driver_(product, folder_.path(), *this) {}

    QPixmap takePicture() {
        const Connection beforeAnswer = driver_.answering.connect([this] { snap(); });
        driver_.run();
        return picture_;
    }

private:
    std::optional<QString> nextLine() override {
        std::optional<QString> line = ScenarioTerminal::nextLine();
        // The driver closes the program once the lines run out, so this is the last moment at
        // which the window can be pictured.
        if (!line)
            snap();
        return line;
    }

    void snap() {
        // Each later picture replaces the earlier one, and a window that is already gone leaves
        // the last one in place.
        if (const Window* window = driver_.context().windows.find(module_))
            picture_ = window->widget()->grab();
    }

    QString module_;
    QTemporaryDir folder_;
    Driver driver_;
    QPixmap picture_;
};

bool savePicture(const app::Product& product, const ScenarioCase& recipe, const QString& folder) {
    Sitting sitting(product, recipe);
    // At a pixel ratio of 1.5, a recipe named Main gives "Main-150.png".
    const QString file =
        QString("%1/%2-%3.png").arg(folder, recipe.name).arg(qRound(100 * qGuiApp->devicePixelRatio()));
    if (sitting.takePicture().save(file))
        return true;
    std::cout << "No picture of " << recipe.name.toStdString() << '\n'
              << sitting.finish().join('\n').toStdString() << std::endl;
    return false;
}

} // namespace

QStringList modulesOf(const app::Product& product) {
    const QTemporaryDir folder;
    // The program is only built, not started. It is declared after the folder so that it is
    // destroyed before the folder is removed.
    app::Program program(product, Folders::under(folder.path(), product.name), Desktop::Mode::Quiet);
    return program.context().windows.modules();
}

QHash<QString, ScenarioCase> readRecipes(const QString& folder) {
    QHash<QString, ScenarioCase> recipes;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        for (const ScenarioCase& recipe : readScenarioFile(file.filePath()))
            recipes.insert(recipe.name.toLower(), recipe);
    }
    return recipes;
}

bool makeGallery(const QString& folder, const QString& recipeFolder) {
    createFolder(folder);
    const QHash<QString, ScenarioCase> recipes = readRecipes(recipeFolder);
    QStringList done;
    bool complete = true;
    for (const app::Product& product : {app::calculator(), app::companion()}) {
        for (const QString& module : modulesOf(product)) {
            // A module that both products register is pictured once, in the first of them.
            if (done.contains(module))
                continue;
            done += module;
            const ScenarioCase plainOpening{.name = module, .lines = {"@open " + module}};
            complete &= savePicture(product, recipes.value(module.toLower(), plainOpening), folder);
        }
    }
    return complete;
}

} // namespace nb::driver
