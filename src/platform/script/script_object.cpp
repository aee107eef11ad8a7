/*
 * Answers reads, writes and calls of members by looking the name up in a map of callables. The
 * object's own members come first, then the fallbacks; a name that neither has is an error. What
 * happens to a member that is found depends on its form: a property gives a value, whose array
 * elements can be indexed, while methods and indexed members take the arguments themselves.
 */
#include "platform/script/script_object.h"

#include "platform/core/array.h"
#include "platform/core/error.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace nb {
namespace {

[[noreturn]] void refuse(const QString& name, const QString& complaint) {
    throw Error(QString("The member '%1' %2.").arg(name.toUpper(), complaint));
}

ArrayRef arrayIn(const Value& value, const QString& name) {
    if (!value.isArray())
        refuse(name, "is neither a method nor an array");
    return value.array();
}

// Clamps first, because converting a double outside the range of int is undefined. So 3e9 becomes
// 2147483647, and 2.9 loses its fraction and becomes 2.
int toIndex(const Value& value) {
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value.number(), -limit, limit));
}

} // namespace

struct ScriptObject::Member {
    MemberForm form;
    Callable read;
    Callable write;
};

struct ScriptObject::Members {
    /// By name in upper case.
    std::map<QString, Member> byName;
    std::vector<ObjectRef> fallbacks;

    // The first fallback that has the name wins, so the order of `addFallback` calls matters.
    // Empty references are skipped.
    Object* fallbackWith(const QString& name) const {
        for (const ObjectRef& other : fallbacks) {
            if (other && other->hasMember(name))
                return other.get();
        }
        return nullptr;
    }
};

ScriptObject::ScriptObject() : members_(std::make_unique<Members>()) {}

// The body runs before `members_` is destroyed, so the references are revoked while the member
// table still exists.
ScriptObject::~ScriptObject() {
    revokeReferences();
}

// The whole entry is replaced, setter included: a read-only property put over a writable one
// leaves no old setter behind. An empty `write` marks a member that cannot be set.
void ScriptObject::add(MemberForm form, const Callable& read, const Callable& write) {
    members_->byName.insert_or_assign(read.name().toUpper(), Member{form, read, write});
}

void ScriptObject::addValue(const QString& name, const Value& initial) {
    // The getter and the setter are separate callables, so they share the value through this
    // pointer. It lives as long as either of them.
    const auto kept = std::make_shared<Value>(initial);
    addProperty(
        name, [kept] { return *kept; }, [kept](const Value& value) { *kept = value; });
}

void ScriptObject::addChild(const QString& name, const ObjectRef& child) {
    addProperty(name, [child] { return child; });
}

void ScriptObject::addLazyChild(const QString& name, std::function<ObjectRef()> build) {
    // The closure keeps the child between reads, hence `mutable`. An empty reference is tested on
    // each read, which covers both the first use and a child that has gone.
    addProperty(name, [build = std::move(build), child = ObjectRef()]() mutable {
        if (!child)
            child = build();
        return child;
    });
}

void ScriptObject::addFallback(const ObjectRef& other) {
    members_->fallbacks.push_back(other);
}

void ScriptObject::removeMember(const QString& name) {
    members_->byName.erase(name.toUpper());
}

QStringList ScriptObject::memberNames() const {
    QStringList names;
    for (const auto& [name, member] : members_->byName)
        names.append(name);
    return names;
}

const ScriptObject::Member* ScriptObject::find(const QString& name) const {
    const auto found = members_->byName.find(name.toUpper());
    return found == members_->byName.end() ? nullptr : &found->second;
}

Object& ScriptObject::fallbackFor(const QString& name) const {
    if (Object* other = members_->fallbackWith(name))
        return *other;
    throw Error(QString("The object has no member '%1'.").arg(name.toUpper()), name);
}

bool ScriptObject::hasMember(const QString& name) {
    return find(name) || members_->fallbackWith(name);
}

Value ScriptObject::member(const QString& name) {
    const Member* member = find(name);
    if (!member)
        return fallbackFor(name).member(name);
    if (member->form != MemberForm::Property)
        refuse(name,
               member->form == MemberForm::Method ? "is a method and needs parentheses" : "needs an index");
    return member->read();
}

void ScriptObject::setMember(const QString& name, const Value& value) {
    const Member* member = find(name);
    if (!member)
        return fallbackFor(name).setMember(name, value);
    // An own member hides the fallbacks even when it cannot be set: the write is refused here and
    // not passed on.
    if (!member->write)
        refuse(name, "cannot be set");
    if (member->form == MemberForm::Indexed)
        refuse(name, "needs an index");
    member->write({&value, 1});
}

Value ScriptObject::callMember(const QString& name, Arguments arguments) {
    const Member* member = find(name);
    if (!member)
        return fallbackFor(name).callMember(name, arguments);
    if (member->form != MemberForm::Property)
        return member->read(arguments);
    // For a property, `name(2)` means element 2 of the array that it reads as. The temporary array
    // reference lasts until the element has been copied into the result.
    return elementAt(*arrayIn(member->read(), name), arguments);
}

void ScriptObject::setMemberAt(const QString& name, Arguments indexes, const Value& value) {
    const Member* member = find(name);
    if (!member)
        return fallbackFor(name).setMemberAt(name, indexes, value);
    if (member->form == MemberForm::Property) {
        // The element is changed in place in the array that the getter returns; the property's
        // setter is not called.
        const ArrayRef array = arrayIn(member->read(), name);
        elementAt(*array, indexes) = value;
        return;
    }
    if (!member->write)
        refuse(name, "cannot be set");
    // The setter expects the value after the indexes: setting `Stack(2, 3)` to 5 passes 2, 3, 5.
    std::vector<Value> arguments(indexes.begin(), indexes.end());
    arguments.push_back(value);
    member->write(arguments);
}

Value callMethod(Object& object, const QString& name, std::initializer_list<Value> arguments) {
    return object.callMember(name, arguments);
}

// Returns a reference, so that `setMemberAt` can assign through it. No index, or more than two, is
// an error.
Value& elementAt(Array& array, Arguments indexes) {
    if (indexes.size() == 1)
        return array.at(toIndex(indexes[0]));
    if (indexes.size() == 2)
        return array.at(toIndex(indexes[0]), toIndex(indexes[1]));
    throw Error("An array takes one or two indexes.");
}

} // namespace nb
