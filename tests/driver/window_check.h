#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <set>

class QWidget;

namespace nb::driver {

/// Whether a top-level widget is a window that a user reads: no menu, tooltip or desktop.
bool isReadWindow(const QWidget& window);

/// What keeps a window from being seen whole, one line each: its frame partly off its screen, a
/// control of it outside it. Empty when the window fits. `name` names the window in the lines.
QStringList misfitsOf(const QWidget& window, const QString& name);

/// Checks every window as it is shown, also one that is answered or closed at once, and again
/// whenever asked, and tells each misfit once for as long as its window stays shown.
class WindowCheck : public QObject {
public:
    explicit WindowCheck(std::function<QString(const QWidget&)> nameOf);
    ~WindowCheck() override;

    /// The misfits not told yet, of the windows shown since the last call and of those shown now.
    QStringList untold();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check(const QWidget& window);

    std::function<QString(const QWidget&)> nameOf_;
    std::map<const QWidget*, QStringList> told_;
    std::set<const QWidget*> unchecked_;
    QStringList untold_;
};

} // namespace nb::driver
