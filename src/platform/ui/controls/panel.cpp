/*
 * Paints a rounded plate in the panel's window colour only while that differs from its parent's; a
 * panel with the same colour lets the parent show through.
 */
#include "platform/ui/controls/panel.h"

#include "platform/ui/theme/theme.h"

#include <QPainter>
#include <QWidget>

namespace nb {
namespace {

class PanelWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (palette().window() == parentWidget()->palette().window())
            return;
        QPainter painter(this);
        theme::drawPlate(painter, rect(), palette().window().color(), {}, theme::cardRadius);
    }
};

} // namespace

Panel::Panel(Container& parent, const QString& name) : Container(parent, name, new PanelWidget) {}

} // namespace nb
