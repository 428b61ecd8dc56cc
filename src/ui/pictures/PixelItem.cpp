#include "ui/pictures/PixelItem.h"

#include "engine/time/FrameLoop.h"

#include <QQuickWindow>

namespace wrenfall {
namespace {

/// Something that pops up from nothing is drawn for its full size.
constexpr qreal SMALLEST_SCALE = 0.2;
/// How far a running zoom may stretch the pixels.
constexpr qreal MOST_STRETCH = 1.5;

} // namespace

PixelItem::PixelItem(QQuickItem* parent) : QQuickItem(parent)
{
    Wake();
    polish();
}

void PixelItem::Wake()
{
    if (everyFrame || !FrameLoop::Instance)
        return;
    everyFrame = FrameLoop::Instance->EveryFrame(
        [this](float elapsed) {
            if (!Update(elapsed))
                everyFrame = {};
        },
        FramePhase::Late);
}

bool PixelItem::Update(float) { return isVisible() && !Measure(false); }

void PixelItem::updatePolish()
{
    if (isVisible() && std::exchange(hasJustAppeared, false))
        Measure(true);
}

void PixelItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemParentHasChanged || change == ItemSceneChange)
        FollowHolders(change == ItemParentHasChanged);
    if (change == ItemVisibleHasChanged && data.boolValue) {
        hasJustAppeared = true;
        polish();
    }
    if (change == ItemVisibleHasChanged || change == ItemParentHasChanged || change == ItemRotationHasChanged
        || change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        Wake();
}

void PixelItem::FollowHolders(bool holdersMoved)
{
    areHoldersMoved = areHoldersMoved || holdersMoved;
    // Nothing is drawn of an item that is hidden or outside a window, so it follows its holders only from the moment it
    // can be drawn, and keeps following them while hidden: a tab or popup shown again, or made and then put in its
    // place, follows the same holders without starting over.
    if (!isVisible() || !window() || (!areHoldersMoved && !holders.empty()))
        return;
    areHoldersMoved = false;
    for (const QMetaObject::Connection& connection : holders)
        disconnect(connection);
    holders.clear();
    // A hidden item measures again when it shows.
    const auto wakeIfShown = [this] {
        if (isVisible())
            Wake();
    };
    for (QQuickItem* item = this; item; item = item->parentItem()) {
        holders.push_back(connect(item, &QQuickItem::scaleChanged, this, wakeIfShown));
        if (item != this) {
            holders.push_back(connect(item, &QQuickItem::rotationChanged, this, wakeIfShown));
            holders.push_back(connect(item, &QQuickItem::parentChanged, this, [this, wakeIfShown] {
                FollowHolders(true);
                wakeIfShown();
            }));
        }
    }
}

bool PixelItem::Measure(bool atOnce)
{
    qreal measured = window() ? window()->effectiveDevicePixelRatio() : 1;
    bool isTurned = false;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        measured *= std::abs(item->scale());
        isTurned |= item->rotation() != 0;
    }

    const bool isAtRest = std::exchange(lastMeasured, measured) == measured;
    const bool adopts = atOnce || isAtRest || measured > measuredScale * MOST_STRETCH;
    if (adopts && measured >= SMALLEST_SCALE)
        measuredScale = measured;
    measuredAligned = !isTurned && measured == measuredScale;
    if (atOnce)
        beats.ShowNow();
    else if (measuredScale != pixelScale || measuredAligned != isAligned)
        beats.Changed();
    return isAtRest;
}

void PixelItem::ShowMeasured()
{
    const bool scaleChanges = std::exchange(pixelScale, measuredScale) != measuredScale;
    const bool alignmentChanges = std::exchange(isAligned, measuredAligned) != measuredAligned;
    if (scaleChanges)
        emit pixelScaleChanged();
    if (alignmentChanges)
        emit alignmentChanged();
}

} // namespace wrenfall

#include "moc_PixelItem.cpp"
