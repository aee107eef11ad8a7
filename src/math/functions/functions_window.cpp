#include "math/functions/functions_window.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "calc/window/companions.h"
#include "math/functions/key_tips.h"
#include "math/functions/page_keys.h"
#include "math/functions/pages.h"
#include "math/functions/settings.h"
#include "math/functions/top_keys.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace nb::math {
namespace {

constexpr int baseHeight = 326;
constexpr int basePageHeight = 104;
constexpr int tallPages = 76;
constexpr int memoryPage = 19;
constexpr int financePage = 18;
constexpr int pageCount = 6;
constexpr int udfPageNumber = 5;

struct PageInfo {
    const char* caption;
    const char* toolTip;
    int extraHeight;
};

constexpr PageInfo pageInfo[pageCount] = {
    {"Fin", "Financial Functions", financePage},  {"Stat", "Statistical Functions", 0},
    {"C1", "Conversion Tab 1", tallPages},        {"C2", "Conversions Tab 2", tallPages},
    {"udf", "User Defined Functions", tallPages}, {"Mem", "Memory Functions", memoryPage},
};

QTabWidget& tabsOf(PageFrame& frame) {
    return *static_cast<QTabWidget*>(frame.widget());
}

} // namespace

FunctionsWindow::FunctionsWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Functions") {
    setName("MathFn");
    setFrame(Frame::CloseOnly);
    addValue("nsavedformheight", baseHeight);
    addValue("nsavedpfheight", basePageHeight);
    addValue("nchangeheight", tallPages);
    addValue("nmemtabheight", memoryPage);
    addTopKeys();
    addPages();
    Column{topKeyGrid(topKeys_), Rule{}, Grow{*pages_}}.attachTo(*this);
    addMethods();
    forwardKeys();
    followPointer();
    followCalculator([this] { enableValueKeys(); });
    followMemory([this] {
        enableMemoryKeys(*this);
        followStoreKey(*this);
    });
    onOpen([this, arguments] { restore(arguments); });
    onClose([this] { remember(); });
}

void FunctionsWindow::addPages() {
    pages_ = &add<PageFrame>("Pageframe1");
    QTabWidget& tabs = tabsOf(*pages_);
    tabs.setTabPosition(QTabWidget::South);
    for (int number = 1; number <= pageCount; ++number) {
        const PageInfo& info = pageInfo[number - 1];
        Page& page = pages_->addPage(info.caption);
        tabs.tabBar()->setTabToolTip(number - 1, info.toolTip);
        page.onClick([this] { showPage(pages_->activePage()); });
    }
    fillFinancePage(*this, pages_->page(1));
    fillStatisticsPage(*this, pages_->page(2));
    fillConversionPage(*this, pages_->page(3), 1);
    fillConversionPage(*this, pages_->page(4), 2);
    fillUdfPage(*this, pages_->page(5));
    fillMemoryPage(*this, pages_->page(6));
    // Each page has a height of its own.
    pages_->fitActivePage();
}

