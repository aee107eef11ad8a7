#include "dates/pickers/day_cell.h"

#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/theme/tones.h"

#include <QPainter>
#include <QWidget>

namespace nb::dates {
namespace {

constexpr QSize cellSize{42, 32};

theme::Tones tonesOf(const DayLook& look) {
    switch (look.tone) {
    case DayTone::Signal: return theme::calmed({look.back, look.text});
    case DayTone::Muted: return {colors::window, colors::blend(colors::quietText, colors::disabledText, 0.5)};
    case DayTone::Tinted: return {colors::selection, colors::text};
    case DayTone::Chosen: return {colors::accent, colors::white};
    case DayTone::Plain: break;
    }
    return {colors::field, colors::text};
}

} // namespace

class DayCell::Face : public QWidget {
public:
    QString day;
    DayLook look;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const theme::Tones tones = tonesOf(look);
        QPainter painter(this);
        theme::drawPlate(painter, rect(), tones.back,
                         look.framed || look.isToday ? colors::accent : QColor());
        painter.setPen(tones.fore);
        painter.drawText(rect(), Qt::AlignCenter, day);
    }
};

DayCell::DayCell(Container& parent, const QString& name) : Control(parent, name, new Face) {
    setMinimumSize(cellSize.width(), cellSize.height());
    setCursor(Qt::PointingHandCursor);
}

void DayCell::show(const QString& caption, const DayLook& look) {
    caption_ = caption;
    look_ = look;
    setCaption(caption);
    setColors(look.back, look.text);
    setBold(look.bold);
    auto& face = static_cast<Face&>(*widget());
    face.day = caption.trimmed();
    face.look = look;
    face.update();
}

void DayCell::describe(ScriptObject& members) {
    Control::describe(members);
    members.addProperty("BorderStyle", [this] { return look_.framed ? 1 : 0; });
}

} // namespace nb::dates
