/*
 * Keeps a table of the spots on screen by transport identifier, and uses it to animate a transport
 * and to report it. An icon is flown when animations are on and both ends are registered; its
 * position then runs between their board points, as a coin for money and as goods otherwise. The
 * callbacks look the view models up afresh when they run, so an end that has gone in the meantime
 * is skipped.
 */
#include "screens/workshop/money/AnimatedTransportItemsSetter.h"

#include "model/GameModel.h"
#include "model/records/Options.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/money/ITransportTarget.h"
#include "screens/workshop/money/MoneyContext.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

constexpr double COIN_SCALE = 0.5;
constexpr int COIN_FRAMES = 9;
constexpr float SHORTEST_FLIGHT = 0.3f;
/// How long a coin tumbles before it is drawn to the display.
constexpr float COIN_DELAY = 0.3f;
constexpr float FADE = 0.02f;

float Chance(float low, float high) { return Engine::Instance->Random.Range(low, high); }

// Goods show their own sprite at the scale the icon already has. Money becomes a coin at half
// size, with a randomly numbered sprite.
void Dress(FlyingIcon& icon, const QString& sprite)
{
    if (sprite != GameModel::MONEY) {
        icon.Sprite = sprite;
        return;
    }
    icon.Scale = COIN_SCALE;
    icon.Sprite = u"Coin/coin3_"_s + QString::number(Engine::Instance->Random.Range(0, COIN_FRAMES));
}

// Both return the time of the arrival.

float TossCoin(Sequence& sequence, FlyingIcon& coin, QPointF way, bool isFromStorage)
{
    // Coins from storage drift 20 to 80 units to the right, others up to 30 to either side.
    const double sideways = Chance(-30, 30) + (isFromStorage ? 50 : 0);
    const double drop = Chance(10, 20);
    const double hop = Chance(1, 5);
    // `SHORTEST_FLIGHT` is the upper end here: the flight takes 0.2 to 0.3 s, so a coin lands 0.5
    // to 0.6 s after the start.
    const float flight = Chance(AnimatedTransportItemsSetter::TRANSPORT_TIME - COIN_DELAY, SHORTEST_FLIGHT);
    const float landing = COIN_DELAY + flight;

    // All but the fade are relative moves. The sideways move and the drop last until 0.4 s, so
    // they overlap the first 0.1 s of the flight, which begins at 0.3 s.
    sequence.Insert(0, Tweens::By(coin.Position, {sideways, 0}, 0.4f))
        .Insert(0, Tweens::By(coin.Position, {0, hop}, 0.1f, Ease::OutBounce))
        .Insert(0, Tweens::By(coin.Position, {0, -drop}, 0.4f, Ease::OutBounce))
        .Insert(COIN_DELAY, Tweens::By(coin.Position, way, flight, Ease::InQuart))
        .Insert(landing - FADE, Tweens::To(coin.Opacity, 0, FADE));
    return landing + FADE;
}

float CarryGoods(Sequence& sequence, FlyingIcon& goods, QPointF destination)
{
    const float flight = Chance(SHORTEST_FLIGHT, AnimatedTransportItemsSetter::TRANSPORT_TIME);
    // The fade straddles the landing: a flight of 0.4 s fades from 0.38 to 0.42 s, and 0.42 is
    // returned.
    const float fadeStart = flight - FADE;
    sequence.Insert(0, Tweens::To(goods.Position, destination, flight, Ease::InQuart))
        .Insert(fadeStart, Tweens::To(goods.Opacity, 0, 2 * FADE));
    return fadeStart + 2 * FADE;
}

} // namespace

ITransportTarget::~ITransportTarget()
{
    // The setter may already be gone when the last targets are destroyed.
    if (AnimatedTransportItemsSetter::Instance)
        AnimatedTransportItemsSetter::Instance->UnregisterAsTarget(*this);
}

void AnimatedTransportItemsSetter::RegisterAsTarget(const ITransportTarget& target)
{
    // The target must have a view model by now, as its identifier is the key.
    targets[target.ViewModel()->TransportIdentifier()] = &target;
}

void AnimatedTransportItemsSetter::UnregisterAsTarget(const ITransportTarget& target)
{
    // Searches by address, not by name: the view model may have changed since, and during
    // `~ITransportTarget` the derived part that implements `ViewModel()` no longer exists. A
    // target that was replaced under its name finds nothing here and leaves its successor in
    // place.
    targets.removeIf([&](const decltype(targets)::iterator entry) { return *entry == &target; });
}

int AnimatedTransportItemsSetter::SpawnedItemCount(const TransportViewData& data)
{
    // `DoPopulateSequence` dereferences both lookups without a check, and relies on both ends
    // being registered.
    const bool isDrawn = Ingame::Instance->Options->ShowAnimations() && targets.contains(data.SourceId)
        && targets.contains(data.TargetId);
    return isDrawn ? ResourceTransportItemsSetter::SpawnedItemCount(data) : 0;
}

float AnimatedTransportItemsSetter::DoPopulateSequence(Sequence& sequence, FlyingIcon& icon,
                                                       const TransportViewData& data)
{
    const QPointF source = targets.value(data.SourceId)->BoardPoint();
    const QPointF target = targets.value(data.TargetId)->BoardPoint();
    icon.Position = source;
    Dress(icon, data.Template.Icon);
    // A coin takes the way as an offset, since it has scattered before it flies; goods go straight
    // to an absolute point.
    if (data.TargetId == GameModel::MONEY)
        return TossCoin(sequence, icon, target - source, data.SourceId == StorageWaitForViewContext::STORAGE);
    return CarryGoods(sequence, icon, target);
}

void AnimatedTransportItemsSetter::OnSendCallback(const TransportViewData& data, double amount)
{
    if (IWaitForView* source = ViewModelAt(data.SourceId, data))
        source->ViewSent(data.Template.Name, amount);
}

void AnimatedTransportItemsSetter::OnArrivalCallback(const TransportViewData& data, double amount, bool isLast)
{
    if (IWaitForView* target = ViewModelAt(data.TargetId, data))
        target->ViewArrived(data.Template.Name, amount, isLast);
}

/// None once the other workshop is shown.
IWaitForView* AnimatedTransportItemsSetter::ViewModelAt(const QString& identifier, const TransportViewData& data) const
{
    const GameViewContext* view = Ingame::Instance ? Ingame::Instance->GameViewContext.value() : nullptr;
    // Both workshops can use the same identifiers, such as the one for money, so a late arrival
    // must not reach the other one's view models.
    if (!view || view->Model->GameType != data.GameType)
        return nullptr;
    // The money must add up even while no layout shows it.
    if (identifier == GameModel::MONEY)
        return view->VisibleMoney;
    const ITransportTarget* target = targets.value(identifier);
    return target ? target->ViewModel() : nullptr;
}

} // namespace wrenfall
