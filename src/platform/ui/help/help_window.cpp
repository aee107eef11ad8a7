/*
 * Shows Markdown help pages from the resources in a window that is registered as a module.
 * showHelp opens it with a page and a heading; the constructor loads the page at once and leaves
 * the scrolling until the window has shown. A clicked link goes through follow, which hands
 * outside addresses to the desktop and otherwise uses the same load and scrollTo.
 */
#include "platform/ui/help/help_window.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>

namespace nb {
namespace {

constexpr auto helpModule = "help";
constexpr auto firstPage = "index";
constexpr QSize startSize{640, 560};

class HelpWindow : public Window {
public:
    HelpWindow(Context& context, Arguments arguments) : Window(context, "Help") {
        // The browser must not open links itself, since only load knows how a page name becomes a
        // resource path.
        browser_->setOpenLinks(false);
        browser_->document()->setDocumentMargin(theme::margin);
        QObject::connect(browser_, &QTextBrowser::anchorClicked,
                         [this](const QUrl& link) { guarded([this, link] { follow(link); }); });
        page_.addProperty("Value", [this] { return browser_->toPlainText(); });
        close_.onClick([this] { close(); });
        setCancelKey(close_);

        Column{Grow{page_}, Row{Stretch{}, close_}}.attachTo(*this);
        setFrame(Frame::Full);
        resize(startSize.width(), startSize.height());

        load(arguments.empty() ? firstPage : arguments[0].text());
        const QString heading = arguments.size() > 1 ? arguments[1].text() : QString();
        onShown([this, heading] { scrollTo(heading); });
    }

private:
    void load(const QString& page) {
        // The name goes into a resource path and can come from a link, so it is checked before the
        // read.
        if (!isPlainFileName(page))
            throw Error("There is no such help page.", page);
        browser_->setMarkdown(QString::fromUtf8(readFile(":/help/" + page + ".md")));
        setCaption("Help - " + browser_->document()->firstBlock().text());
    }

    void scrollTo(const QString& heading) {
        for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 0 &&
                block.text().compare(heading, Qt::CaseInsensitive) == 0) {
                // Coming from the end leaves the heading at the top.
                browser_->moveCursor(QTextCursor::End);
                browser_->setTextCursor(QTextCursor(block));
                return;
            }
        }
    }

    void follow(const QUrl& link) {
        if (!link.isRelative())
            return context().desktop.opener.openAddress(link.toString());
        // A link "tables.md#sort-order" loads "tables" and looks for "sort order"; "#sort-order"
        // has no path and stays on the page.
        if (!link.path().isEmpty())
            load(QFileInfo(link.path()).baseName());
        scrollTo(link.fragment().replace('-', ' '));
    }

    // Declared before page_, which takes this pointer when it is constructed.
    QTextBrowser* browser_ = new QTextBrowser;
    Control page_{*this, "Page", browser_};
    Key close_{*this, "Command1", "Close"};
};

} // namespace

void installHelpWindow(Context& context) {
    context.windows.add<HelpWindow>({helpModule});
}

void showHelp(Context& context, const QString& page, const QString& heading) {
    // The arguments are read only in the constructor, so an open window is closed first to show
    // another page.
    context.windows.close(helpModule);
    context.windows.open(helpModule, {page, heading});
}

} // namespace nb
