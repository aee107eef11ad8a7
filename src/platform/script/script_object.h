#pragma once

#include "platform/core/object.h"
#include "platform/script/callable.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

namespace nb {

/// An object to which anybody can add members, one line each. Names ignore case, and a member
/// replaces an earlier one of its name. Functions are converted as `conversion.h` says, and what
/// they refer to must live as long as the member.
class ScriptObject : public Object {
public:
    ScriptObject();
    ~ScriptObject() override;

    /// `addMethod("Scroll(direction, noBackup)", [this](int direction, bool noBackup) { ... })`
    template <class Function>
    void addMethod(const QString& signature, Function function) {
        add(MemberForm::Method, Callable(signature, std::move(function)), {});
    }

    /// A property that can only be read.
    template <class Getter>
    void addProperty(const QString& name, Getter get) {
        add(MemberForm::Property, Callable(name, std::move(get)), {});
    }
    template <class Getter, class Setter>
    void addProperty(const QString& name, Getter get, Setter set) {
        add(MemberForm::Property, Callable(name, std::move(get)), Callable(name, std::move(set)));
    }

    /// A property that reads and writes a variable.
    template <class T>
    void addVariable(const QString& name, T& variable) {
        addProperty(
            name, [&variable] { return variable; }, [&variable](const T& value) { variable = value; });
    }

    /// A property that the object keeps itself and that takes any kind. An array's elements can be
    /// reached by index.
    void addValue(const QString& name, const Value& initial);

    /// A member that scripts use like an array: `addIndexed("Stack(row, column)", get, set)`.
    /// The getter takes the indexes, the setter the indexes and then the value.
    template <class Getter>
    void addIndexed(const QString& signature, Getter get) {
        add(MemberForm::Indexed, Callable(signature, std::move(get)), {});
    }
    template <class Getter, class Setter>
    void addIndexed(const QString& signature, Getter get, Setter set) {
        add(MemberForm::Indexed, Callable(signature, std::move(get)), Callable(signature, std::move(set)));
    }

    /// An object inside this one. It may go first.
    void addChild(const QString& name, const ObjectRef& child);
    /// A child that is built when it is first asked for, and again if it has gone.
    void addLazyChild(const QString& name, std::function<ObjectRef()> build);

    /// Lets another object answer for the names that this one lacks.
    void addFallback(const ObjectRef& other);

    void removeMember(const QString& name);
    /// The names of the object's own members, in upper case and in order.
    QStringList memberNames() const;

    bool hasMember(const QString& name) override;
    Value member(const QString& name) override;
    void setMember(const QString& name, const Value& value) override;
    Value callMember(const QString& name, Arguments arguments) override;
    void setMemberAt(const QString& name, Arguments indexes, const Value& value) override;

private:
    enum class MemberForm { Method, Property, Indexed };
    struct Member;
    struct Members;

    void add(MemberForm form, const Callable& read, const Callable& write);
    const Member* find(const QString& name) const;
    Object& fallbackFor(const QString& name) const;

    std::unique_ptr<Members> members_;
};

/// Calls a method by name: `callMethod(*window, "Scroll", {1, true})`.
Value callMethod(Object& object, const QString& name, std::initializer_list<Value> arguments = {});

/// The element of an array that one or two indexes name.
Value& elementAt(Array& array, Arguments indexes);

} // namespace nb
