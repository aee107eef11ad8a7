/*
 * Ties a list of decimal places, its arrows and an optional commas box into one number format. The
 * list's position is the only record of the decimals; `format`, `text` and `mask` are worked out
 * from it on demand.
 */
#include "dialogs/decimals_list.h"

#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"

#include <algorithm>

namespace nb::dialogs {
namespace {

QStringList entries() {
    QStringList texts;
    for (int decimals = 0; decimals < lib::DisplayFormat::scientific; ++decimals)
        texts << QString::number(decimals);
    return texts << "E";
}

} // namespace

DecimalsList::DecimalsList(Container& parent, const Names& names)
    : list_(parent, names.list, entries()), arrows_(parent, names.arrows) {
    arrows_.stepsThrough(list_);
    // Positions run one ahead of the decimals: two decimals are position 3.
    setPosition(lib::DisplayFormat{}.decimals + 1);
    if (!names.commas.isEmpty())
        commas_.emplace(parent, names.commas, "Commas", true);
}

LayoutItem DecimalsList::row(const QString& caption) {
    Row row;
    if (!caption.isEmpty())
        row.add(caption);
    row.add(Row{list_, arrows_}.spacing(theme::keySpacing / 2));
    if (commas_)
        row.add(*commas_);
    return row.aligned(Qt::AlignLeft);
}

void DecimalsList::setPosition(int position) {
    // With 14 entries, 0 becomes 1 and 20 becomes 14.
    list_.setIndex(std::clamp(position, 1, list_.count()));
}

void DecimalsList::setCommas(bool commas) {
    // Needs the box: without one, `commasBox` throws `std::bad_optional_access`.
    commasBox().setChecked(commas);
}

QString DecimalsList::mask(int wholeDigits) const {
    // For "E", the whole digits and the commas play no part.
    if (decimals() == lib::DisplayFormat::scientific)
        return NumberPicture{.scientific = true}.toString();
    return NumberPicture{.wholeDigits = wholeDigits, .decimals = decimals(), .grouped = hasCommas()}
        .toString();
}

void DecimalsList::onChange(const Action& handler) {
    list_.onChange(handler);
    if (commas_)
        commas_->onChange(handler);
}

} // namespace nb::dialogs
