// Whatever text a pilot pastes as pairings, the import adds whole pairings or none, and never
// stops the program.

#include "pilotlog/pairings/pairing_import.h"
#include "platform/core/error.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QApplication>

#include <cstdint>

using namespace nb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static int arguments = 1;
    static char name[] = "pairing_text_fuzzer";
    static char* names[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(arguments, names);
    static test::TestProgram companion{app::companion()};
    Q_UNUSED(offscreen);

    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    for (const char* position : {"CA", "FO"}) {
        companion.context().windows.guard().run([&] {
            try {
                pilotlog::importPairings(companion.context().store,
                                         {.text = text, .year = 2024, .position = position});
            } catch (const Error&) {
                // A text that cannot be read is told to the user; the log stays as it was.
            }
        });
    }
    return 0;
}
