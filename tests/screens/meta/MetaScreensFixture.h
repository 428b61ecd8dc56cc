#pragma once

#include "engine/Engine.h"
#include "model/records/Options.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/options/OptionsContext.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// A registered player past the tutorial, with the meta layer's screens at hand.
class MetaScreensFixture : public testing::Test, public TestGame {
protected:
    MetaScreensFixture() { PlayAs({.Level = 3}); }

    static MetaContext& Meta() { return *Ingame::Instance->MetaContext; }
    static OptionsContext& Screen() { return *Meta().OptionsContext; }
    static Options& Record() { return *Ingame::Instance->Options; }

    /// The addresses that the game hands to the device from now on, until the program ends.
    void ListenForAddresses()
    {
        addresses = Engine::Instance->UrlOpened.Subscribe([this](const QString& url) { Opened << url; });
    }

    QStringList Opened;

private:
    Subscription addresses;
};

} // namespace wrenfall
