/*
 * Builds one row per save of this game from the hub user, and rebuilds the whole list whenever
 * another user is set.
 */
#include "screens/hub/saves/KynSavesContext.h"

#include "config/Constants.h"
#include "model/hub/KynUser.h"
#include "screens/hub/saves/KynSaveContext.h"

namespace wrenfall {

KynSavesContext::KynSavesContext(std::shared_ptr<const KynUser> user, KynContext& parent)
    : user(std::move(user)), parent(parent)
{
    Rebuild();
}

KynSavesContext::~KynSavesContext() = default;

void KynSavesContext::UpdateUser(std::shared_ptr<const KynUser> next)
{
    user = std::move(next);
    Rebuild();
}

void KynSavesContext::Rebuild()
{
    // Cleared before the null check, so that no user means an empty list, not the former user's
    // saves.
    Saves.Clear();
    if (!user)
        return;
    const QString gameId = Constants::Instance->GetRemoteString(u"GamePrefix"_s, false, true).toLower();
    if (const auto* saves = user->gameUsers.Find(gameId)) {
        for (const KynGame& save : *saves)
            Saves.Emplace(save, parent);
    }
}

} // namespace wrenfall

#include "moc_KynSavesContext.cpp"
