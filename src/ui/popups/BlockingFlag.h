#pragma once

#include "engine/binding/Context.h"

/// A bound flag that shows a popup. Its class declares `BlockGameInput` before it.
#define BOUND_BLOCKING(Name)                                                                                           \
    Q_PROPERTY(bool Name READ Get##Name WRITE Set##Name NOTIFY Name##Notify)                                           \
public:                                                                                                                \
    wrenfall::BlockingFlag Name{BlockGameInput};                                                                       \
    bool Get##Name() const { return Name; }                                                                            \
    void Set##Name(bool open) { Name = open; }                                                                         \
    SHOW_TO_LAYOUTS(bool, Name, Name.Property())

namespace wrenfall {

/// Whether a popup is open. Every assignment first gives its value to the flag that blocks the board, which so follows
/// the popup that was written last and not all of them together.
class BlockingFlag {
public:
    explicit BlockingFlag(QProperty<bool>& blocksInput) : blocksInput(blocksInput) {}

    BlockingFlag& operator=(bool open)
    {
        blocksInput = open;
        isOpen = open;
        return *this;
    }

    operator bool() const { return isOpen.value(); }
    QProperty<bool>& Property() { return isOpen; }
    const QProperty<bool>& Property() const { return isOpen; }

private:
    QProperty<bool>& blocksInput;
    QProperty<bool> isOpen{false};
};

} // namespace wrenfall
