#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class BoosterPackContext;
struct FactoryTemplate;

/// A blueprint that a pack's rule can bring. A tap tells its name.
class BlueprintItemContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The factory's name, which is also the phrase of its product.
    BOUND(QString, LocaKey)
    BOUND(QString, Icon)
    BOUND(bool, Tooltip, false)

public:
    BlueprintItemContext(BoosterPackContext& pack, const FactoryTemplate& factory);

    const FactoryTemplate& Template;

    /// Shows this one's tooltip alone, or hides it.
    Q_INVOKABLE void OnTooltip();

private:
    BoosterPackContext& pack;
};

} // namespace wrenfall
