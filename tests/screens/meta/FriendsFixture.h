/*
 * Starts a game on the dynasty tab and lets the friends tests build friends and put them into the
 * meta data. ReplaceFriends also updates the screen, so the rows can be read right after it.
 */
#pragma once

#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/friends/FriendEntryContext.h"
#include "screens/meta/friends/FriendsContext.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// A player past the tutorial, on the dynasty tab, with two made-up friends.
class FriendsFixture : public testing::Test, public TestGame {
protected:
    FriendsFixture()
    {
        // This runs in the constructor, so the game is already up when the members of a derived
        // fixture are built.
        PlayAs({.Level = 14, .Favors = 2, .Gems = 30, .Friends = 2, .FriendshipLevel = 3});
        Ingame::Instance->SetActiveGameTab(Ingame::DYNASTY_TAB);
        Pass(0.5);
    }

    static FriendsContext& Friends() { return *Ingame::Instance->MetaContext->FriendsContext; }
    static const QString& Own() { return PlatformManager::Instance->UserId(); }

    /// Puts these friends into the meta data in place of the server's, as a new meta version.
    static void ReplaceFriends(const std::vector<FriendData>& friends)
    {
        Dictionary<FriendData> byId;
        // For two entries with the same FriendsId the later one stays.
        for (const FriendData& entry : friends)
            byId[entry.FriendsId] = entry;
        MetaManager::Instance->CurrentMetaData()->Friends = byId;
        // The rows are built anew for a new version; without this step the old ones would stay.
        ++MetaManager::Instance->MetaVersion;
        Friends().Update(0);
    }

    static FriendData Friend(const QString& otherId, const QString& name, int level = 1, bool canInvest = true)
    {
        // The id is made from the ids of both players, and a test can build it the same way to
        // find it in a request.
        return {.FriendsId = FriendData::FriendsIdOf(Own(), otherId),
                .Name = name,
                .TimeToNextDay = 3000,
                .Level = level,
                .CanInvest = canInvest};
    }

    // These are the raw names, so a built-in row appears as NPC_MENTOR and not as the phrase it
    // shows.
    static QStringList RowNames()
    {
        QStringList names;
        for (const FriendEntryContext* row : Friends().Friends)
            names << row->Data.Name;
        return names;
    }
};

} // namespace wrenfall
