#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/shop/items/BaseItemEntry.h")
Q_MOC_INCLUDE("screens/shop/items/PremiumItemEntry.h")
Q_MOC_INCLUDE("screens/shop/items/VideoItemEntry.h")

namespace wrenfall {

class BaseItemEntry;
class IAPPopupContext;
class PremiumItemEntry;
class VideoItemEntry;

/// One family of the shop's items, such as the time warps, and the video that gives one away.
class PremiumTabContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The tab's name; for a booster, also the name of its timed bonus.
    BOUND(QString, ShortTitle)
    /// Phrase keys.
    BOUND(QString, TabTitle)
    BOUND(QString, TabDescription)
    /// Fills the description's {0}.
    BOUND(int, DescriptionArgument, 0)
    /// How long the tab's bonus still runs in the shown workshop.
    BOUND(QString, TabRemainingTime)
    /// A video has just become available, and the player has not looked yet.
    BOUND(bool, BlinkButton, false)
    BOUND(bool, VideoAvailable, false)
    BOUND(bool, RestartAvailable, true)
    BOUND(bool, AllowsVideoPlacements, true)
    /// Pressed or hovered.
    BOUND(bool, IsFocused, false)
    /// The entry under the pointer.
    BOUND(wrenfall::BaseItemEntry*, SelectedItem, nullptr)
    BOUND_CHILD(VideoItemEntry, VideoItem)
    BOUND_LIST(PremiumItemEntry, PremiumItems)

public:
    static inline const QStringList TSHIRT_SIZES{u"S"_s, u"M"_s, u"L"_s, u"XL"_s};
    /// Seconds. Beyond this much speed boost, no video adds to it.
    static constexpr double MAX_PROLONGED_SPEED = 43'200;

    /// A tab without a video item has an empty `videoItemName`.
    PremiumTabContext(IAPPopupContext& gemShop, const QString& tabName, const QStringList& itemNames,
                      const QStringList& iconNames, const QString& videoItemName, const QString& placement);
    ~PremiumTabContext() override;

    /// The video offer is followed every frame, for the button's dot. The entries, the video's among them, only while
    /// `withEntries`: while nothing shows them, what they show is left as it was.
    void Update(float elapsed, bool withTimerTexts, bool withEntries = true);
    /// Brings the entries up to date at once, for a screen that is about to show them.
    void ShowEntries();

    /// Quick-access panels that show this tab's entries, opening, open or closing.
    int OpenPanels = 0;

    Q_INVOKABLE void OnMouseIn();
    Q_INVOKABLE void OnMouseOut();
    void OnSelectItem(BaseItemEntry* entry);
    void OnUnselectItem(BaseItemEntry* entry);
    /// Opens where this tab's items are sold.
    Q_INVOKABLE void OpenItemShopTab();
    /// Opens the item shop; its "Bonus" tabs are called "Booster" there.
    static void OpenShopTab(const QString& tabName, const QString& placement);
    Q_INVOKABLE void OpenIAPShop();

private:
    void UpdateVideoOffer();
    void UpdateRemainingTime();

    IAPPopupContext& iapContext;
    bool isSpeed = false;
};

} // namespace wrenfall
