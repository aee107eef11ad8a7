/*
 * Builds the modal About window: arrange() lays out and sizes the controls, then the constructor
 * connects the mouse handlers, the site link and the OK key. Colours change as the pointer moves:
 * each name takes its own colour when touched, and the background turns the main name red.
 * Centring comes last, once the window has its width, and is left out when no main window is
 * found.
 */
#include "app/about/about_window.h"

#include "app/web/web_pages.h"
#include "platform/ui/context.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::app {
namespace {

constexpr QColor nameTouched{0, 180, 50};
constexpr QColor shadowTouched{0, 255, 255};
constexpr QColor backgroundTouched{255, 0, 0};
constexpr double namePoints = 24;
constexpr int windowWidth = 320;

} // namespace

AboutWindow::AboutWindow(Context& context) : Window(context, "About Numbrava") {
    setName("Form1");
    setModal();
    setFrame(Frame::CloseOnly);
    arrange();
    connectName(name_, nameTouched);
    connectName(shadowName_, shadowTouched);
    background_.onMouseMove([this](const MousePress&) { name_.setForeColor(backgroundTouched); });
    connectSite();
    ok_.onClick([this] { close(); });
    setDefaultKey(ok_);
    if (Window* main = context.windows.find("oCalc"))
        centerOn(*main);
}

void AboutWindow::arrange() {
    name_.setHeading();
    name_.setFontSize(namePoints);
    shadowName_.setQuiet();
    rights_.setCaption("\u00A9 2026 The Numbrava developers\nFree software under the MIT licence");
    rights_.setWordWrap();
    rights_.setQuiet();
    for (Label* label : {&name_, &shadowName_, &version_, &rights_, &site_})
        label->setAlignment(Qt::AlignHCenter);
    Column{name_, shadowName_, Rule{}, version_, rights_, site_}.attachTo(background_);
    Column{Grow{background_}, Row{Stretch{}, ok_, Stretch{}}}.attachTo(*this);
    resize(windowWidth, 0);
}

// The handler keeps a reference to the label, so `name` must live as long as its handlers do; both
// callers pass members of this window.
void AboutWindow::connectName(Label& name, const QColor& touched) {
    name.setCursor(Qt::PointingHandCursor);
    name.onMouseMove([&name, touched](const MousePress&) { name.setForeColor(touched); });
    name.onClick([this] { openPicture(); });
}

// This modal window closes before the picture opens. context() is still used after close(), so
// closing must not destroy the window at once. Where "fun1" is not known, the click only closes.
void AboutWindow::openPicture() {
    close();
    if (context().windows.knows("fun1"))
        context().windows.open("fun1");
}

// With no address set, the label says so, is disabled and gets no handlers. The caption and
// tooltip keep the address read here, while a click passes on the page itself.
void AboutWindow::connectSite() {
    const QString address = web::pageAddress(context(), web::Page::ProductSite);
    site_.setCaption(address.isEmpty() ? QString("No web site is set") : address);
    site_.setEnabled(!address.isEmpty());
    if (address.isEmpty())
        return;
    site_.setCursor(Qt::PointingHandCursor);
    site_.setForeColor(colors::accent);
    site_.setToolTip(QString(R"(Click to open webpage "%1")").arg(address));
    site_.onHover([this](bool over) { site_.setBold(over); });
    site_.onClick([this] { web::openPage(context(), web::Page::ProductSite); });
}

} // namespace nb::app
