#pragma once

#include "memory/cells/cell_table.h"
#include "platform/tables/field.h"
#include "platform/tables/setting.h"

namespace nb::memory {

/// The catalogue of stored memory sets, one record for each, in the order of their making.
struct SetCatalogueSchema : Schema {
    using Schema::Schema;
    IntField number{*this, "nmemset"}; ///< The record's number when it was made; never renumbered.
    TextField numberText{*this, "cmemset"};
    TextField name{*this, "cmemname"};
    DateTimeField madeAt{*this, "dtimestamp"};
    TextField tableName{*this, "ctablename"}; ///< "CalcMemory_" and six digits.
    IntField decimals{*this, "cdecimals"};    ///< The decimals-list position when it was written.
    FlagField charted{*this, "lplot"};
};
inline const SetCatalogueSchema setCatalogue{"memsetlistbig"};

/// The cells of the set on show, with their values rounded for showing.
struct ShownSetSchema : CellSchema {
    using CellSchema::CellSchema;
    NumberField shownValue{*this, "memorynf"};
};
inline const ShownSetSchema shownSet{"gridmemory"};

/// The memory as it was before a swap.
inline const CellSchema swapCopy{"TempCalc"};

/// The height of the stored sets window at its last closing.
inline const Setting<int> setsWindowHeight{"nmemht", 0};

/// Whether a text can be the name of a set's table. No other name is ever emptied or written.
bool isSetTableName(const QString& name);

} // namespace nb::memory
