/*
 * Wires a page view to a row of keys and a zoom list. The keys move the view, and the view reports
 * back through `scrolled`, which refreshes the caption and the enabled keys; the window keeps no
 * page number of its own. Printing itself is left to the caller, who reads the window's result.
 */
#include "platform/output/printing/preview_window.h"

#include "platform/output/printing/page_view.h"
#include "platform/ui/layouts.h"

namespace nb::output {
namespace {

using Fit = PageView::Zoom::Fit;

constexpr QSize startSize{900, 700};
constexpr int arrowWidth = 34;
constexpr int positionDigits = 14;

struct ZoomChoice {
    const char* caption;
    PageView::Zoom zoom;
};

// Choices that name a fit ignore the factor; the others leave the fit at None, so the factor
// counts.
constexpr ZoomChoice zoomChoices[] = {
    {"Page width", {Fit::Width}}, {"Whole page", {Fit::Page}}, {"50%", {.factor = 0.5}},
    {"75%", {.factor = 0.75}},    {"100%", {.factor = 1}},     {"150%", {.factor = 1.5}},
    {"200%", {.factor = 2}},
};

} // namespace

// `sheets_` is built from `view_`, so `view_` must stay declared before it: members are
// initialised in the order of their declaration.
PreviewWindow::PreviewWindow(Context& context, Pages pages, std::function<QString()> text)
    : Window(context, "Report Preview"),
      view_(new PageView(std::move(pages))),
      sheets_(*this, "Pages", view_) {
    setName("ReportPreview");
    setModal();
    setFrame(Frame::Full);
    // Set in advance, because Print merely closes the window; Cancel replaces it with false.
    setResult(true);
    addProperty("PageCount", [this] { return view_->pageCount(); });
    addProperty("Text", std::move(text));

    setUpPaging();
    setUpZoom();
    print_.setPrimary();
    print_.onClick([this] { close(); });
    cancel_.onClick([this] { finish(false); });
    setDefaultKey(print_);
    setCancelKey(cancel_);

    Column{
        Row{first_, previous_, position_, next_, last_, Space{}, zoom_, Stretch{}, print_, cancel_},
        Grow{sheets_},
    }
        .attachTo(*this);
    resize(startSize.width(), startSize.height());
    sheets_.setFocus();
}

void PreviewWindow::setUpPaging() {
    for (Key* arrow : {&first_, &previous_, &next_, &last_}) {
        arrow->setFixedWidth(arrowWidth);
        arrow->refuseFocus();
    }
    first_.onClick([this] { view_->goToPage(1); });
    // On page 1 this asks for page 0, which `goToPage` clamps back to 1.
    previous_.onClick([this] { view_->goToPage(view_->currentPage() - 1); });
    next_.onClick([this] { view_->goToPage(view_->currentPage() + 1); });
    last_.onClick([this] { view_->goToPage(view_->pageCount()); });

    position_.setAlignment(Qt::AlignCenter);
    position_.setWidthInDigits(positionDigits);
    view_->scrolled = [this] { showPosition(); };
    // `scrolled` runs only once the view moves, so the first caption is set here.
    showPosition();
}

void PreviewWindow::setUpZoom() {
    for (const ZoomChoice& choice : zoomChoices)
        zoom_.addItem(choice.caption);
    // Page width, the zoom that the view starts with, so the view needs no call here.
    zoom_.setIndex(1);
    zoom_.setToolTip("Zoom");
    zoom_.onChange([this] {
        // The list counts its entries from 1 and the array from 0; an index of 0 would have no
        // choice to read.
        if (zoom_.index() > 0)
            view_->setZoom(zoomChoices[zoom_.index() - 1].zoom);
    });
}

void PreviewWindow::showPosition() {
    const int page = view_->currentPage();
    position_.setCaption(QString("Page %1 of %2").arg(page).arg(view_->pageCount()));
    // With a single page, all four keys are disabled.
    for (Key* back : {&first_, &previous_})
        back->setEnabled(page > 1);
    for (Key* onward : {&next_, &last_})
        onward->setEnabled(page < view_->pageCount());
}

} // namespace nb::output
