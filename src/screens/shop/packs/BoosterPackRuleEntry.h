#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/shop/packs/BlueprintItemContext.h")

namespace wrenfall {

class BlueprintItemContext;
class BoosterPackContext;
struct BoosterPackRule;

/// A pack's guarantee, and the blueprints that can fulfil it.
class BoosterPackRuleEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(BlueprintItemContext, BlueprintItems)
    BOUND(QString, Text)
    BOUND(int, Count, 0)
    /// The revealed blueprints that fulfil it.
    BOUND(int, Found, 0)

public:
    BoosterPackRuleEntry(BoosterPackContext& pack, const BoosterPackRule& rule);

private:
    void WriteText();

    QString tag;
    Subscription languageChanges;
};

} // namespace wrenfall
