#pragma once

namespace wrenfall {

class GameModel;
class Options;

/// What a workshop asks of the in-game root that owns it. As it stands: it runs alone.
class WorkshopOwner {
public:
    virtual ~WorkshopOwner() = default;

    /// Holds the player's counters of taps, sales and purchases.
    virtual wrenfall::Options* Options() { return nullptr; }
    virtual GameModel* CoreModel() { return nullptr; }
    virtual GameModel* EventModel() { return nullptr; }
};

} // namespace wrenfall
