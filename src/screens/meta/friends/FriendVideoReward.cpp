/*
 * Turns a validated video into a paid roll for its row, under an identifier that ends in the
 * friend's id.
 */
#include "screens/meta/friends/FriendVideoReward.h"

#include "engine/Log.h"
#include "screens/meta/friends/FriendEntryContext.h"

namespace wrenfall {

QString FriendVideoReward::FullVideoIdentifier() const { return PLACEMENT + u'-' + row.FriendsId(); }

void FriendVideoReward::OnRewardValidated()
{
    row.OnVideoWatched();
    Log::Info(u"FriendVideoReward validated!"_s);
}

} // namespace wrenfall

#include "moc_FriendVideoReward.cpp"
