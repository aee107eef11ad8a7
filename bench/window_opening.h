#pragma once

#include "platform/ui/window_registry.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

namespace nb::bench {

/// What the start-up benchmark's bare program does once it runs: a window of 100 keys, built and shown.
inline std::unique_ptr<QWidget> showBareWindow() {
    constexpr int side = 10;
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    for (int key = 0; key < side * side; ++key)
        grid->addWidget(new QPushButton(QString::number(key)), key / side, key % side);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

/// The first opening of a window in a fresh program, against showing the bare window, in turns: a
/// window opens fastest the second time, when its fonts, pictures and tables are at hand, and the first
/// time is what a user meets. `prepare` readies each program before its window is opened.
inline void reportFirstOpen(const std::string& what, double bar, const QString& module,
                            const std::function<void(test::TestProgram&)>& prepare = {}) {
    std::unique_ptr<test::TestProgram> app;
    std::unique_ptr<QWidget> bare;
    const Timed opening{[&] {
                            app->context().windows.open(module);
                            QCoreApplication::processEvents();
                        },
                        [&] {
                            app.reset();
                            app = std::make_unique<test::TestProgram>();
                            if (prepare)
                                prepare(*app);
                            QCoreApplication::processEvents();
                        }};
    const Timed bareWindow{[&] { bare = showBareWindow(); }, [&] { bare.reset(); }};
    reportRatio(what, bar, opening, bareWindow, 11);
}

} // namespace nb::bench
