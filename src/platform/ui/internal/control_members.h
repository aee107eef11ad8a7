#pragma once

#include "platform/script/script_object.h"

#include <memory>

namespace nb {

class Control;

/// Answers scripts for the controls inside a control and for the members that all controls of its
/// kind have. Those members are made when the first of them is asked for.
class ControlMembers : public Object {
public:
    explicit ControlMembers(Control& control) : control_(control) {}

    bool hasMember(const QString& name) override;
    Value member(const QString& name) override;
    void setMember(const QString& name, const Value& value) override;
    Value callMember(const QString& name, Arguments arguments) override;

private:
    Control* child(const QString& name) const;
    ScriptObject& standard();

    Control& control_;
    std::unique_ptr<ScriptObject> standard_;
};

} // namespace nb
