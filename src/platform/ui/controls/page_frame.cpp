#include "platform/ui/controls/page_frame.h"

#include "platform/core/error.h"
#include "platform/ui/internal/control_events.h"
#include "platform/ui/internal/elided_caption.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

namespace nb {
namespace {

constexpr auto boldTab = "nbBold";

/// The widest caption that a tab makes room for, in figures: a caption may carry a user's name.
constexpr int widestTabDigits = 24;

/// A tab bar whose tabs may each have a bold caption. A caption that is too long ends with "…" and
/// shows whole in the tooltip.
class HeaderBar : public QTabBar {
public:
    /// Runs before a press on another tab brings that tab's page to the front.
    std::function<void()> beforeChange;

    bool isBold(int index) const { return tabData(index).toMap().value(boldTab).toBool(); }
    void setBold(int index, bool bold) {
        setTabData(index, QVariantMap{{boldTab, bold}});
        updateGeometry();
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const int index = tabAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && index >= 0 && index != currentIndex() &&
            isTabEnabled(index) && beforeChange)
            beforeChange();
        QTabBar::mousePressEvent(event);
    }
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        if (isBold(index))
            size.rwidth() += QFontMetrics(boldFont()).horizontalAdvance(tabText(index)) -
                             fontMetrics().horizontalAdvance(tabText(index));
        size.rwidth() -= std::max(overRoom(index), 0);
        return size;
    }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QTabBar::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = tabAt(help->pos());
        if (index >= 0 && tabToolTip(index).isEmpty() && overRoom(index) > 0)
            QToolTip::showText(help->globalPos(), tabText(index).replace("&&", "&"), this, tabRect(index));
        else
            return QTabBar::event(event);
        return true;
    }
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        // The tab in front overlaps its neighbours, so it comes last.
        const auto paint = [&](int index) {
            QStyleOptionTab option;
            initStyleOption(&option, index);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            painter.setFont(isBold(index) ? boldFont() : font());
            if (overRoom(index) > 0)
                option.text = elidedCaption(painter.fontMetrics(), option.text,
                                            theme::widthForDigits(*this, widestTabDigits));
            painter.drawControl(QStyle::CE_TabBarTabLabel, option);
        };
        for (int index = 0; index < count(); ++index)
            if (index != currentIndex())
                paint(index);
        if (currentIndex() >= 0)
            paint(currentIndex());
    }

private:
    /// How much wider the caption is than the room that a tab makes for it.
    int overRoom(int index) const {
        const QFontMetrics metrics(isBold(index) ? boldFont() : font());
        return metrics.size(Qt::TextShowMnemonic, tabText(index)).width() -
               theme::widthForDigits(*this, widestTabDigits);
    }

    QFont boldFont() const {
        QFont bold = font();
        bold.setBold(true);
        return bold;
    }
};

class PageTabs : public QTabWidget {
public:
    PageTabs() { setTabBar(new HeaderBar); }
    HeaderBar& headers() const { return static_cast<HeaderBar&>(*tabBar()); }

protected:
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages.
    void keyPressEvent(QKeyEvent* event) override {
        const bool turnsPage = (event->modifiers() & Qt::ControlModifier) &&
                               (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab);
        if (turnsPage && count() > 1 && headers().beforeChange)
            headers().beforeChange();
        QTabWidget::keyPressEvent(event);
    }
};

} // namespace

Page::Page(Container& frame, int position, const QString& caption, Builder build)
    : Container(frame, "Page" + QString::number(position), new QWidget),
      frame_(static_cast<PageFrame&>(frame)),
      position_(position),
      build_(std::move(build)) {
    const QSignalBlocker notByUser(frame_.tabs());
    frame_.tabs()->addTab(widget(), literalCaption(caption));
}

QString Page::caption() const {
    return frame_.tabs()->tabText(position_ - 1).replace("&&", "&");
}

void Page::setCaption(const QString& caption) {
    frame_.tabs()->setTabText(position_ - 1, literalCaption(caption));
}

void Page::setEnabled(bool enabled) {
    frame_.tabs()->setTabEnabled(position_ - 1, enabled);
}

void Page::onActivate(Action handler) {
    on(EventKind::Activate, std::move(handler));
}

void Page::click(std::vector<Value> arguments) {
    frame_.setActivePage(position_);
    Container::click(std::move(arguments));
}

QColor Page::headerColor() const {
    const QColor color = frame_.tabs()->tabBar()->tabTextColor(position_ - 1);
    return color.isValid() ? color : QColor(Qt::black);
}

