/*
 * Lets references notice that their object has gone: they share a cell that points to the object
 * and is set to null when it is destroyed or revokes them.
 */
#include "platform/core/object.h"

#include "platform/core/error.h"

namespace nb {

Object::~Object() {
    if (anchor_)
        *anchor_ = nullptr;
}

void Object::setMemberAt(const QString& name, std::span<const Value>, const Value&) {
    throw Error(QString("'%1' is not an array.").arg(name.toUpper()), name);
}

// The emptied cell stays with the object, so references made later get it too.
void Object::revokeReferences() {
    *anchor() = nullptr;
}

const std::shared_ptr<Object*>& Object::anchor() {
    if (!anchor_)
        anchor_ = std::make_shared<Object*>(this);
    return anchor_;
}

ObjectRef::ObjectRef(Object& object) : anchor_(object.anchor()) {}

// Points at the object's cell but shares ownership of the object, so it equals a plain reference
// to it. `owned` must not be null.
ObjectRef::ObjectRef(std::shared_ptr<Object> owned) : anchor_(owned, owned->anchor().get()) {}

Object& ObjectRef::operator*() const {
    if (Object* object = get())
        return *object;
    throw Error("The window or object has been closed.");
}

} // namespace nb
