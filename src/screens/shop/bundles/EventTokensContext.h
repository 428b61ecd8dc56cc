#pragma once

#include "screens/shop/bundles/ItemEntryContext.h"

namespace wrenfall {

struct BoosterPackTemplate;

/// The running event's tokens in a bundle. A tap shows the pack that they open.
class EventTokensContext : public wrenfall::ItemEntryContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// The pack may be none.
    EventTokensContext(BundleContext& bundle, std::shared_ptr<const BoosterPackTemplate> pack, const QString& icon,
                       int amount);

    Q_INVOKABLE void OnOpenBoosterPack();
    void OnClick() override { OnOpenBoosterPack(); }

private:
    std::shared_ptr<const BoosterPackTemplate> boosterTemplate;
};

} // namespace wrenfall
