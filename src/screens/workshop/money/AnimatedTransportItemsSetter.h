#pragma once

#include "model/ResourceTransporter.h"
#include "ui/flights/ResourceTransportItemsSetter.h"

namespace wrenfall {

class ITransportTarget;
class IWaitForView;

/// One move of goods or money, as the board shows it.
struct TransportViewData {
    double Amount = 0;
    ResourceTemplate Template;
    QString SourceId;
    QString TargetId;
    /// Of the workshop in which it started.
    QString GameType;
};

/// Flies goods between the units and coins to the money display, and tells the view models at both ends.
class AnimatedTransportItemsSetter final : public ResourceTransportItemsSetter<TransportViewData>,
                                           public Singleton<AnimatedTransportItemsSetter> {
public:
    static constexpr int POOL_SIZE = 100;
    /// In seconds.
    static constexpr float TRANSPORT_TIME = 0.5f;

    AnimatedTransportItemsSetter() : ResourceTransportItemsSetter(POOL_SIZE) {}

    /// Under the transport identifier of its view model, in place of any earlier target of that name.
    void RegisterAsTarget(const ITransportTarget& target);
    void UnregisterAsTarget(const ITransportTarget& target);

private:
    int SpawnedItemCount(const TransportViewData& data) override;
    float DoHandleChangeWithoutAnim(const TransportViewData&) override { return TRANSPORT_TIME; }
    float DoPopulateSequence(Sequence& sequence, FlyingIcon& icon, const TransportViewData& data) override;
    void OnSendCallback(const TransportViewData& data, double amount) override;
    void OnArrivalCallback(const TransportViewData& data, double amount, bool isLast) override;

    IWaitForView* ViewModelAt(const QString& identifier, const TransportViewData& data) const;

    QHash<QString, const ITransportTarget*> targets;
};

} // namespace wrenfall
