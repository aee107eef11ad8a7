/*
 * Rewrites captions and tooltips so that Qt widgets show their characters as written.
 */
#include "platform/ui/captions.h"

#include <QStringList>
#include <QTextDocument>

#include <algorithm>

namespace nb {
namespace {

constexpr int longestToolTipLine = 110;

} // namespace

QString twoPartTip(const QString& click, const QString& rightClick) {
    return "Click for " + click + "\r - Or -\rRight-click for " + rightClick;
}

QString withPlainLineEnds(QString text) {
    // Pairs go first: the other way round, "\r\n" would end up as two line ends.
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

// A line of 110 characters stays plain, while one of 111 turns the whole tip into rich text.
// Without a long line, only text that Qt might read as markup is converted.
QString shownToolTip(const QString& tip) {
    const QString text = withPlainLineEnds(tip);
    const QStringList lines = text.split('\n');
    if (std::ranges::any_of(lines, [](const QString& line) { return line.size() > longestToolTipLine; }))
        return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

QString tipWithWholeCaption(const QString& whole, const QString& tip) {
    return tip.isEmpty() ? whole : whole + '\n' + tip;
}

QString literalCaption(const QString& caption) {
    return withPlainLineEnds(caption).replace('&', "&&");
}

} // namespace nb
