/*
 * Builds the calculator's long-lived models and connects them to the program. `install` creates
 * the models first, then registers script members, routines and windows that refer back to them.
 * Closing the main window triggers a save through the storage, which works on the same calculator.
 */
#include "calc/install.h"

#include "calc/dialog_host.h"
#include "calc/names.h"
#include "calc/scripting/engine_members.h"
#include "calc/scripting/engine_routines.h"
#include "calc/scripting/key_commands.h"
#include "calc/scripting/script_runner.h"
#include "calc/storage/calculator_storage.h"
#include "calc/window/companions.h"
#include "calc/window/levels/levels_window.h"
#include "calc/window/main_window.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::calc {

// The initialisers follow the declaration order in the class: the calculator needs the host to
// exist, and the storage needs the calculator.
Models::Models(Context& context)
    : host_(std::make_unique<DialogHost>(context)),
      calculator_(*host_),
      storage_(std::make_unique<CalculatorStorage>(context.store, calculator_)) {
    mainWindowWatch_ = context.windows.closed.connect([this](Window& window) {
        if (window.module() == mainWindowModule)
            storage_->saveAtClose();
    });
}

// Defined here because the header only forward-declares `CalculatorStorage`, which must be
// complete when its `unique_ptr` deletes it.
Models::~Models() = default;

std::unique_ptr<Models> install(Context& context) {
    auto models = std::make_unique<Models>(context);
    Calculator& calculator = models->calculator();

    addEngineProperties(models->members(), calculator);
    addEngineMethods(models->members(), calculator);
    models->members().addMethod("DoUdf()", [&] { applyCurrentUserFunction(context, calculator); });
    addEngineRoutines(context, calculator);
    addKeyCommands(context);
    addScriptRunners(context);

    context.store.declare(functionsWindowWasOpen);
    context.windows.add<MainWindow>({mainWindowModule, mainWindowName}, std::ref(*models));
    context.windows.add<LevelsWindow>({levelsWindowModule, levelsWindowName}, std::ref(calculator));
    return models;
}

} // namespace nb::calc
