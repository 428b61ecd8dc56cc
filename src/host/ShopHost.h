#pragma once

#include "engine/Singleton.h"

#include <memory>

namespace wrenfall {

class GameModel;
class Options;

/// What the shop's services need of the running game.
class ShopHost : public Singleton<ShopHost> {
public:
    /// What the in-game root holds; none while there is no root.
    virtual std::shared_ptr<GameModel> CoreModel() const = 0;
    virtual std::shared_ptr<Options> PlayerOptions() const = 0;

    /// Lets the in-game root run again.
    virtual void ResumeIngame() = 0;
    /// Opens the hub's popup on its VIP tab.
    virtual void OpenVIPOverlay() = 0;

protected:
    ~ShopHost() = default;
};

} // namespace wrenfall
