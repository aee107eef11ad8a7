#include "random_user/typing.h"

#include "random_user/rubbish.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace nb::monkey {
namespace {

constexpr double rubbishShare = 0.15;

template <class List>
const auto& pick(const List& list, std::mt19937& random) {
    return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)];
}

/// A box whose name, label or tip says that it holds a formula.
bool asksForFormula(const QWidget& box) {
    static const QStringList words{"equation", "formula", "expression"};
    const QString said = box.objectName() + ' ' + box.accessibleName() + ' ' + box.toolTip();
    return std::ranges::any_of(words,
                               [&](const QString& word) { return said.contains(word, Qt::CaseInsensitive); });
}

} // namespace

BoxKind kindOf(const QWidget& box) {
    const QWidget* owner = box.parentWidget();
    if (qobject_cast<const QAbstractSpinBox*>(&box) ||
        (owner && qobject_cast<const QAbstractSpinBox*>(owner)))
        return BoxKind::Number;
    if (asksForFormula(box))
        return BoxKind::Formula;
    // Numbers stand to the right, so a box that shows its text there takes a number.
    if (const auto* line = qobject_cast<const QLineEdit*>(&box); line && line->alignment() & Qt::AlignRight)
        return BoxKind::Number;
    return BoxKind::Words;
}

QString plausibleText(BoxKind kind, std::mt19937& random) {
    static const QStringList numbers{"4", "12.5", "-3", "0", "100", "2.75", "1e3", "0.05", "360", "7"};
    // Each names three variables or more, as a formula does that is to be filled in and worked.
    static const QStringList formulas{"y = a*b + c",     "a + 10 * b - c", "x^2 - y / z", "2 * r + h * w",
                                      "p * (1 + i) ^ n", "area = w * h",   "v = d / t",   "(a + b + c) / 3"};
    static const QStringList words{"Rent", "north field", "Jan 3", "total", "A1", "Smith & Co", "12 pack"};
    if (std::bernoulli_distribution(rubbishShare)(random))
        return rubbish(random);
    switch (kind) {
    case BoxKind::Formula: return pick(formulas, random);
    case BoxKind::Number: return pick(numbers, random);
    case BoxKind::Words: break;
    }
    return std::bernoulli_distribution(0.5)(random) ? pick(words, random) : pick(numbers, random);
}

} // namespace nb::monkey
