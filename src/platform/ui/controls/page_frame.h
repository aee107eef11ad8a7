#pragma once

#include "platform/ui/container.h"

class QTabWidget;

namespace nb {

class PageFrame;

/// One page of a page frame. `onActivate` runs whenever it comes to the front, `onClick` when the
/// user or a script clicks it there.
class Page : public Container {
public:
    using Builder = std::function<void(Page&)>;

    Page(Container& frame, int position, const QString& caption, Builder build);

    int position() const { return position_; }
    QString caption() const override;
    void setCaption(const QString& caption) override;
    void setEnabled(bool enabled) override;
    void onActivate(Action handler);
    /// Brings the page to the front and runs its click handlers.
    void click(std::vector<Value> arguments = {}) override;
    /// Runs the builder unless it has run.
    void ensureBuilt() override;
    bool isBuilt() const { return !build_; }
    /// The look of the page's tab, which scripts read as its `ForeColor` and `FontBold`.
    QColor headerColor() const;
    void setHeaderColor(const QColor& color);
    bool isHeaderBold() const;
    void setHeaderBold(bool bold);

protected:
    void describe(ScriptObject& members) override;

private:
    PageFrame& frame_;
    int position_;
    Builder build_;
};

/// Pages under tabs, named `Page1`, `Page2`, …. Its `onClick` runs when the user picks a tab. A box
/// on the page in front is left before another page comes to the front, however it comes.
class PageFrame : public Container {
public:
    PageFrame(Container& parent, const QString& name);

    /// `build` fills the page when it is first shown, or first looked into by name.
    Page& addPage(const QString& caption, Page::Builder build = {});
    Page& page(int position) const;
    int count() const { return static_cast<int>(pages_.size()); }
    /// The position of the page in front, from 1.
    int activePage() const;
    void setActivePage(int position);
    /// Runs whenever another page comes to the front.
    void onPageChange(Action handler);
    void hideTabs();
    /// Takes the size of the page in front rather than that of the largest page, so that a window
    /// sized after a change of page fits the page shown, whichever was shown before.
    void fitActivePage();

protected:
    void describe(ScriptObject& members) override;

private:
    friend class Page;
    QTabWidget* tabs() const;
    void activate(Page& page);
    /// Takes the focus from a box on the page in front before another page comes there.
    void leaveActivePage();
    void buildActivePage();
    void sizeToActivePage();

    std::vector<Page*> pages_;
    bool fitsActivePage_ = false;
};

} // namespace nb
