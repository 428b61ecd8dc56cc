#pragma once

#include "platform/links/OpenedLinks.h"
#include "platform/links/PushMessaging.h"

namespace wrenfall {

/// Stands in for the push service. Each data folder has one token, and a message arrives as a link whose query is
/// its data: `wrenfall://push?campaignId=spring&messageType=clicked`.
class PushStandIn final : public PushMessaging {
public:
    explicit PushStandIn(Engine& engine);

    void CheckAndFixDependencies(std::function<void(bool)> answer) override { answers.Give(std::move(answer), true); }
    void RequestToken(std::function<void(const QString&)> answer) override;

private:
    void OnLink(const QString& link);

    OpenedLinks opened;
    LateAnswers answers;
};

} // namespace wrenfall
