#pragma once

#include <QQuickItem>

namespace wrenfall {

/// Marks the button that received rewards of one kind fly to, wherever on the screen they start.
class RewardDestination : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Place place MEMBER place REQUIRED)

public:
    enum class Place {
        TimeWarpItemsPos,
        ClickerItemsPos,
        MerchantItemsPos,
        OfflineItemsPos,
        ResearchItemsPos,
        DynastyPos,
        GemsPos
    };
    Q_ENUM(Place)

    RewardDestination() { all << this; }
    ~RewardDestination() override { all.removeOne(this); }

    static Place PlaceFor(const QString& rewardIcon);
    /// The newest visible mark of that place, or none.
    static const RewardDestination* Find(Place place);

private:
    static inline QList<const RewardDestination*> all;

    Place place = Place::DynastyPos;
};

} // namespace wrenfall
