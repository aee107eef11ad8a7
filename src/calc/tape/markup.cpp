/*
 * Turns tape lines into HTML and wraps them in a page with its style sheet. markupOf() escapes a
 * line's texts once and picks a builder by the line's kind; the builders put together divisions
 * and one-row tables from element(), cell() and row(). None of these helpers escapes what it is
 * given, so text must be escaped before it reaches them. Looks come partly from the classes in
 * styleSheet() and partly from inline styles, which win over the classes, so a change of look may
 * be needed in both places.
 */
#include "calc/tape/markup.h"

#include "calc/engine/tape_writer.h"
#include "calc/tape/line_colors.h"

namespace nb::calc {
namespace {

constexpr int markDashes = 15;

QString escaped(const QString& text) {
    // toHtmlEscaped() deals with &, <, > and the double quote, but not with the single quote. That
    // one is replaced afterwards, because the & of &#39; would otherwise be escaped again. For
    // example, a<b' becomes a&lt;b&#39;.
    return text.toHtmlEscaped().replace('\'', "&#39;");
}

QString rgb(const QColor& color) {
    return QString("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Builds a tag and leaves out an attribute that is empty: "td", "val", "" and "7" give <td
// class='val'>7</td>. Attributes stand in single quotes, so a class or style must not contain one.
// The content is inserted as it is, which lets elements be nested.
QString element(const QString& tag, const QString& classes, const QString& style, const QString& content) {
    const QString classAttribute = classes.isEmpty() ? "" : " class='" + classes + "'";
    const QString styleAttribute = style.isEmpty() ? "" : " style='" + style + "'";
    return "<" + tag + classAttribute + styleAttribute + ">" + content + "</" + tag + ">";
}

QString division(const QString& classes, const QString& style, const QString& content) {
    return element("div", classes, style, content);
}

QString cell(const QString& classes, const QString& style, const QString& content) {
    return element("td", classes, style, content);
}

// The attributes follow "<table" directly, so they must begin with a blank, as in " style='...'".
QString row(const QString& cells, const QString& attributes = {}) {
    return "<table" + attributes + "><tr>" + cells + "</tr></table>";
}

/// A cell that is as narrow as its text, which is lifted onto the rule beside it.
QString captionCell(const QString& text, const QColor& color, int lift, const QString& style) {
    // A width of 1% together with nowrap shrinks the cell to its text and leaves the rest of the
    // table's width to the rule. A lift of 5 becomes top:-5px, which moves the text up without
    // changing the layout around it.
    const QString common = "width:1%;white-space:nowrap;color:" + rgb(color) + ";vertical-align:middle;";
    return cell({}, common + QString("position:relative;top:-%1px;").arg(lift) + style, text);
}

QString ruleCell(const QColor& color) {
    const QString rule = "border-top:1px solid " + rgb(color) + ";margin-top:9px;width:100%;";
    // The non-breaking space keeps the division from being empty. The 9px margin above moves its
    // top border, which is the visible rule, down towards the middle of the line.
    return cell({}, "vertical-align:middle;height:100%;padding:0;", division({}, rule, "&nbsp;"));
}

QString ruledTableStyle(int overlap) {
    // The overlap is a negative bottom margin: 6 gives "margin:2px 0 -6px 0", so the next line
    // moves up by 6 pixels. In "100%;" the percent sign is no place marker, since arg() looks for
    // one followed by a digit.
    return QString("width:100%;border-collapse:collapse;margin:2px 0 -%1px 0;height:12px;").arg(overlap);
}

/// How far the caption of a ruled line is lifted, and how far the next line reaches into it.
struct RuleFit {
    int lift;
    int overlap;
};

QString ruledLine(const QString& caption, const QColor& color, RuleFit fit) {
    const QString style = "font-weight:bold;font-size:9pt;padding:0 4px 0 0;";
    return row(captionCell(caption, color, fit.lift, style) + ruleCell(color),
               " style='" + ruledTableStyle(fit.overlap) + "'");
}

// Lays out three cells: the tag with its dashes, the rule that takes up the free width, and the
// stamp at the right. The stamp has smaller type and is lifted by 6 pixels where the caption is
// lifted by 5. It must arrive escaped.
QString markLine(const QString& stamp) {
    constexpr RuleFit fit{.lift = 5, .overlap = 8};
    const QColor& color = line_colors::mark;
    const QString caption = markTag + QString(markDashes, tapeDash);
    return row(
        captionCell(caption, color, fit.lift, "font-weight:bold;font-size:9pt;padding:0;margin:0;") +
            ruleCell(color) +
            captionCell(stamp, color, fit.lift + 1, "font-size:8pt;text-align:right;padding-left:4px;"),
        " style='" + ruledTableStyle(fit.overlap) + "border-spacing:0;' cellspacing='0' cellpadding='0'");
}

QString labelledLine(LabelRole role, const QString& label, const QString& value) {
    if (role == LabelRole::Level)
        return row(cell("lbl lbl_op", {}, label) + cell("operator", {}, value));
    const bool isFunction = role == LabelRole::Function;
    // The name picks a pair of classes: "conv" gives conv_lbl and conv_val, "ires" gives ires_lbl
    // and ires_val. The inline styles below override them where both set a property, so the label
    // is right-aligned and 200px wide in spite of td.lbl.
    const QString pair = isFunction ? "conv" : "ires";
    const QString look = isFunction ? "color:" + rgb(line_colors::function) + ";font-style:italic;"
                                    : "color:" + rgb(line_colors::interim) + ";font-weight:normal;";
    return row(cell("lbl " + pair + "_lbl", "white-space:nowrap;width:200px;text-align:right;", label) +
               cell({}, "width:12px;text-align:center;vertical-align:top;font-size:9pt;" + look, " =") +
               cell("val " + pair + "_val",
                    "line-height:1.1;white-space:nowrap;font-size:9pt;text-align:right;" + look, value));
}

QString operatorLine(const QString& symbol) {
    if (!isBracket(symbol))
        return division("operator", {}, symbol);
    return division({},
                    "text-align:right;display:block;font-weight:bold;color:" + rgb(line_colors::bracket) +
                        ";margin:0;",
                    symbol);
}

QString resultLine() {
    return division({},
                    "text-align:right;color:" + rgb(line_colors::signal) +
                        ";font-weight:bold;margin:2px 0;font-size:9pt;line-height:1.1;",
                    "=");
}

QString styleSheet() {
    using namespace line_colors;
    // The markers %1 to %9 take the colours in the order of the arg() call at the end, and one may
    // be used several times, as %5 is for operators and replaced operators. A new colour must keep
    // that order. The print block stands last because its selectors weigh the same as those above,
    // and then the later rule wins.
    return QString(R"(
* {-webkit-print-color-adjust:exact !important;print-color-adjust:exact !important;}
body {font-family:'Courier New',monospace;font-size:9pt;margin:4px 8px;background:%1;overflow-y:auto;}
table {width:100%;border-collapse:collapse;margin:0;padding:0;}
td.lbl {width:55%;text-align:left;padding:0;vertical-align:top;}
td.val {width:45%;text-align:right;padding:0;vertical-align:top;}
.datetime {color:%2;font-size:8pt;text-align:right;border-bottom:1px solid %3;margin:2px 0;}
.number {color:%4;text-align:right;display:block;margin:0;}
.operator {color:%5;text-align:right;display:block;font-weight:bold;margin:0;}
.ires_lbl {color:%6;font-weight:normal;font-size:9pt;padding-right:12px;}
.conv_lbl {color:%7;font-style:italic;font-size:9pt;padding-left:180pt;}
.conv_val {color:%7;font-style:italic;font-size:9pt;text-align:right;}
.lbl_op {color:%4;font-size:9pt;font-style:normal;font-weight:normal;}
.error {color:%8;background:%9;font-weight:bold;text-align:center;display:block;margin:2px 0;
    padding:1px 4px;border-radius:3px;}
.repop_lbl {color:%5;font-style:italic;font-size:9pt;}
.repop_val {color:%5;font-style:italic;font-size:9pt;font-weight:bold;text-align:right;}
@media print {
    body {font-size:11pt;}
    .datetime {font-size:9pt;}
    .ires_lbl, .ires_val, .conv_lbl, .conv_val, .lbl_op, .number, .operator, .error {font-size:11pt;}
}
)")
        .arg(rgb(paper), rgb(stamp), rgb(stampRule), rgb(number), rgb(operation), rgb(interim), rgb(function),
             rgb(errorText), rgb(signal));
}

} // namespace

QString markupOf(const TapeLine& line) {
    const QString label = escaped(line.label);
    const QString value = escaped(line.value);
    switch (line.kind) {
    case LineKind::Heading: return division("datetime", {}, value) + "<br>";
    case LineKind::DateTime: return division("datetime", {}, value);
    // Clear, NewCalculation and Result draw a fixed text and ignore the line's own label and
    // value.
    case LineKind::Clear: return ruledLine(tape_text::clear, line_colors::signal, {.lift = 5, .overlap = 6});
    case LineKind::NewCalculation:
        return ruledLine(tape_text::newCalculation, line_colors::newCalculation, {.lift = 6, .overlap = 8});
    case LineKind::Result: return resultLine();
    case LineKind::ReplacedOperator:
        return row(cell("lbl repop_lbl", "white-space:nowrap;width:auto;", label) +
                   cell("val repop_val", {}, value));
    case LineKind::Operator: return operatorLine(value);
    case LineKind::Error: return division("error", {}, value);
    case LineKind::Mark: return markLine(value);
    // The role is found from the raw label, because escaping can change the text that roleOf() has
    // to recognise.
    case LineKind::LabelAndValue: return labelledLine(roleOf(line.label), label, value);
    // Number leaves the switch for the return below, which also serves a kind that has no case.
    // Without a default, the compiler can warn about a kind that is added and forgotten here.
    case LineKind::Number: break;
    }
    return division("number", {}, value);
}

// Inserts the markup unchanged, so it must come from markupOf(). Empty markup still gives a
// complete page, with an empty tape division.
QString tapePage(const QString& markup) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>" + styleSheet() +
           "</style></head><body><div id='tape'>" + markup + "</div></body></html>\n";
}

} // namespace nb::calc
