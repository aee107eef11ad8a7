#pragma once

#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/window.h"

namespace nb::memory {

class Memory;

/// The note of one cell, beside the row of the panel that it was opened from. The wheel over its
/// picture moves it to the cell before or after.
class NotesWindow : public Window {
public:
    static constexpr const char* moduleName = "MemNotes";
    static constexpr const char* publishedName = "oMemNotes";

    /// The arguments are the panel's position and the cell.
    NotesWindow(Context& context, Memory& memory, Arguments arguments);

private:
    void addMembers();
    void show(int cell);
    void step(bool up);
    void followCount();
    void storeNote();
    void dock();
    void restoreSize();
    void saveSize();

    Memory& memory_;
    int position_ = 1;
    int cell_ = 1;

    Label heading_{*this, "Label1", "Enter Notes for Memory Location:"};
    Label counter_{*this, "MemCell"};
    Canvas wheel_{*this, "Image1", {28, 28}};
    EditBox note_{*this, "NoteEdit"};
    Key clear_{*this, "Clr", "Clr"};
};

} // namespace nb::memory
