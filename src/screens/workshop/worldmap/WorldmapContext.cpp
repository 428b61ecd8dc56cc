/*
 * Builds the map's areas once and afterwards only rewrites their flags. Refresh works out each
 * flag from the score and the rewards still on offer, so nothing has to be remembered between
 * calls. It runs on construction, when the map opens, and on each update while the map is open.
 */
#include "screens/workshop/worldmap/WorldmapContext.h"

#include "engine/data/Json.h"
#include "engine/io/Assets.h"
#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "screens/workshop/levelup/RewardEntry.h"
#include "screens/workshop/worldmap/WorldmapAreaContext.h"
#include "screens/workshop/worldmap/WorldmapLevelContext.h"

#include <algorithm>

namespace wrenfall {

const QStringList& WorldmapContext::TOKEN_LOOKUP()
{
    // Parsed on the first call; later calls share the same list.
    static const auto tokens = FromJsonText<QStringList>(Assets::LoadText(u"tokendrops"_s).value_or(QByteArray()));
    return tokens;
}

QString WorldmapContext::TokenOf(int level)
{
    const QStringList& tokens = TOKEN_LOOKUP();
    // Keeps the index below in range: level 1 reads entry 0, and a level past the end gets an
    // empty token.
    if (level < 1 || level > tokens.size())
        return u""_s;
    const QString& token = tokens[level - 1];
    return token == u"Lore" ? MAP_LORE : token;
}

WorldmapContext::WorldmapContext(GameViewContext& parentContext) : parentContext(parentContext)
{
    for (int area = 0; area < AREA_COUNT; ++area)
        Areas.Emplace(parentContext, area);
    Refresh();
    // A closed map rests; it shows the levels as they stand from the moment it opens.
    opens = parentContext.PopupContext->Worldmap.addNotifier([this] {
        // Closing the map notifies too, and needs no refresh.
        if (this->parentContext.PopupContext->Worldmap)
            Refresh();
    });
}

void WorldmapContext::Update(float)
{
    if (parentContext.PopupContext->Worldmap)
        Refresh();
}

void WorldmapContext::Refresh()
{
    const Score& score = parentContext.Model->Score;
    const int level = score.Level();
    // The highest level counts, so areas stay open when the current level is lower: level 3 with a
    // maximum of 27 gives 2 and opens areas 0 to 2. Level 10 gives 1, which already opens levels
    // 11 to 20.
    const int reachedTens = std::max(level, score.MaxLevel) / LEVELS_PER_AREA;

    for (WorldmapAreaContext* area : Areas) {
        area->IsUnlocked = reachedTens >= area->Index();
        for (WorldmapLevelContext* button : area->Levels) {
            const int n = button->Level();
            const bool isCurrent = n == level;
            // A lore level stays active, as its token is never looked up among the rewards.
            const bool isCollected = isCurrent && button->Token() != MAP_LORE && !IsOffered(button->Token());
            button->IsVisible = level < n;
            button->IsCompleted = n < level;
            button->IsActive = isCurrent && !isCollected;
            button->IsCollected = isCollected;
        }
    }
}

bool WorldmapContext::IsOffered(const QString& token) const
{
    return parentContext.MoveAlongContext->Rewards.Find([&](const RewardEntry& entry) { return entry.Icon == token; });
}

void WorldmapContext::OnCloseWorldmap() { parentContext.PopupContext->Worldmap = false; }

} // namespace wrenfall

#include "moc_WorldmapContext.cpp"
