#include "platform/output/reports/reports.h"

#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "platform/script/script_object.h"
#include "platform/ui/context.h"

#include <map>
#include <memory>

namespace nb::output {
namespace {

/// The blank keeps scripts from naming it.
constexpr auto catalogueName = "report layouts";

/// The layouts of one program. Like all that is program-wide, it lives in the interpreter.
struct Catalogue : ScriptObject {
    /// By name in upper case.
    std::map<QString, Layout> layouts;
};

std::map<QString, Layout>& layoutsOf(Context& context) {
    if (!context.interpreter.has(catalogueName))
        context.interpreter.set(catalogueName, ObjectRef(std::make_shared<Catalogue>()));
    return static_cast<Catalogue*>(context.interpreter.findObject(catalogueName))->layouts;
}

} // namespace

void addLayout(Context& context, Layout layout) {
    const QString key = layout.name.toUpper();
    layoutsOf(context).insert_or_assign(key, std::move(layout));
}

Layout findLayout(Context& context, const QString& name) {
    const auto& layouts = layoutsOf(context);
    const auto found = layouts.find(name.toUpper());
    if (found == layouts.end())
        throw Error(QString("There is no report \"%1\".").arg(name), name);
    return found->second;
}

QStringList layoutNames(Context& context) {
    QStringList names;
    for (const auto& [name, layout] : layoutsOf(context))
        names += name;
    return names;
}

} // namespace nb::output
