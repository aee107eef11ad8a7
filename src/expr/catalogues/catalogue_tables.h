#pragma once

#include "platform/tables/field.h"

#include <QStringList>

namespace nb {
class Routines;
class Store;
} // namespace nb

namespace nb::expr {

/// One operator or function of the math-function catalogue. `function` is what is copied.
struct MathFunctionSchema : Schema {
    using Schema::Schema;
    TextField function{*this, "function"};
    TextField description{*this, "descript"};
    TextField category{*this, "c_category"};
    /// The user's own notes, which a refresh keeps.
    MemoField details{*this, "details"};
};
inline const MathFunctionSchema mathFunctionTable{"MathFunctions"};

/// The headings of the math-function catalogue, in their order; the first two hold operators.
struct MathCategorySchema : Schema {
    using Schema::Schema;
    TextField name{*this, "fncategory"};
};
inline const MathCategorySchema mathCategoryTable{"MFCategories"};

/// One routine of the script-function catalogue, with the codes of its categories one after another.
struct ScriptFunctionSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "cfunctname"};
    MemoField description{*this, "cfunctdesc"};
    TextField codes{*this, "cncat"};
    /// Set once the user has changed the description, which a refresh then keeps.
    FlagField edited{*this, "ledited"};
};
inline const ScriptFunctionSchema scriptFunctionTable{"ScriptFunctions"};

/// The headings of the script-function catalogue, each with its code.
struct ScriptCategorySchema : Schema {
    using Schema::Schema;
    TextField name{*this, "category"};
    TextField code{*this, "cncat"};
};
inline const ScriptCategorySchema scriptCategoryTable{"ScriptFnCategories"};

/// The two headings that hold the language's operators.
inline const QStringList operatorCategories{"Arithmetic Operators", "Comparison and Logical Operators"};

/// Makes the math-function tables list every operator and every routine of the registry, and
/// nothing else. The user's notes stay with their entries.
void refreshMathCatalogue(Store& store, const Routines& routines);

/// Makes the script-function tables list every routine of the program's own. Descriptions that
/// the user has edited stay.
void refreshScriptCatalogue(Store& store, const Routines& routines);

/// The code of the n-th script category, counted from 1: "<01>", "<02>" …
QString categoryCode(int position);

} // namespace nb::expr
