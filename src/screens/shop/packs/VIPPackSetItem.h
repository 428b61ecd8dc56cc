#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// A festival in the list of packs that a VIP player may ask for.
class VIPPackSetItem : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The event's token.
    BOUND(QString, Name)
    BOUND(QString, Icon)

public:
    VIPPackSetItem(const QString& name, const QString& icon) : Name(name), Icon(icon) {}
};

} // namespace wrenfall
