#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/output/printing/printing.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/prompts/stand_in.h"
#include "platform/ui/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace nb::output {
namespace {

/// Nobody at the desk: printing writes its file without a dialog.
class Nobody : public StandIn {
    void read(const QString& /*caption*/, const QString& /*message*/) override {}
    std::optional<QString> reply() override { return {}; }
    void chooseFrom(QMenu& /*menu*/) override {}
    void actUntil(const std::function<bool()>& /*done*/) override {}
};

class Printing : public testing::Test {
protected:
    /// A report of `count` pages, each of which takes a millisecond to draw, as a full page of rows does.
    static PrintJob slowJob(int count) {
        return {.name = "Steps", .layOut = [count](QSizeF paper) {
                    return Pages{paper, count, [](QPainter& painter, int page) {
                                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                     painter.drawText(QPointF(100, 100), QString::number(page));
                                 }};
                }};
    }
    QString printedFile() const { return desktop.folders.reports() + "/Steps.pdf"; }

    QTemporaryDir folder;
    Store store{folder.path()};
    Desktop desktop{Folders::under(folder.path(), "kit"), Desktop::Mode::Quiet};
    Interpreter interpreter{store, desktop.clock, desktop.random};
    Nobody nobody;
    Prompts prompts{desktop, &nobody};
    Context context{store, desktop, interpreter, interpreter.routines(), windows, prompts};
    WindowRegistry windows{context};
};

// A table of a million rows prints for minutes: the user must be able to stop it.
TEST_F(Printing, EscapeStopsALongPrintAndLeavesNoHalfFile) {
    QWidget desk;
    QCoreApplication::postEvent(&desk, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_THROW(print(context, slowJob(20'000)), Error);
    EXPECT_FALSE(QFile::exists(printedFile()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    print(context, slowJob(3));
    EXPECT_TRUE(QFile::exists(printedFile()));
}

} // namespace
} // namespace nb::output
