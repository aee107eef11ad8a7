#include "platform/script/routines.h"

#include "platform/core/error.h"

namespace nb {

QString Routine::signature() const {
    return name() + "(" + call.argumentNames().join(", ") + ")";
}

void Routines::Category::addCallable(const Callable& callable, const QString& help) const {
    routines_.add({callable, name_, help});
}

void Routines::add(const Routine& routine) {
    routines_[routine.name().toUpper()] = routine;
    ++additions_;
    if (!categories_.contains(routine.category))
        categories_.append(routine.category);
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
