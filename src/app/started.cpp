#include "app/started.h"

#include "app/working_folder.h"
#include "platform/ui/theme/theme.h"

#include <QApplication>
#include <QIcon>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nb::app {
namespace {

/// What the first window can be shown without.
void settle(const QString& productName) {
    // Drawn at four sizes from its SVG, which would cost the first window a millisecond.
    QApplication::setWindowIcon(theme::icon(":/icons/" + productName + ".svg"));
#ifdef __GLIBC__
    // The start-up threads have ended, and what they and the building left free goes back.
    malloc_trim(0);
#endif
}

} // namespace

StartedProgram::StartedProgram(const Product& product, std::unique_ptr<WorkingFolder> workingFolder,
                               const Folders& folders, Desktop::Mode mode, StandIn* standIn)
    : program_(std::make_unique<Program>(product, std::move(workingFolder), folders, mode, standIn,
                                         Program::Installing::RestOnceShown)) {
    closesOnRequest_ = termination_.requested.connect([this] { program_->close(); });
    settles_ = program_->shown.connect([name = product.name] { settle(name); });
}

StartedProgram::~StartedProgram() = default;

void StartedProgram::start() {
    program_->start();
}

} // namespace nb::app
