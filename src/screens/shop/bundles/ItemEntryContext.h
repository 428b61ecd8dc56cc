#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class BundleContext;

/// One kind of item in a bundle.
class ItemEntryContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, ItemName)
    BOUND(QString, Icon)
    /// 0 for a persistent upgrade.
    BOUND(int, Amount, 0)
    BOUND(bool, Tooltip, false)

public:
    ItemEntryContext(BundleContext& bundle, const QString& itemName, const QString& icon, int amount);

    /// Shows this entry's tooltip alone, or hides it.
    Q_INVOKABLE void OnTooltip();
    Q_INVOKABLE virtual void OnClick() { OnTooltip(); }

private:
    BundleContext& bundle;
};

} // namespace wrenfall
