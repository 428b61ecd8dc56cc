#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "screens/workshop/buying/MultiBuyContext.h"

namespace wrenfall {

class FactoryModel;
class GameModel;
class GameViewContext;
class ResearchEntry;

/// The scientists of a workshop, and the products that wait to be researched or built.
class ResearchContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// One entry per factory. Both lists are in the model's order.
    BOUND_LIST(ResearchEntry, AllProducts)
    /// Borrows the entries that can be researched or built, and the auto-builder's target.
    BOUND_LIST(ResearchEntry, Researchs)

    BOUND_CHILD(MultiBuyContext, BuyContext)
    /// What the hire button offers in its current mode.
    BOUND(int, NumUpgrades, 0)
    BOUND(double, ResearchPointPrice, -1)
    BOUND(bool, HasEnoughMoney, true)
    BOUND(bool, FlashNotEnoughMoney, false)

    /// The scientists, and their research per second.
    BOUND(double, ResearchPointCount, -1)
    BOUND(double, ModifiedResearchPoints, -1)
    BOUND(bool, ShowBadge, false)
    /// The name of the product being researched, empty while the scientists are idle: the others' buttons switch.
    BOUND(QString, ActiveResearch)

public:
    /// The side panel's tab that lists the products; an empty tab is this one.
    static inline const QString PRODUCTS_TAB = u"Products"_s;
    /// Whether the side panel's `tab` is the one that lists the products.
    static bool ListsProducts(const QString& tab) { return tab.isEmpty() || tab == PRODUCTS_TAB; }

    ResearchContext(GameModel& model, GameViewContext& viewContext);

    void Update(float elapsed);
    /// Brings the rows up to date at once, for the tab that is about to show them. While another tab shows, they rest.
    void RefreshEntries();

    /// Lists the factories that have come to qualify.
    void CheckForNewResearchs();
    void RecreateResearchs();
    /// Reads anew which products are set aside.
    void ReinitAllProducts();
    void RemoveAsDeploy(const QString& name);
    /// With the name of a product that was set aside, or with none for one that was taken up again.
    void OnFactoryMinimized(const QString& name);

    void DoResearch(const QString& researchName);
    /// Builds a factory's first levels. The caller has checked the money.
    void DoDeploy(const QString& name, double price, int amount);
    void OnSelect(const QString& name);
    void BuyResearchPoint();

private:
    bool Qualifies(const FactoryModel& factory) const;
    void RefreshScientists();
    void DoUpdatePriceAndAmounts(BuyMode mode);
    void RefreshBlueprintLinks();
    bool IsShown() const;

    GameModel& model;
    GameViewContext& viewContext;
    /// As of the last look for new entries.
    const FactoryModel* currentResearch = nullptr;
    const FactoryModel* currentAutoBuild = nullptr;
    /// As of the last price.
    double money = -1;
    /// As of the last look at the blueprint links.
    int blueprintLinkLookups = -1;
    bool wasGuest = false;
    Subscription researchChanges;
};

} // namespace wrenfall
