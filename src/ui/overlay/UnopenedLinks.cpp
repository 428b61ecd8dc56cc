/*
 * Passes the engine's report of an unopened address on as a signal; the live objects share a list,
 * from which each works out whether it may emit.
 */
#include "ui/overlay/UnopenedLinks.h"

#include "engine/Engine.h"

#include <algorithm>

namespace wrenfall {

UnopenedLinks::UnopenedLinks()
{
    live.push_back(this);
    if (Engine::Instance)
        refusals = Engine::Instance->UrlNotOpened.Subscribe([this](const QString& address) { Tell(address); });
}

UnopenedLinks::~UnopenedLinks() { std::erase(live, this); }

void UnopenedLinks::Tell(const QString& address)
{
    // Without an object that answers itself, all of them emit.
    const bool answered = std::ranges::any_of(live, [](const UnopenedLinks* links) { return links->answersItself; });
    if (answersItself || !answered)
        emit notOpened(address);
}

} // namespace wrenfall

#include "moc_UnopenedLinks.cpp"
