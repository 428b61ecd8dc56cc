/*
 * Builds a category for each achievement template and an entry for each of its ranks, then
 * compares scores with requirements in every fifth update. Such a pass unlocks ranks, counts them,
 * decides which stay in the list and moves the default selection. It also reports new ranks to the
 * platform and, when asked to announce, queues news and may start the delay before the inventory
 * is fetched. The constructor runs one pass without news, so ranks from earlier sessions are not
 * announced again. The news list points to entries that the categories own.
 */
#include "screens/meta/achievements/AchievementsContext.h"

#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "model/GameModel.h"
#include "screens/meta/achievements/AchievementCategoryEntry.h"
#include "screens/meta/achievements/AchievementEntry.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

#include <algorithm>
#include <limits>

namespace wrenfall {
namespace {

/// The ranks that the platform's game services know, by score type.
const std::map<ScoreType, std::vector<int>>& SocialRanks()
{
    // Built at the first call and shared by all contexts. Ranks are listed one by one, not as
    // ranges, so a rank in between has no counterpart on the platform.
    static const std::map<ScoreType, std::vector<int>> ranks{
        {ScoreType::Level, {10, 20, 30, 40, 50, 60}},
        {ScoreType::MaxMoneyBase10, {5, 10, 15, 20, 25}},
        {ScoreType::NumVendorsBought, {1, 4, 7, 10, 13, 16}},
        {ScoreType::NumScientistsBought, {2, 10, 18, 26, 34, 42}},
        {ScoreType::Persistency, {5, 14, 23, 32, 41, 50}},
        {ScoreType::EventMedals, {1, 6, 11, 15}},
        {ScoreType::TotalBlueprintScore, {1, 11, 21, 31, 40}},
    };
    return ranks;
}

/// The icon by the start of the score type's name followed by its effect's.
const std::vector<std::pair<QString, QString>>& Icons()
{
    // The effect is part of the key: an achievement that is given another effect finds no icon
    // until its line here changes too.
    static const std::vector<std::pair<QString, QString>> icons{
        {u"LevelIncome"_s, u"Achievements/LevelAchievement"_s},
        {u"MaxMoneyBase10Offline_Production"_s, u"Achievements/MoneyAchievement"_s},
        {u"NumVendorsBoughtVendor_Capacity"_s, u"Achievements/VendorAchievement"_s},
        {u"NumScientistsBoughtResearch_Speed"_s, u"Achievements/ResearchAchievement"_s},
        {u"PersistencyVendor_Revenue"_s, u"Achievements/LoginsAchievement"_s},
        {u"EventMedalsIncome"_s, u"Achievements/EventAchievement"_s},
        {u"TotalBlueprintScoreResearch_Speed"_s, u"Achievements/BlueprintScoreAchievement"_s},
        {u"WoodSetIncome"_s, u"Items/BaseProducts/Wood"_s},
        {u"LeatherSetIncome"_s, u"Items/BaseProducts/Rawhide"_s},
        {u"CopperSetIncome"_s, u"Items/BaseProducts/CopperIngots"_s},
        {u"BronzeSetIncome"_s, u"Items/BaseProducts/BronzeIngots"_s},
        {u"IronSetIncome"_s, u"Items/BaseProducts/IronIngots"_s},
        {u"LuxurySetIncome"_s, u"Items/BaseProducts/GoldIngots"_s},
        {u"ModernResourcesSetOffline_Production"_s, u"Items/AdditionalProducts/Ethylene"_s},
        {u"RefinedModernResourcesSetPointsToLore"_s, u"Items/AdditionalProducts/Gasoline"_s},
        {u"SyntheticMaterialsSetVendor_Revenue"_s, u"Items/AdditionalProducts/Plastic"_s},
        {u"MilitaryGearSetBlueprintCap"_s, u"Items/AdditionalProducts/CombatHelmet"_s},
        {u"GamingSetPointsToLore"_s, u"Items/AdditionalProducts/GamingController"_s},
        {u"RenaissanceSetIncome"_s, u"Items/AdditionalProducts/Arquebus"_s},
        {u"IndustrialSetIncome"_s, u"Items/AdditionalProducts/MachineParts"_s},
        {u"ExplorationSetResearch_Speed"_s, u"Items/AdditionalProducts/Spyglass"_s},
        {u"MiningSetOreOutput"_s, u"Items/AdditionalProducts/Pickaxe"_s},
        {u"ResearchSetResearch_Speed"_s, u"Items/AdditionalProducts/Cogs"_s},
        {u"GemsSetGemsOutput"_s, u"Premium"_s},
        {u"EmeraldSetOffline_Production"_s, u"Items/AdditionalProducts/CutEmerald"_s},
        {u"RubySetOffline_Production"_s, u"Items/AdditionalProducts/CutRuby"_s},
        {u"SapphireSetOffline_Production"_s, u"Items/AdditionalProducts/CutSapphire"_s},
        {u"OnyxSetOffline_Production"_s, u"Items/AdditionalProducts/CutOnyx"_s},
        {u"HammerSetClick_Output"_s, u"Items/AdditionalProducts/MagnificentHammer"_s},
        {u"KnifeSetVendor_Revenue"_s, u"Items/AdditionalProducts/MagnificentDagger"_s},
        {u"ModernWeaponsSetVendor_Revenue"_s, u"Items/AdditionalProducts/BoltActionRifle"_s},
        {u"MusicSetVendor_Revenue"_s, u"Items/AdditionalProducts/Viola"_s},
        {u"VehiclesSetIncome"_s, u"Items/AdditionalProducts/Motorcycle"_s},
        {u"ModernExplorationSetResearch_Speed"_s, u"Items/AdditionalProducts/Backpack"_s},
        {u"ModernTechnologySetResearch_Speed"_s, u"Items/AdditionalProducts/LightBulb"_s},
        {u"EntertainmentSetIncome"_s, u"Items/AdditionalProducts/TVSet"_s},
        {u"FarmhouseSetIncome"_s, u"Items/AdditionalProducts/CiderTankard"_s},
        {u"WinterwearSetVendor_Revenue"_s, u"Items/AdditionalProducts/KnittedMittens"_s},
        {u"SkycraftSetResearch_Speed"_s, u"Items/AdditionalProducts/PaperKite"_s},
    };
    return icons;
}

/// Ranks that change what the server grants: the daily gems, the lore rate and the blueprint slots.
bool ChangesPremium(BonusEffects effect)
{
    return effect == BonusEffects::GemsOutput || effect == BonusEffects::PointsToLore
        || effect == BonusEffects::BlueprintCap;
}

/// The ranks that can be reached, the last amount of the lookup being the one beyond them.
int RankCount(const AchievementTemplate& achievement)
{
    const auto& requirements = achievement.RequirementLookup;
    // The result is an exclusive bound for the loop in BuildCategories. Five requirements and ten
    // amounts give min(6, 10) = 6, thus ranks 1 to 5. Without a list of requirements the amounts
    // alone decide, and ten of them give ranks 1 to 9.
    const int byRequirements =
        requirements.empty() ? std::numeric_limits<int>::max() : static_cast<int>(requirements.size()) + 1;
    return std::min(byRequirements, static_cast<int>(achievement.EffectAmountLookup.size()));
}

} // namespace

const std::array<QColor, 6> AchievementsContext::UNLOCKED_COLORS{
    QColor::fromRgbF(0.461f, 1, 0.012f),     QColor::fromRgbF(1, 0.918f, 0.23f),
    QColor::fromRgbF(0.012f, 0.66f, 0.953f), QColor::fromRgbF(1, 0.594f, 0),
    QColor::fromRgbF(0.61f, 0.152f, 0.688f), QColor::fromRgbF(0.289f, 0.078f, 0.547f),
};

AchievementsContext::AchievementsContext(GameModel& model) : Model(model)
{
    // The categories must exist before the pass, which walks through them.
    BuildCategories();
    UpdateAllAchievementEntries(false);
}

AchievementsContext::~AchievementsContext()
{
    // It borrows from the categories.
    NewAchievements.Clear();
}

void AchievementsContext::BuildCategories()
{
    int total = 0;
    // The map is ordered by score type.
    for (const auto& [type, achievement] : Model.BonusManager.AchievementTemplates()) {
        // Entries keep a reference to their category and a pointer to the rank below, so both must
        // stay where they are in memory.
        auto& category = CategoryEntries.Emplace(*this, type);
        AchievementEntry* previous = nullptr;
        for (int rank = 1; rank < RankCount(*achievement); ++rank) {
            auto& entry = category.AchievementEntries.Emplace(*this, category, *achievement, rank, previous);
            // The lowest rank is the default until a pass moves it up.
            if (rank == 1)
                category.SetDefaultSelection(&entry);
            previous = &entry;
            ++total;
        }
    }
    MaxAchievements = total;
}

void AchievementsContext::UpdateAllAchievementEntries(bool announce)
{
    // Ranks reached before this step of the tutorial are unlocked without news, and they are not
    // announced later either, since they are no longer locked by then.
    const bool announceNow = announce && Model.FTUEManager.CurrentStep > FTUEManager::Step::SellStorage;
    // Whether the entry just before was reached in this pass; it carries over from one category to the next.
    bool previousUnlocked = false;
    // New places start empty, and an empty one differs from each score, so the first pass looks at
    // every category that has ranks.
    scoresPassed.resize(CategoryEntries.Count());
    for (int index = 0; index < CategoryEntries.Count(); ++index) {
        AchievementCategoryEntry* category = CategoryEntries[index];
        if (category->AchievementEntries.Count() == 0)
            continue;
        // Where no rank can be reached, the pass would leave every entry as it is.
        const int score = category->AchievementEntries[0]->Achievement.ScoreValue;
        // Stores the new score and compares the old one in a single step. The first entry can
        // speak for all, as the entries of a category share one template.
        const bool moved = std::exchange(scoresPassed[index], score) != score;
        if (!moved && !previousUnlocked)
            continue;
        AchievementEntry* last = nullptr;
        bool lastUnlocked = false;
        for (AchievementEntry* entry : category->AchievementEntries) {
            const AchievementTemplate& achievement = entry->Achievement;
            // The lock is tested too, so a rank counts once. A score that falls later does not
            // lock it again.
            const bool unlocked =
                entry->Locked && achievement.ScoreValue >= achievement.GetRequirementForRank(entry->Idx);
            if (unlocked) {
                UnlockedAchievements = UnlockedAchievements + 1;
                entry->Locked = false;
                if (announceNow) {
                    // A delay that is already running is not restarted, so several such ranks
                    // within five seconds lead to one fetch.
                    if (timeToUpdatePremiumInventory <= 0 && ChangesPremium(achievement.EffectName()))
                        timeToUpdatePremiumInventory = PREMIUM_REFRESH_DELAY;
                    NewAchievements.Add(entry);
                }
                // Outside the announcing branch on purpose of the flow: ranks taken over without
                // news are reported as well.
                UnlockSocialAchievement(achievement.ScoreType, entry->Idx);
            }
            if (previousUnlocked) {
                // The last rank reached, the next to reach and those above stay in the list.
                AchievementEntry* previous = entry->PreviousEntry;
                if (previous && previous->PreviousEntry)
                    previous->PreviousEntry->Visible = false;
                // Example: a first pass finds ranks 1 to 3 of five reached. Ranks 2 and 3 are
                // hidden here for the moment, and rank 1 is hidden when rank 3 is looked at. At
                // rank 4, still locked, rank 2 is hidden again, rank 4 shows, and rank 3 is
                // brought back below. Rank 5 is not touched and stays visible, so the list holds
                // 3, 4 and 5.
                entry->Visible = entry->Locked && !(previous && previous->Locked);
                if (entry->Visible && previous) {
                    previous->Visible = true;
                    category->SetDefaultSelection(entry);
                }
            }
            previousUnlocked = unlocked;
            last = entry;
            lastUnlocked = unlocked;
        }
        // After the highest rank there is no next one to become the default, so that rank takes
        // the place itself.
        if (last && lastUnlocked)
            category->SetDefaultSelection(last);
    }
}

void AchievementsContext::Update(float elapsed)
{
    // The counter starts at 5, not 0, so the first five updates pass without a look: it runs 5, 1,
    // 2, 3, 4, 0. The sixth update makes the first announcing pass, the eleventh the second.
    if (frameCount == 0)
        UpdateAllAchievementEntries(true);
    frameCount = (frameCount + 1) % FRAMES_PER_PASS;

    // Zero or less means that no fetch is pending. The countdown crosses zero once and then rests
    // until a pass sets it again.
    if (timeToUpdatePremiumInventory > 0) {
        timeToUpdatePremiumInventory -= elapsed;
        if (timeToUpdatePremiumInventory <= 0 && PremiumManager::Instance)
            PremiumManager::Instance->RefreshInventory();
    }
}

// The news of the replaced context point to its own entries, which go away with it. So the
// matching entries of this context are looked up by score type and rank, and news without a match
// are dropped. The replaced context must still be alive during the call.
void AchievementsContext::TakeOverNews(const AchievementsContext& replaced)
{
    for (const AchievementEntry* news : replaced.NewAchievements) {
        const ScoreType type = news->Achievement.ScoreType;
        for (AchievementCategoryEntry* category : CategoryEntries) {
            if (category->Type != type)
                continue;
            for (AchievementEntry* entry : category->AchievementEntries) {
                if (entry->Idx == news->Idx)
                    NewAchievements.Add(entry);
            }
        }
    }
    // The longer of the two delays wins, so a pending fetch is neither lost nor made twice.
    timeToUpdatePremiumInventory = std::max(timeToUpdatePremiumInventory, replaced.timeToUpdatePremiumInventory);
}

void AchievementsContext::OnOpenSubAchievements(AchievementCategoryEntry* category)
{
    SelectedAchievementType = category;
}

void AchievementsContext::ClosePopup()
{
    // Works as a step back: from the ranks of one achievement to the overview, and from there out
    // of the popup.
    if (SelectedAchievementType.value())
        SelectedAchievementType = nullptr;
    else
        Ingame::Instance->ActiveView().PopupContext->OnCloseAchievements();
}

void AchievementsContext::UnlockAllSocialAchievements()
{
    for (AchievementCategoryEntry* category : CategoryEntries) {
        for (AchievementEntry* entry : category->AchievementEntries) {
            // Counts on requirements that rise with the rank, so nothing above the first locked
            // one can be reached.
            if (entry->Locked)
                break;
            UnlockSocialAchievement(category->Type, entry->Idx);
        }
    }
}

// Reports a rank only for the core workshop and a signed-in player. A rank reached while signed
// out is not caught up by later passes, because it is no longer locked;
// UnlockAllSocialAchievements sends it again.
void AchievementsContext::UnlockSocialAchievement(ScoreType type, int rank) const
{
    PlatformManager* platform = PlatformManager::Instance;
    if (!platform || !platform->IsSignedInSocial() || !Model.IsCore())
        return;
    const QString id = SocialAchievementId(type, rank);
    if (id.isEmpty())
        return;
    Log::Info(u"Social.ReportProgress for "_s + id);
    // The answer may come after this call has returned, so the callback holds its own copy of the
    // id and does not refer to the context.
    platform->ReportAchievementProgress(id, 100, [id](bool success) {
        if (!success)
            Log::Info(u"Social.ReportProgress failed! "_s + id);
    });
}

QString AchievementsContext::LookupAchievementIcon(const QString& key)
{
    // The first start that fits wins, so a key that is itself the start of a longer one has to
    // stand below it.
    for (const auto& [start, icon] : Icons()) {
        if (key.startsWith(start))
            return icon;
    }
    return {};
}

// How many ranks share a colour. The entries divide by it, so it must not be 0. For
// NumVendorsBought, ranks 1 to 3 have the first colour, and rank 16 gives (16 - 1) / 3 = 5, the
// last.
int AchievementsContext::GetRankCategoryDividor(ScoreType type)
{
    switch (type) {
    case ScoreType::Level:
    case ScoreType::Persistency:
    case ScoreType::TotalBlueprintScore: return 10;
    case ScoreType::NumVendorsBought:
    case ScoreType::GemsSet: return 3;
    case ScoreType::NumScientistsBought: return 8;
    default: return 5;
    }
}

QString AchievementsContext::LeaderboardIdForScore(ScoreType type)
{
    // The name of the score type becomes part of the id, so renaming a type would address another
    // leaderboard. TotalBlueprintScore has ranks on the platform but no leaderboard.
    switch (type) {
    case ScoreType::Level:
    case ScoreType::MaxMoneyBase10:
    case ScoreType::NumVendorsBought:
    case ScoreType::NumScientistsBought:
    case ScoreType::Persistency:
    case ScoreType::EventMedals: return u"leaderboard."_s + ToText(type);
    default: return {};
    }
}

QString AchievementsContext::SocialAchievementId(ScoreType type, int rank)
{
    // Both the type and the exact rank must be listed: Level 20 gives "achievement.Level.20",
    // Level 15 gives an empty id, and the caller then reports nothing.
    const auto ranks = SocialRanks().find(type);
    if (ranks == SocialRanks().end() || std::ranges::find(ranks->second, rank) == ranks->second.end())
        return {};
    return Format(u"achievement.{0}.{1}", ToText(type), rank);
}

} // namespace wrenfall

#include "moc_AchievementsContext.cpp"
