#pragma once

#include "platform/output/printing/pages.h"

#include <QAbstractScrollArea>

#include <functional>

namespace nb::output {

/// Sheets of paper, one below the other. Only those in sight are painted.
class PageView : public QAbstractScrollArea {
public:
    /// How large the sheets are: to fit the view, or a share of their real size.
    struct Zoom {
        enum class Fit { None, Width, Page };

        Fit fit = Fit::None;
        double factor = 1;
    };

    explicit PageView(Pages pages);

    int pageCount() const { return pages_.count; }
    /// The page that the reader is at, from 1.
    int currentPage() const;
    void goToPage(int page);
    void setZoom(Zoom zoom);

    /// Runs when `currentPage` may have changed.
    std::function<void()> scrolled;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int across, int down) override;

private:
    double pixelsPerDot() const;
    void arrangeSheets();
    int pitch() const;
    QRect sheetOf(int page) const;

    Pages pages_;
    Zoom zoom_{Zoom::Fit::Width};
    QSize sheet_{1, 1};
};

} // namespace nb::output
