/*
 * Writes a report as a single HTML page, with the style sheet in its head and the picture embedded
 * as PNG data. `writeHtml` sends the head, title and facts first, then the table row by row, then
 * the picture and the footer, so the table is not gathered in memory on the way to the device.
 * Report texts are escaped where they enter the markup, while `element` takes HTML that is ready.
 */
#include "platform/output/reports/html.h"

#include "platform/core/date_text.h"
#include "platform/output/reports/style.h"
#include "platform/ui/long_work.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace nb::output {
namespace {

// Image pixels for each screen pixel, in both directions, so that the drawing stays sharp on dense
// screens.
constexpr double pictureDensity = 2;

// The places %1 to %8 are filled by `styleSheet` in the order of its arguments. A percent sign in
// a length, as in "100%", must not be followed by a digit, or it would be taken for a place. Notes
// are in quiet ink only below a column head; in a report of notes alone they are the main text.
// `pre-wrap` keeps their line breaks and blanks.
constexpr auto styleRules = R"(
body { font: 14px/1.4 Inter, system-ui, sans-serif; color: %1; max-width: 64em; margin: 3em auto; padding: 0 1em }
header { border-bottom: 2px solid %3; padding-bottom: .6em; margin-bottom: 1.4em }
h1 { font-size: 2em; font-weight: 600; margin: 0 }
header p, dt, footer, .message, .subtotal, thead + tbody .note { color: %2; margin: 0 }
dl { display: inline-block; margin: 0 3em 1.4em 0 }
dt, th, footer { font-size: .87em }
dd { font-size: 1.2em; font-weight: 600; margin: 0 }
table { width: 100%; border-collapse: collapse }
th, td { padding: .3em .7em; text-align: left; vertical-align: top; white-space: pre-wrap }
th { color: %3 }
th, .total { background: %4 }
.number { text-align: right; font-variant-numeric: tabular-nums }
td.number { white-space: nowrap }
.shaded { background: %5 }
.highlighted { background: %6 }
.red { color: %7 }
.group td, .heading td { font-weight: 600; padding-top: 1.1em; border-bottom: 1px solid %8 }
.group { color: %3 }
.subtotal td, .total td { font-weight: 700; border-top: 1px solid %8 }
.fixed .note { font-family: "DejaVu Sans Mono", monospace }
img { display: block; max-width: 100%; margin: 1em auto }
footer { border-top: 1px solid %8; margin-top: 2em; padding-top: .4em }
)";

QString styleSheet() {
    using namespace style;
    return QString(styleRules)
        .arg(ink.name(), quietInk.name(), accent.name(), headFill.name(), shade.name(), highlight.name(),
             redInk.name(), rule.name());
}

// `html` goes in unescaped, so that elements can be nested; plain text has to come through
// `textElement` or be escaped by the caller.
QString element(const QString& tag, const QString& html, const QString& attributes = {}) {
    return "<" + tag + attributes + ">" + html + "</" + tag + ">";
}

// An empty text gives no element at all, so a missing subtitle leaves no empty paragraph.
QString textElement(const QString& tag, const QString& text) {
    return text.isEmpty() ? QString() : element(tag, text.toHtmlEscaped());
}

// Empty names stand for classes that do not apply, which lets callers list each condition in
// place.
QString classAttribute(QStringList names) {
    names.removeAll(QString());
    return names.isEmpty() ? QString() : " class=\"" + names.join(' ') + "\"";
}

QString classOf(RowKind kind) {
    switch (kind) {
    case RowKind::Group: return "group";
    case RowKind::Heading: return "heading";
    case RowKind::Note: return "note";
    case RowKind::Subtotal: return "subtotal";
    case RowKind::Total: return "total";
    case RowKind::Message: return "message";
    default: return {};
    }
}

QString rowHtml(const Content& content, const ReportRow& row) {
    QString cells;
    for (size_t column = 0; column < row.cells.size(); ++column) {
        const Cell& cell = row.cells[column];
        // Rows with columns have a cell for each entry of `isNumeric`. Any other row has one cell,
        // spanning the table; the minimum of 1 serves reports without columns.
        const QString attributes =
            row.hasColumns()
                ? classAttribute({content.isNumeric[column] ? "number" : "", cell.isRed ? "red" : ""})
                : QString(" colspan=\"%1\"").arg(std::max<size_t>(1, content.head.cells.size()));
        cells += element(row.kind == RowKind::Head ? "th" : "td", cell.text.toHtmlEscaped(), attributes);
    }
    const QStringList classes{classOf(row.kind), row.isShaded ? "shaded" : "",
                              row.isHighlighted ? "highlighted" : ""};
    return element("tr", cells, classAttribute(classes)) + "\n";
}

/// The table, row by row, of at most `mostRows` rows.
void writeTable(const Content& content, QIODevice& out, size_t mostRows) {
    // Finding this out makes the first rows once; the cursor below starts again from the
    // beginning.
    if (content.rows.isEmpty())
        return;
    out.write(QString("<table%1>").arg(classAttribute({content.fixedFont ? "fixed" : ""})).toUtf8());
    if (!content.head.cells.empty())
        out.write(element("thead", rowHtml(content, content.head)).toUtf8());
    out.write("<tbody>");
    LongWork work;
    RowCursor cursor = content.rows.from();
    // The limit is tested before a row is asked for. With 0, a table that has rows shows just its
    // column head.
    for (size_t written = 0; written < mostRows; ++written) {
        work.check();
        const ReportRow* row = cursor.next();
        if (!row)
            break;
        out.write(rowHtml(content, *row).toUtf8());
    }
    out.write("</tbody></table>\n");
}

QString pictureHtml(const ReportPicture& picture, const QString& description) {
    if (!picture.paint || picture.size.isEmpty())
        return {};
    // A picture of 300 by 200 becomes an image of 600 by 400. With the pixel ratio set, `paint`
    // still draws in its own 300 by 200.
    QImage image((picture.size * pictureDensity).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pictureDensity);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paint(painter);
    // Painting has to end before the image is saved.
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    // The width is that of the drawing, not of the denser image, so it appears at its intended
    // size. One `arg` call fills all places together, so a "%2" in the title is left as it is.
    return QString(R"(<img alt="%1" width="%2" src="data:image/png;base64,%3">)")
        .arg(description.toHtmlEscaped(), QString::number(qRound(picture.size.width())),
             QString::fromLatin1(png.data().toBase64()));
}

} // namespace

void writeHtml(const Content& content, QIODevice& out, size_t mostRows) {
    // The declared character set must match the `toUtf8` calls that write the page.
    const QString head =
        "<meta charset=\"utf-8\">" + textElement("title", content.title) + element("style", styleSheet());
    QStringList top{element("header", textElement("h1", content.title) + textElement("p", content.subtitle))};
    for (const Fact& fact : content.facts)
        top += element("dl", textElement("dt", fact.caption) + textElement("dd", fact.text));
    out.write(
        ("<!DOCTYPE html>\n<html lang=\"en\">" + element("head", head) + "\n<body>" + top.join('\n') + '\n')
            .toUtf8());
    writeTable(content, out, mostRows);
    const QStringList bottom{pictureHtml(content.picture, content.title),
                             textElement("footer", dateTimeText(content.made))};
    out.write((bottom.join('\n') + "</body></html>\n").toUtf8());
}

// Unlike `writeHtml` to a file, this holds the whole page in memory, with every row.
QString toHtml(const Content& content) {
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    writeHtml(content, page);
    return QString::fromUtf8(page.data());
}

} // namespace nb::output
