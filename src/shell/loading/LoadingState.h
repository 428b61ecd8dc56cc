#pragma once

#include "shell/DrelMain.h"

namespace wrenfall {

/// One link of the chain from the program's start to the running game. A subclass names its place with `ID`.
class LoadingState {
public:
    using States = DrelMain::GameLoadingStates;

    struct Place {
        DrelMain& Parent;
        States Self;
        States Next;
    };

    explicit LoadingState(const Place& place) : SelfState(place.Self), NextState(place.Next), parent(place.Parent) {}
    virtual ~LoadingState() = default;

    const States SelfState;
    const States NextState;

    /// The phrase that the loading screen shows meanwhile.
    virtual QString LocaKey() const { return u"LoadingInfo"_s; }

    virtual void EnterState() {}
    virtual void ExitState() {}
    /// Forgets the last pass through the chain.
    virtual void ReinitState() {}
    /// In seconds of the network clock.
    virtual void Update(float delta) = 0;

protected:
    void TransitionToNextState() { parent.TransitionState(NextState); }

    DrelMain& parent;
};

} // namespace wrenfall