void FunctionsWindow::showPage(int page) {
    pages_->setActivePage(std::clamp(page, 1, pageCount));
    colourTabs();
    const int extra = pageInfo[pages_->activePage() - 1].extraHeight;
    // A script may have stored any number there.
    const int height =
        static_cast<int>(std::clamp(member("nsavedformheight").number(), 0.0, 10'000.0)) + extra;
    resize(width(), height);
}

void FunctionsWindow::colourTabs() {
    // The tab in front shows yellow on black, the others black on light grey.
    const bool boldTab = pages_->activePage() != udfPageNumber;
    tabsOf(*pages_).tabBar()->setStyleSheet(
        QString("QTabBar::tab { color: black; background: rgb(240, 240, 240); padding: 3px 8px; }"
                "QTabBar::tab:selected { background: black; color: rgb(255, 255, 0); font-weight: %1; }")
            .arg(boldTab ? "bold" : "normal"));
}

int FunctionsWindow::scope() const {
    return scopeOptions(const_cast<FunctionsWindow&>(*this)).chosen();
}

void FunctionsWindow::setScope(int scope) {
    scopeOptions(*this).setChosen(scope >= 1 && scope <= 4 ? scope : 1);
}

void FunctionsWindow::enableKeys() {
    enableMemoryKeys(*this);
    enableValueKeys();
}

void FunctionsWindow::enableValueKeys() {
    const calc::ValueFlags& flags = calculator().state().flags;
    for (std::size_t index = 0; index < topKeys_.size(); ++index)
        topKeys_[index]->setEnabled(admits(topKeys()[index].domain, flags));
    followStoreKey(*this);
    drawUdfKeys(*this);
}

void FunctionsWindow::addMethods() {
    addMethod("enablenzfn", [this] { enableKeys(); });
    addMethod("changetab", [this] { colourTabs(); });
    addMethod("showtip(key, inverse)", [](Object& key, Arguments) { return key.member("ToolTipText"); });
    addMethod("converthint(from, to)", [this](const QString& from, const QString& to) {
        return conversionTip(calculator().text(), from, to);
    });
}

void FunctionsWindow::restore(const Arguments& arguments) {
    // The page sets the height, and the calculator makes room for the height the window keeps: room
    // made for a taller window is not given back.
    const int stored = store().get(functionsPage);
    setScope(store().get(statisticsScope));
    showPage(stored == 0 ? 1 : stored);
    const Value left = conversion::valueAt(arguments, 1);
    Window* main = context().windows.find(calc::mainWindowName);
    if (left.isNumber() && main) {
        // Where the screen's left edge is in the way, the calculator moves right to make room.
        Berth berth = calc::functionsBerth;
        berth.roomFromEdge = 0;
        standBeside(*main, berth);
    } else if (left.isNumber()) {
        moveTo(static_cast<int>(left.number()) - width(),
               static_cast<int>(conversion::valueAt(arguments, 0).number()) + 25);
    } else {
        center();
    }
    enableKeys();
}

void FunctionsWindow::remember() {
    store().set(functionsPage, pages_->activePage());
    store().set(statisticsScope, scope());
    if (Window* main = context().windows.find(calc::mainWindowName)) {
        if (Control* key = main->findControl("sci"))
            key->setBackColor(colors::windowClosed);
    }
}

void FunctionsWindow::forwardKeys() {
    onKey([this](const KeyStroke& stroke) {
        const bool alt = stroke.held == Held::Alt || stroke.held == Held::ShiftAlt;
        if (alt && (stroke.code == 'S' || stroke.code == 's')) {
            context().windows.open("executescript");
            return true;
        }
        if (alt && (stroke.code == 'W' || stroke.code == 'w')) {
            context().windows.open("getpiechartdata");
            return true;
        }
        if (alt || stroke.qtKey == Qt::Key_Tab)
            return false;
        if (Window* main = context().windows.find(calc::mainWindowName))
            return main->pressKey(stroke);
        return false;
    });
}

void FunctionsWindow::followPointer() {
    on(EventKind::MouseMove, Action([this] {
           if (hasFocus_)
               return;
           bringToFront();
           if (Window* main = context().windows.find(calc::mainWindowName))
               main->setAlwaysOnTop(false);
           topKey("Sin").setFocus();
           hasFocus_ = true;
       }));
    addVariable("lhasfocus", hasFocus_);
    onDeactivate([this] { hasFocus_ = false; });
    onActivate([this] {
        setAlwaysOnTop(false);
        // Reached from the task bar while both are put away, it comes back by itself.
        const Window* main = context().windows.find(calc::mainWindowName);
        if (state() == WindowState::Minimized && (!main || main->state() == WindowState::Minimized))
            setState(WindowState::Normal);
    });
    onStateChange([this] {
        Window* main = context().windows.find(calc::mainWindowName);
        if (main && state() == WindowState::Normal && main->state() == WindowState::Minimized)
            main->setState(WindowState::Normal);
    });
}

} // namespace nb::math
