#pragma once

#include "platform/ui/control.h"

#include <memory>
#include <vector>

namespace nb {

/// A control that holds others by name: a window, a page, a panel, an option group.
class Container : public Control {
public:
    Container(Container& parent, const QString& name, QWidget* widget);
    ~Container() override;

    /// Makes a control that the container owns, for controls that come from a table of data.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *control;
        owned_.push_back(std::move(control));
        return added;
    }

    /// The control of that name, whatever its case, or null.
    Control* findControl(const QString& name);
    /// The control of that name and kind; throws when there is none.
    template <class T = Control>
    T& control(const QString& name) {
        T* found = dynamic_cast<T*>(findControl(name));
        if (!found)
            throwMissing(name);
        return *found;
    }
    const std::vector<Control*>& controls() const { return controls_; }

    /// Refreshes every control inside too.
    void refresh() override;

protected:
    /// Runs before a control is looked up, for containers that are filled at first need.
    virtual void ensureBuilt() {}
    void describe(ScriptObject& members) override;

private:
    friend class Control;
    friend class Window;
    Container(Window& self, QWidget* widget);
    [[noreturn]] void throwMissing(const QString& name) const;
    void destroyOwnedControls();
    void revokeAllReferences();

    std::vector<Control*> controls_;
    std::vector<std::unique_ptr<Control>> owned_;
};

} // namespace nb
