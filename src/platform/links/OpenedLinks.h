#pragma once

#include "engine/Engine.h"
#include "platform/LateAnswers.h"

namespace wrenfall {

/// Hands on the link that started the program, and each later one, a frame late: by then everyone has subscribed.
class OpenedLinks {
public:
    OpenedLinks(Engine& engine, const std::function<void(const QString&)>& onLink)
        : activated(
            engine.DeepLinkActivated.Subscribe([this, onLink](const QString& link) { answers.Give(onLink, link); }))
    {
        if (!engine.LaunchLink.isEmpty())
            answers.Give(onLink, engine.LaunchLink);
    }

private:
    Subscription activated;
    LateAnswers answers;
};

} // namespace wrenfall
