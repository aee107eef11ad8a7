/*
 * Draws the flat look of the controls on top of Qt's Fusion style. Each override handles the
 * elements it knows and hands the rest to the base style, which asks back through the proxy, so
 * the metrics, rectangles and captions given here also shape what Fusion draws. States such as
 * pressed, pointed at or focused are read from the style option, and nothing is remembered between
 * calls. Sizes, rectangles and drawing share the same constants and must change together.
 */
#include "platform/ui/theme/flat_style.h"

#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/shaped_text.h"
#include "platform/ui/theme/theme.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

namespace nb::theme {
namespace {

// These are shares for colors::blend(): 0 leaves a colour as it is, 1 turns it fully into the
// other.
constexpr double hoverShade = 0.05;
constexpr double pressShade = 0.14;
constexpr double edgeShade = 0.18;
constexpr double disabledFade = 0.85;
constexpr int markSize = 15;
constexpr int scrollBarWidth = 12;
constexpr int shortestThumb = 28;
/// The room between a cell's text and the lines beside it.
constexpr int cellPadding = 4;
/// The same for a column caption, which gives up some of it rather than be cut where its column is narrow.
constexpr int captionPadding = 6;

bool has(const QStyleOption& option, QStyle::State state) {
    // One of the given states is enough, so callers can join alternatives with "|".
    return option.state.testAnyFlags(state);
}

bool isEnabled(const QStyleOption& option) {
    return has(option, QStyle::State_Enabled);
}

bool hasKeyboardFocus(const QStyleOption& option) {
    // Both flags must be set, so a control focused by a click gets no keyboard mark.
    return option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

/// Pale plates get the theme's outline, coloured ones a darker shade of themselves.
QColor edgeOf(const QColor& fill) {
    constexpr int paleFrom = 228;
    // The accent has a lightness of 128 and gets the edge (30, 81, 180), which is 18 % of the way
    // to black; a white plate gets the outline.
    return fill.lightness() >= paleFrom ? colors::outline : colors::blend(fill, colors::black, edgeShade);
}

void drawKey(const QStyleOption& option, QPainter& painter) {
    // The active group is read in every state, so a disabled key starts from its own colour and
    // keeps 15 % of it below.
    QColor fill = option.palette.color(QPalette::Active, QPalette::Button);
    if (!isEnabled(option))
        return drawPlate(painter, option.rect, colors::blend(fill, colors::disabledFill, disabledFade),
                         colors::hairline);
    // Taken before the fill is shaded, so the edge stays the same while the key is pointed at or
    // pressed.
    const QColor edge = edgeOf(fill);
    // Pressed is tested first because a pressed key is usually pointed at as well. Shading goes
    // towards the readable text colour, so pale keys darken and dark ones lighten: a white key
    // pressed becomes (223, 224, 225).
    if (has(option, QStyle::State_Sunken | QStyle::State_On))
        fill = colors::blend(fill, colors::readableOn(fill), pressShade);
    else if (has(option, QStyle::State_MouseOver))
        fill = colors::blend(fill, colors::readableOn(fill), hoverShade);
    if (!hasKeyboardFocus(option))
        return drawPlate(painter, option.rect, fill, edge);
    // The focus ring is a full accent plate with the key drawn over it, 2 pixels smaller on each
    // side and with its corners tightened by as much.
    drawPlate(painter, option.rect, colors::accent, {});
    drawPlate(painter, option.rect.adjusted(2, 2, -2, -2), fill, colors::white, cornerRadius - 2);
}

void drawField(const QStyleOption& option, QPainter& painter) {
    QColor fill = option.palette.color(QPalette::Base);
    const bool readOnly = has(option, QStyle::State_ReadOnly);
    // Only the theme's own field colour is swapped; a field that was given another colour keeps it
    // when read-only.
    if (readOnly && fill == colors::field)
        fill = colors::readOnlyField;
    QColor edge = edgeOf(fill);
    // Only the pale edge is softened. A coloured field keeps its darker edge, which belongs to its
    // fill.
    if (edge == colors::outline && (readOnly || !isEnabled(option)))
        edge = colors::hairline;
    drawPlate(painter, option.rect, fill,
              has(option, QStyle::State_HasFocus) && !readOnly ? colors::accent : edge);
}

/// Draws the box or ring of a check box or option, and tells whether it is to carry its mark.
bool drawMarkPlate(const QStyleOption& option, QPainter& painter, double radius) {
    // Returned for disabled marks too, so a checked box that is disabled still shows its tick, on
    // grey.
    const bool on = has(option, QStyle::State_On);
    const bool pointedAt = has(option, QStyle::State_MouseOver) || hasKeyboardFocus(option);
    if (!isEnabled(option))
        drawPlate(painter, option.rect, on ? colors::outline : colors::disabledFill, colors::outline, radius);
    else if (on)
        drawPlate(painter, option.rect, colors::accent, pointedAt ? colors::text : colors::accent, radius);
    else
        drawPlate(painter, option.rect, colors::field, pointedAt ? colors::accent : colors::disabledText,
                  radius);
    return on;
}

void drawCheckBox(const QStyleOption& option, QPainter& painter) {
    if (!drawMarkPlate(option, painter, 3))
        return;
    // Offsets from the centre of the box, which is why the painter is moved there before drawing.
    static constexpr QPointF tick[] = {{-3.4, 0.2}, {-1, 2.7}, {3.5, -2.5}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors::white, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // QRectF gives the true centre, 7.5 in a box of 15 pixels, where QRect would round it to 7.
    painter.translate(QRectF(option.rect).center());
    painter.drawPolyline(tick, std::size(tick));
    painter.restore();
}

void drawOption(const QStyleOption& option, QPainter& painter) {
    constexpr int ring = 4;
    // A ring of 4 pixels on each side leaves a dot of 7 in a mark of 15.
    if (drawMarkPlate(option, painter, markSize))
        drawPlate(painter, option.rect.adjusted(ring, ring, -ring, -ring), colors::white, {}, markSize);
}

void drawTab(const QStyleOption& option, QPainter& painter) {
    const bool selected = has(option, QStyle::State_Selected);
    // A tab that is neither selected nor pointed at gets no plate, so only its label shows.
    if (selected || has(option, QStyle::State_MouseOver)) {
        const QColor fill = selected ? colors::selection : colors::hairline;
        // The strip left free at the right and below is the gap to the next tab and to the page.
        // The label is centred in the same reduced rectangle, so both must change together.
        drawPlate(painter, option.rect.adjusted(0, 0, -2, -keySpacing), fill,
                  hasKeyboardFocus(option) ? colors::accent : fill);
    }
}

void drawHeader(const QStyleOption& option, QPainter& painter) {
    const QRect area = option.rect;
    painter.fillRect(area, colors::readOnlyField);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, colors::outline);
    // One pixel shorter than the header, so that it does not cut the line along the bottom.
    painter.fillRect(area.right(), area.top(), 1, area.height() - 1, colors::hairline);
}

/// The stretch of a scroll bar between two distances from its start.
QRect alongBar(const QStyleOptionSlider& bar, int from, int to) {
    // Measured from 0 and not from the corner of bar.rect, so the bar is taken to start at the
    // origin of its widget.
    return bar.orientation == Qt::Horizontal ? QRect(from, 0, to - from, bar.rect.height())
                                             : QRect(0, from, bar.rect.width(), to - from);
}

QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part) {
    const int length = bar.orientation == Qt::Horizontal ? bar.rect.width() : bar.rect.height();
    // Computed as double because the range of two ints can overflow, and at least 1 so that the
    // division below is defined.
    const double content = std::max(1.0, double(bar.maximum) - bar.minimum + bar.pageStep);
    // The thumb takes the page's share of the content: with a range of 0 to 300, a page of 100 and
    // a bar of 200 pixels it is 200 * 100 / 400 = 50 long. It never gets shorter than 28, unless
    // the whole bar is.
    const int thumb = std::min(length, std::max(shortestThumb, int(double(length) * bar.pageStep / content)));
    // The thumb's start moves over what the thumb leaves free, so at the maximum it ends exactly
    // at the bar's end. In the example above, position 150 gives a start of 75.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                      length - thumb, bar.upsideDown);
    switch (part) {
    case QStyle::SC_ScrollBarGroove: return alongBar(bar, 0, length);
    case QStyle::SC_ScrollBarSubPage: return alongBar(bar, 0, start);
    case QStyle::SC_ScrollBarSlider: return alongBar(bar, start, start + thumb);
    case QStyle::SC_ScrollBarAddPage: return alongBar(bar, start + thumb, length);
    // The arrow buttons get an empty rectangle, so the groove fills the whole length.
    default: return {};
    }
}

void drawScrollBar(const QStyleOptionSlider& bar, QPainter& painter) {
    constexpr int inset = 3;
    painter.fillRect(bar.rect, colors::readOnlyField);
    // With nothing to scroll only the ground is drawn, without a thumb.
    if (bar.maximum == bar.minimum)
        return;
    const bool inUse = has(bar, QStyle::State_MouseOver | QStyle::State_Sunken);
    // The inset leaves 6 of the bar's 12 pixels, and a radius of 3 rounds the ends of the thumb
    // fully.
    drawPlate(painter, scrollBarPart(bar, QStyle::SC_ScrollBarSlider).adjusted(inset, inset, -inset, -inset),
              inUse ? colors::quietText : colors::disabledText, {}, inset);
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    switch (element) {
    case PE_PanelButtonCommand: return drawKey(*option, *painter);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: return drawCheckBox(*option, *painter);
    case PE_IndicatorRadioButton: return drawOption(*option, *painter);
    // Left blank on purpose: keys, fields and tabs show the focus in their own plates, and a focus
    // rectangle would come on top of that.
    case PE_FrameFocusRect:
    case PE_FrameTabBarBase: return;
    case PE_FrameTabWidget:
        return drawPlate(*painter, option->rect, colors::card, colors::hairline, cardRadius);
    case PE_PanelTipLabel: return painter->fillRect(option->rect, option->palette.toolTipBase());
    case PE_Frame:
        return drawPlate(*painter, option->rect, Qt::transparent,
                         has(*option, State_HasFocus) ? colors::accent : colors::outline, 2);
    case PE_PanelLineEdit:
        // A line edit without a frame has a line width of 0 and goes on to the base style, so no
        // second border appears inside whatever holds it.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && frame->lineWidth > 0)
            return drawField(*option, *painter);
        break;
    default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    switch (element) {
    case CE_TabBarTabShape: return drawTab(*option, *painter);
    case CE_HeaderSection:
    case CE_HeaderEmptyArea: return drawHeader(*option, *painter);
    case CE_TabBarTabLabel:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            QColor color = has(*tab, State_Selected) ? colors::accent : colors::quietText;
            // A tab given a colour of its own keeps it.
            if (const auto* bar = qobject_cast<const QTabBar*>(widget); bar && tab->tabIndex >= 0)
                if (const QColor own = bar->tabTextColor(tab->tabIndex); own.isValid())
                    color = own;
            // Being disabled wins over a tab's own colour.
            painter->setPen(isEnabled(*tab) ? color : colors::disabledText);
            return painter->drawText(tab->rect.adjusted(0, 0, -2, -keySpacing),
                                     Qt::AlignCenter | Qt::TextShowMnemonic, tab->text);
        }
        break;
    // Calls QCommonStyle directly, which passes over both the proxy and Fusion's own drawing of
    // this label.
    case CE_ComboBoxLabel: return QCommonStyle::drawControl(element, option, painter, widget);
    case CE_HeaderLabel:
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
            const int margin = pixelMetric(PM_HeaderMargin, option, widget);
            // The rectangle is already the margin narrower than the section on each side.
            const int spare = header->rect.width() - header->fontMetrics.horizontalAdvance(header->text);
            // Adds what the header margin lacks of 6 pixels, but at most half of the spare width
            // on each side. With a margin of 2, a spare width of 20 gives 4 and one of 4 gives 2;
            // a caption that is already too wide gives 0.
            const int extra = std::clamp(std::min(captionPadding - margin, spare / 2), 0, captionPadding);
            // The option is const and belongs to the caller, so the narrower rectangle goes into a
            // copy.
            QStyleOptionHeader inset = *header;
            inset.rect.adjust(extra, 0, -extra, 0);
            return QProxyStyle::drawControl(element, &inset, painter, widget);
        }
        break;
    default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    // Sliders use the same option type, so the control has to be tested as well.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar)
        return drawScrollBar(*bar, *painter);
    if (control != CC_ComboBox)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    // Drawn as a field, so a drop-down follows the same rules for focus, read-only and disabled
    // edges as a line edit.
    drawField(*option, *painter);
    drawChevron(*painter, subControlRect(control, option, SC_ComboBoxArrow, widget), Qt::DownArrow,
                isEnabled(*option) ? colors::quietText : colors::disabledText);
}

QRect FlatStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const {
    // Qt finds the part under the mouse through this too, so the thumb that is drawn and the one
    // that can be grabbed come from the same calculation.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar)
        return scrollBarPart(*bar, part);
    const QRect area = QProxyStyle::subControlRect(control, option, part, widget);
    // Moves only the left edge, so the text gets 2 pixels of room and still ends where it did.
    return control == CC_ComboBox && part == SC_ComboBoxEditField ? area.adjusted(2, 0, 0, 0) : area;
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const {
    constexpr int keyPadding = 24;
    constexpr int listPadding = 34;
    constexpr int tabPadding = 20;
    // Shared by keys and drop-downs, so the two line up in a row when their contents are equally
    // high.
    const int height = std::max(controlHeight, contents.height() + lineSpacing);
    switch (type) {
    case CT_PushButton: return {contents.width() + keyPadding, height};
    case CT_ComboBox: return {contents.width() + listPadding, height};
    case CT_LineEdit: return {contents.width() + spacing, std::max(controlHeight, contents.height() + 2)};
    case CT_TabBarTab:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option))
            return {tab->fontMetrics.size(Qt::TextShowMnemonic, tab->text).width() + tabPadding,
                    controlHeight + keySpacing};
        break;
    default: break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return markSize;
    case PM_ScrollBarExtent: return scrollBarWidth;
    // Item views put one pixel more than this beside the text of each cell.
    case PM_FocusFrameHMargin:
        // Other widgets keep the base value. Here 3 is returned, which makes the full padding of 4
        // with the pixel that views add.
        if (qobject_cast<const QAbstractItemView*>(widget))
            return cellPadding - 1;
        break;
    case PM_ToolTipLabelFrameWidth: return lineSpacing;
    // Without overlap each tab keeps its own rectangle, and the gap drawn at its right stays
    // visible.
    case PM_TabBarBaseOverlap:
    case PM_TabBarTabOverlap: return 0;
    default: break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const {
    switch (hint) {
    // The other kind of drop-down measures every entry before it opens.
    case SH_ComboBox_Popup:
    case SH_EtchDisabledText:
    case SH_DialogButtonBox_ButtonsHaveIcons: return false;
    // A style hint is an int, so the colour travels as its ARGB value and the cast only changes
    // the type.
    case SH_Table_GridLineColor: return static_cast<int>(colors::hairline.rgba());
    default: return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

QIcon FlatStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    // Every menu bar asks for this one, and Fusion looks for it in the desktop's icon themes first,
    // which costs a noticeable part of a start.
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return theme::icon(":/icons/more.svg");
    return QProxyStyle::standardIcon(icon, option, widget);
}

void FlatStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                             bool /*enabled: the palette that callers pass is that of the state*/,
                             const QString& text, QPalette::ColorRole textRole) const {
    // Fusion's, but for the text, which is shaped once for every caption that is drawn the same.
    if (text.isEmpty())
        return;
    // Kept to be put back at the end, since the caller goes on drawing with the same painter.
    // Without a text role the painter's present pen colours the text.
    const QPen pen = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), pen.widthF()));
    drawText(*painter, rect, flags, text);
    painter->setPen(pen);
}

} // namespace nb::theme
