#pragma once

#include <QStringList>

namespace wrenfall {

/// The remote constants that change a workshop's rules. As it stands: nothing is switched off.
class WorkshopConstants {
public:
    virtual ~WorkshopConstants() = default;

    /// Products that the core workshop sets aside. From the built-in defaults, never from the remote values.
    virtual QStringList DeactivatedBlueprints() const { return {}; }
    /// Blueprint sets that give no bonus.
    virtual QStringList DeactivatedTags() const { return {}; }
    /// "FriendRewardPoints" is "Hide": expeditions earn no favours, and appear a level later.
    virtual bool AreFavorsHidden() const { return false; }
    /// The rank at which an expedition earns a favour.
    virtual int FavorMissionRank() const { return 3; }
};

} // namespace wrenfall
