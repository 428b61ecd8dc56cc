#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class FriendsContext;

/// One portrait that the player may choose for the dynasty.
class PortraitContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int PortraitIndex MEMBER PortraitIndex CONSTANT)

    BOUND(QString, Portrait)
    BOUND(bool, Highlight, false)

public:
    PortraitContext(FriendsContext& parent, int index);

    /// 1 to 52.
    int PortraitIndex;

    /// "Character/07" for 7.
    static QString SpriteOf(int portrait);

    Q_INVOKABLE void OnSelect();

private:
    FriendsContext& parent;
};

} // namespace wrenfall
