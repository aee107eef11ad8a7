/*
 * Ties the function of a key to its caption, which is the only record of it. A left click reads
 * the caption at that moment and runs what it names, and a right-click opens a menu whose entries
 * write another caption. Saving and restoring the captions in the key caption table is therefore
 * enough to bring the functions back. The constructor connects the keys, then restores their
 * captions, and has them saved when the window closes. Scripts reach the same steps through
 * members of the window.
 */
#include "memory/panel/function_keys.h"

#include "calc/engine/calculator.h"
#include "memory/memory.h"
#include "memory/operations/global_functions.h"
#include "memory/operations/key_functions.h"
#include "memory/panel/key_captions.h"
#include "memory/panel/tips.h"
#include "platform/tables/store.h"
#include "platform/ui/menus/context_menu.h"

namespace nb::memory {

namespace {

// Position 1 gets the name Command46, position 2 Command47, and position 8 Command53.
constexpr int firstKeyNumber = 46;
constexpr int sparePosition = 5;
constexpr int globalKeyRecord = setSize + 1;
constexpr int rowKeyWidth = 34;
constexpr int globalKeyDigits = 9;

// The entry is greyed while the key already has this code. The key is captured by reference, so it
// must outlive the menu.
MenuItem setToBar(const Key& key, const QString& prompt, const QString& code, Action define) {
    return bar("Set to " + prompt, std::move(define)).disabledWhen([&key, code] {
        return key.caption().trimmed() == code;
    });
}

} // namespace

FunctionKeys::FunctionKeys(Window& window, Memory& memory) : PanelPart(window, memory) {
    // The handlers keep a reference to their key. A deque leaves its elements in place as it grows
    // at the end, where a vector would move them and leave those references dangling.
    for (int position = 1; position <= setSize; ++position)
        connectRowKey(rowKeys_.emplace_back(window, QString("Command%1").arg(firstKeyNumber + position - 1)),
                      position);
    connectRowKey(spareKey_, sparePosition);
    spareKey_.setVisible(false);
    connectGlobalKey();

    // Needs all the row keys in place, because at() throws for a position that has none.
    restoreCaptions();
    window.onClose([this] { saveCaptions(); });

    window.addValue("PopMenuRet", "");
    window.addMethod("DefineGAM(caption)", [this](const QString& code) { defineGlobalKey(code); });
    window.addMethod("SaveCalcButtons", [this] { saveCaptions(); });
    window.addMethod("RestoreCalcButtons", [this] { restoreCaptions(); });
    window.addMethod("ResetCalcButtons", [this] { resetCaptions(); });
}

void FunctionKeys::connectRowKey(Key& key, int position) {
    makeNarrow(key);
    key.setFixedWidth(rowKeyWidth);
    // Passed as a function, so the tip follows the caption and the cell that the position shows
    // when it runs. A caption that names no known function gives an empty tip.
    key.setToolTip([this, &key, position] {
        const KeyFunction* function = findKeyFunction(key.caption());
        return function ? functionKeyTip(memory_, *function, memory_.displayed().cellAt(position))
                        : QString();
    });
    // By way of the window's member, because a script may have given the key a cell function's name.
    key.onClick([this, &key, position] { callMethod(window_, "Memfn", {key.caption(), position}); });
    key.onRightClick([this, &key] { offerRowFunctions(key); });
}

void FunctionKeys::offerRowFunctions(Key& key) {
    Menu menu;
    for (const KeyFunction& function : keyFunctions()) {
        if (function.startsGroup)
            menu.push_back(separator());
        const QString code = function.code;
        // Only the prompt gets the addition; the caption and PopMenuRet receive the bare code, by
        // which the function is looked up.
        menu.push_back(setToBar(key, code == swapCode ? code + "(Swap)" : code, code, [this, &key, code] {
            window_.setMember("PopMenuRet", code);
            key.setCaption(code);
            saveCaptions();
        }));
    }
    // Set before the menu opens, so that "x" remains when the user picks nothing; a choice
    // overwrites it with its code.
    window_.setMember("PopMenuRet", "x");
    showContextMenu(context_, menu);
}

void FunctionKeys::connectGlobalKey() {
    globalKey.setWidthInDigits(globalKeyDigits);
    setTipOnceEntered(globalKey,
                      "Add current calc level to each memory value and update the memory to the new value",
                      [this] { return globalKeyTip(memory_, globalKey.caption()); });
    globalKey.onClick([this] { applyGlobalCode(memory_, globalKey.caption()); });
    globalKey.onRightClick([this] { offerGlobalCodes(); });
    followMemoryAndLevel([this] { enableGlobalKey(); });
}

void FunctionKeys::offerGlobalCodes() {
    Menu menu;
    for (const QStringList& group : globalCodes()) {
        if (!menu.empty())
            menu.push_back(separator());
        for (const QString& code : group) {
            // Closes up the double space for display only. The code keeps it, since the caption is
            // compared with the code as it stands.
            const QString prompt = QString(code).replace("Z  >", "Z >");
            menu.push_back(setToBar(globalKey, prompt, code, [this, code] { defineGlobalKey(code); }));
        }
    }
    showContextMenu(context_, menu);
}

void FunctionKeys::defineGlobalKey(const QString& code) {
    globalKey.setCaption(code);
    enableGlobalKey();
}

void FunctionKeys::enableGlobalKey() {
    // A code with a slash needs a calculator value other than 0; other codes are available at any
    // value. This has to be looked at again whenever either the caption or the value changes.
    globalKey.setEnabled(!globalKey.caption().contains('/') || memory_.calculator().value() != 0);
}

void FunctionKeys::saveCaptions() {
    Table& captions = context_.store[keyCaptionTable];
    for (int position = 1; position <= setSize; ++position)
        captions[position].set(keyCaptionTable.caption, at(position).caption());
    captions[globalKeyRecord].set(keyCaptionTable.caption, globalKey.caption());
}

void FunctionKeys::restoreCaptions() {
    Table& captions = context_.store[keyCaptionTable];
    for (int position = 1; position <= setSize; ++position)
        at(position).setCaption(captions[position][keyCaptionTable.caption].trimmed());
    // Goes through defineGlobalKey so that the key is also enabled or disabled to suit the
    // restored caption.
    defineGlobalKey(captions[globalKeyRecord][keyCaptionTable.caption].trimmed());
}

void FunctionKeys::resetCaptions() {
    for (Key& key : rowKeys_)
        key.setCaption("+");
    defineGlobalKey(defaultGlobalCode);
    saveCaptions();
}

} // namespace nb::memory
