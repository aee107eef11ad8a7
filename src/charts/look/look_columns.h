#pragma once

#include "charts/look/look_fields.h"
#include "platform/tables/schema.h"

#include <QStringList>

#include <vector>

namespace nb::charts {

/// The kind of control that edits a stored field of a look.
enum class ColumnKind { Text, FontName, Color, Flag, Number, Choice, Options };

/// How the value of a control relates to the setting of the look that it edits.
enum class Unit {
    Same,
    Percent,  ///< A transparency in percent for an alpha.
    Position, ///< A place in a list, counted from 1, for a number counted from 0.
    Tenths,   ///< Tenths for a share from 0 to 1.
};

/// One field of a stored look: the table's field, the dialog's control that shows it and the
/// setting of the chart that it stands for. Parameter sets and colour profiles are lists of these,
/// and their tables, their dialogs' controls and their applying to a chart all follow the list.
struct LookColumn {
    QString column;
    QString control;
    QString setting = {}; ///< The look's setting; empty where the dialog keeps the value alone.
    ColumnKind kind = ColumnKind::Number;
    Unit unit = Unit::Same;
    double lowest = 0;
    double highest = 0;
    double step = 1;
    QStringList choices = {}; ///< The entries of a list; empty where they come from a table.
    QString caption = {};     ///< The caption of a check box.

    /// The value of the control for the chart's setting.
    Value fromLook(const chart::Look& look) const;
    /// Sets the chart's setting from the value of the control.
    void toLook(chart::Look& look, const Value& value) const;
    /// What a stored field holds.
    FieldKind fieldKind() const;
};

/// The 60 fields of a chart parameter set: titles, labels and their fonts, colours and turns.
const std::vector<LookColumn>& parameterSetColumns();

/// The 33 fields of a colour profile, besides its name, in the order in which they are applied.
const std::vector<LookColumn>& profileColumns();

/// The column of that name in a list; an Error when there is none.
const LookColumn& columnNamed(const std::vector<LookColumn>& columns, const QString& column);

/// Percent and alpha as both look dialogs convert them: 75 % is 64, and 64 reads as 75 %.
int transparencyOfAlpha(int alpha);

} // namespace nb::charts
