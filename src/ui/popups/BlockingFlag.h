#pragma once

#include "engine/binding/Context.h"

#include <functional>
#include <vector>

/// A bound flag that shows a popup. Its class declares `BlockGameInput` and then `BlockingPopups` before it.
#define BOUND_BLOCKING(Name)                                                                                           \
    Q_PROPERTY(bool Name READ Get##Name WRITE Set##Name NOTIFY Name##Notify)                                           \
public:                                                                                                                \
    wrenfall::BlockingFlag Name{BlockingPopups};                                                                       \
    bool Get##Name() const { return Name; }                                                                            \
    void Set##Name(bool open) { Name = open; }                                                                         \
    SHOW_TO_LAYOUTS(bool, Name, Name.Property())

namespace wrenfall {

class BlockingFlag;

/// The popups of one screen that keep the board from taking input. The board stays blocked for as long as any of them
/// is open, so that a popup that closes over another leaves the one below it in charge of the board and the back key.
class BlockingPopups {
public:
    explicit BlockingPopups(QProperty<bool>& blocksInput) : blocksInput(blocksInput) {}
    BlockingPopups(const BlockingPopups&) = delete;
    BlockingPopups& operator=(const BlockingPopups&) = delete;

    /// What else blocks the board, besides the flags: a popup that is not shown by a flag of its own.
    void AlsoBlocking(std::function<bool()> isOpen) { alsoBlocking = std::move(isOpen); }
    /// Sets the blocking flag anew, after one of the others changed.
    void Recount() { blocksInput = IsAnyOpenBut(nullptr); }

private:
    friend class BlockingFlag;

    bool IsAnyOpenBut(const BlockingFlag* flag) const;

    QProperty<bool>& blocksInput;
    std::vector<const BlockingFlag*> flags;
    std::function<bool()> alsoBlocking;
};

/// Whether a popup is open. Each assignment first gives the board's blocking flag its new value: set while this popup
/// or any other of its screen is open.
class BlockingFlag {
public:
    explicit BlockingFlag(BlockingPopups& popups) : popups(popups) { popups.flags.push_back(this); }
    BlockingFlag(const BlockingFlag&) = delete;
    BlockingFlag& operator=(const BlockingFlag&) = delete;

    BlockingFlag& operator=(bool open)
    {
        popups.blocksInput = open || popups.IsAnyOpenBut(this);
        isOpen = open;
        return *this;
    }

    operator bool() const { return isOpen.value(); }
    QProperty<bool>& Property() { return isOpen; }
    const QProperty<bool>& Property() const { return isOpen; }

private:
    BlockingPopups& popups;
    QProperty<bool> isOpen{false};
};

inline bool BlockingPopups::IsAnyOpenBut(const BlockingFlag* flag) const
{
    for (const BlockingFlag* other : flags) {
        if (other != flag && *other)
            return true;
    }
    return alsoBlocking && alsoBlocking();
}

} // namespace wrenfall
