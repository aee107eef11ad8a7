#include "calc/install.h"

#include "calc/dialog_host.h"
#include "calc/names.h"
#include "calc/scripting/engine_members.h"
#include "calc/scripting/engine_routines.h"
#include "calc/storage/calculator_storage.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::calc {

Models::Models(Context& context)
    : host_(std::make_unique<DialogHost>(context)),
      calculator_(*host_),
      storage_(std::make_unique<CalculatorStorage>(context.store, calculator_)) {
    mainWindowWatch_ = context.windows.closed.connect([this](Window& window) {
        if (window.module() == mainWindowModule)
            storage_->saveAtClose();
    });
}

Models::~Models() = default;

std::unique_ptr<Models> install(Context& context) {
    auto models = std::make_unique<Models>(context);
    Calculator& calculator = models->calculator();

    addEngineProperties(models->members(), calculator);
    addEngineMethods(models->members(), calculator);
    models->members().addMethod("DoUdf()", [&] { applyCurrentUserFunction(context, calculator); });
    addEngineRoutines(context, calculator);
    return models;
}

} // namespace nb::calc
