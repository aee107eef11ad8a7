/*
 * Keeps the registered routines in one map under upper-case names and runs them by name. A
 * category hands its callables to `Routines::add`, the one place that changes the map, the list of
 * headings and the count of additions. Calls look the name up through `find` and throw when it is
 * missing.
 */
#include "platform/script/routines.h"

#include "platform/core/error.h"

#include <algorithm>
#include <utility>

namespace nb {

QString Routine::signature() const {
    return name() + "(" + call.argumentNames().join(", ") + ")";
}

void Routines::Category::addCallable(const Callable& callable, const QString& help) const {
    routines_.add({callable, name_, help});
}

void Routines::add(const Routine& routine) {
    // A new name gets an empty routine here, so `replaced` is null below and no heading is
    // dropped. Assigning into the existing map entry, not erasing and inserting, is what keeps
    // pointers from `find` good.
    Routine& slot = routines_[routine.name().toUpper()];
    const QString replaced = std::exchange(slot, routine).category;
    ++additions_;
    if (!categories_.contains(routine.category))
        categories_.append(routine.category);
    // A heading whose only routine moved elsewhere would stand empty in the catalogues.
    const auto uses = [this](const QString& category) {
        return std::ranges::any_of(routines_,
                                   [&](const auto& entry) { return entry.second.category == category; });
    };
    // The slot already holds the new routine by now. If the last routine of "Finance" moves to
    // "Loans", "Loans" is appended and "Finance" goes; if the heading is unchanged, the slot
    // itself still counts as a use.
    if (!replaced.isNull() && !uses(replaced))
        categories_.removeAll(replaced);
}

const Routine* Routines::find(const QString& name) const {
    const auto found = routines_.find(name.toUpper());
    return found == routines_.end() ? nullptr : &found->second;
}

Routine* Routines::find(const QString& name) {
    return const_cast<Routine*>(std::as_const(*this).find(name));
}

Value Routines::call(const QString& name, Arguments arguments) const {
    const Routine* routine = find(name);
    if (!routine)
        throwUnknownRoutine(name);
    return routine->call(arguments);
}

Value Routines::call(const QString& name, std::initializer_list<Value> arguments) const {
    return call(name, Arguments(arguments));
}

std::vector<const Routine*> Routines::all() const {
    std::vector<const Routine*> result;
    for (const auto& [key, routine] : routines_)
        result.push_back(&routine);
    return result;
}

void throwUnknownRoutine(const QString& name) {
    throw Error(QString("File '%1.prg' does not exist").arg(name.toLower()));
}

} // namespace nb