void Page::setHeaderColor(const QColor& color) {
    frame_.tabs()->tabBar()->setTabTextColor(position_ - 1, color);
}

bool Page::isHeaderBold() const {
    return static_cast<PageTabs*>(frame_.tabs())->headers().isBold(position_ - 1);
}

void Page::setHeaderBold(bool bold) {
    static_cast<PageTabs*>(frame_.tabs())->headers().setBold(position_ - 1, bold);
}

void Page::describe(ScriptObject& members) {
    Container::describe(members);
    members.addProperty(
        "ForeColor", [this] { return headerColor(); }, [this](QColor color) { setHeaderColor(color); });
    members.addProperty(
        "FontBold", [this] { return isHeaderBold(); }, [this](bool bold) { setHeaderBold(bold); });
}

void Page::ensureBuilt() {
    if (const Builder build = std::exchange(build_, {}))
        build(*this);
}

PageFrame::PageFrame(Container& parent, const QString& name) : Container(parent, name, new PageTabs) {
    tabs()->setUsesScrollButtons(false);
    static_cast<PageTabs*>(tabs())->headers().beforeChange = [this] {
        guarded([this] { leaveActivePage(); });
    };
    QObject::connect(tabs(), &QTabWidget::currentChanged, [this](int index) {
        guarded([this, index] {
            activate(page(index + 1));
            page(index + 1).fire({EventKind::Click});
            fire({EventKind::Click});
        });
    });
    // The page in front is built last of all, since code may still choose another.
    if (!window().isOpen())
        window().onOpen([this] { buildActivePage(); });
}

QTabWidget* PageFrame::tabs() const {
    return static_cast<QTabWidget*>(widget());
}

Page& PageFrame::addPage(const QString& caption, Page::Builder build) {
    pages_.push_back(&add<Page>(count() + 1, caption, std::move(build)));
    if (window().isOpen())
        buildActivePage();
    return *pages_.back();
}

void PageFrame::buildActivePage() {
    if (count() > 0)
        page(activePage()).ensureBuilt();
}

Page& PageFrame::page(int position) const {
    if (position < 1 || position > count())
        throw Error(QString("'%1' has no page %2.").arg(name()).arg(position));
    return *pages_[position - 1];
}

int PageFrame::activePage() const {
    return tabs()->currentIndex() + 1;
}

void PageFrame::setActivePage(int position) {
    Page& wanted = page(position);
    if (position == activePage())
        return wanted.ensureBuilt();
    leaveActivePage();
    {
        const QSignalBlocker notByUser(tabs());
        tabs()->setCurrentIndex(position - 1);
    }
    activate(wanted);
}

void PageFrame::leaveActivePage() {
    QWidget* page = tabs()->currentWidget();
    QWidget* focused = page ? page->window()->focusWidget() : nullptr;
    if (!focused || !page->isAncestorOf(focused))
        return;
    // A box is left while its page is still in front, so that what its leaving does, such as a
    // calculation, works on that page and not on the one that comes next.
    if (focused->hasFocus()) {
        tabs()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // In a window that is not in use no focus event comes, so the box is told by hand.
    tabs()->setFocus(Qt::OtherFocusReason);
    if (Control* left = ControlEvents::controlOf(focused))
        left->fireForUser({EventKind::LostFocus});
}

void PageFrame::activate(Page& page) {
    page.ensureBuilt();
    if (fitsActivePage_)
        sizeToActivePage();
    page.fire({EventKind::Activate});
    fire({EventKind::Change});
}

void PageFrame::onPageChange(Action handler) {
    on(EventKind::Change, std::move(handler));
}

void PageFrame::hideTabs() {
    tabs()->tabBar()->hide();
}

void PageFrame::fitActivePage() {
    fitsActivePage_ = true;
    sizeToActivePage();
}

void PageFrame::sizeToActivePage() {
    for (Page* page : pages_) {
        const auto policy = page->position() == activePage() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->widget()->setSizePolicy(policy, policy);
    }
    // A hidden page's change reaches no layout by itself, and the window's layout keeps the frame's
    // former size until it is told.
    tabs()->updateGeometry();
    if (QLayout* layout = window().widget()->layout())
        layout->invalidate();
}

void PageFrame::describe(ScriptObject& members) {
    Container::describe(members);
    members.addProperty(
        "ActivePage", [this] { return activePage(); }, [this](int position) { setActivePage(position); });
    members.addProperty("PageCount", [this] { return count(); });
    members.addMethod("Pages(position)", [this](int position) -> Page& { return page(position); });
}

} // namespace nb
