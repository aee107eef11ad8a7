#pragma once

#include <QString>

#include <memory>
#include <span>

namespace nb {

class Value;

/// Something with named members that scripts can reach: a window, a control, a record of values.
/// Member names ignore case. Asking for a member that is not there throws an Error.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual bool hasMember(const QString& name) = 0;
    virtual Value member(const QString& name) = 0;
    virtual void setMember(const QString& name, const Value& value) = 0;

    /// Calls a method, or reads an element of an indexed member.
    virtual Value callMember(const QString& name, std::span<const Value> arguments) = 0;

    /// Writes an element of an indexed member. An object has none unless it overrides this.
    virtual void setMemberAt(const QString& name, std::span<const Value> indexes, const Value& value);

protected:
    /// Makes every reference to this object, present or future, report that it has gone.
    void revokeReferences();

private:
    friend class ObjectRef;
    const std::shared_ptr<Object*>& anchor();

    std::shared_ptr<Object*> anchor_;
};

/// A reference to an Object that is safe to keep after the object has gone.
class ObjectRef {
public:
    ObjectRef() = default;

    /// Refers to an object that somebody else owns.
    ObjectRef(Object& object);

    /// Keeps the object alive for as long as any copy of this reference.
    explicit ObjectRef(std::shared_ptr<Object> owned);

    /// The object, or null when it has gone.
    Object* get() const { return anchor_ ? *anchor_ : nullptr; }

    /// The object. Throws when it has gone.
    Object& operator*() const;
    Object* operator->() const { return &**this; }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return anchor_ == other.anchor_; }

private:
    std::shared_ptr<Object*> anchor_;
};

} // namespace nb
