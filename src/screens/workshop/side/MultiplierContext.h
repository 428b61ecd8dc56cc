#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/workshop/side/MultiplierEntry.h")

namespace wrenfall {

class BonusManager;
class GameViewContext;
class MultiplierEntry;

/// The multipliers of a workshop, one row each. Its update is also how a premium purchase reaches them.
class MultiplierContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(MultiplierEntry, MultiplierEntries)
    /// The row whose breakdown is open, or none.
    BOUND(wrenfall::MultiplierEntry*, CurrentDetails, nullptr)
    /// The two rows that other tabs show as well.
    BOUND(wrenfall::MultiplierEntry*, ResearchMultiplier, nullptr)
    BOUND(wrenfall::MultiplierEntry*, VendorMultiplier, nullptr)

public:
    MultiplierContext(BonusManager& model, const GameViewContext& parentContext);

    void Update(float elapsed);
    /// Opens the row's breakdown in place of any other.
    void SelectMultiplier(MultiplierEntry& entry);
    void DeselectMultiplier();

private:
    BonusManager& model;
    int currentInventoryVersion = -1;
};

} // namespace wrenfall
