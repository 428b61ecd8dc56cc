/*
 * Turns the account's VIP record into what the tab shows. SetKynUser does all the work, for the
 * constructor and for later changes of the user: it copies the points, derives the progress and
 * rebuilds a reward row for each rank.
 */
#include "screens/hub/vip/KynVIPContext.h"

#include "model/economy/VipRanks.h"
#include "model/hub/KynUser.h"
#include "screens/hub/KynContext.h"
#include "screens/hub/vip/KynRewardContext.h"

#include <algorithm>
#include <array>

namespace wrenfall {
namespace {

constexpr std::array<QStringView, 4> ICONS{u"VIP/VIP_Icon_Rank_1_Bronze_512", u"VIP/VIP_Icon_Rank_2_Silver_512",
                                           u"VIP/VIP_Icon_Rank_3_Gold_512", u"VIP/VIP_Icon_Rank_4_Platinum_512"};

// Rank 2 gives KynRank2Benefit1 and KynRank2Benefit2; the highest rank has the first one only.
QStringList BenefitsOf(int rank)
{
    const QString name = u"KynRank"_s + ToText(rank);
    QStringList benefits{name + u"Benefit1"_s};
    if (rank < KynVIPContext::MAX_RANK)
        benefits << name + u"Benefit2"_s;
    return benefits;
}

} // namespace

KynVIPContext::KynVIPContext(const KynUser& user, KynContext& parent) : parent(parent) { SetKynUser(user); }

KynVIPContext::~KynVIPContext() = default;

QString KynVIPContext::IconOf(int rank)
{
    // Clamped before the index is taken, so rank 0 gives the first icon and rank 7 the fourth.
    return ICONS.at(static_cast<std::size_t>(std::clamp(rank, 1, MAX_RANK) - 1)).toString();
}

double KynVIPContext::Progress(int points, int currentRankPoints, int nextRankPoints)
{
    // Equal thresholds leave nothing to climb: the rank is as good as full.
    if (nextRankPoints == -1 || nextRankPoints == currentRankPoints)
        return 1;
    // With 150 points between 100 and 300 this is 50 / 200 = 0.25; the casts keep it from being an
    // integer division.
    return static_cast<double>(points - currentRankPoints) / static_cast<double>(nextRankPoints - currentRankPoints);
}

void KynVIPContext::SetKynUser(const KynUser& user)
{
    // An account without a record counts as one without a rank.
    const KynVIP vip = user.vip.value_or(KynVIP{.pointsNextRank = VipRanks::POINTS.front()});
    // Rank 0 stands for no rank yet; values above MAX_RANK count as the highest.
    const int rank = std::clamp(vip.rank, 0, MAX_RANK);
    CurrentPoints = vip.points;
    LastLevelPoints = vip.pointsCurrentRank;
    NextLevelPoints = vip.pointsNextRank;
    NextDisplayed = NextLevelPoints != -1;
    LevelProgress = Progress(CurrentPoints, LastLevelPoints, NextLevelPoints);
    Rank = rank;

    Rewards.Clear();
    ShowFirstIcon = true;
    for (int k = 1; k <= MAX_RANK; ++k) {
        // With rank 2, rows 1 and 2 are unlocked. The points table needs an entry for each rank up
        // to MAX_RANK.
        Rewards.Emplace(k <= rank, VipRanks::POINTS.at(static_cast<std::size_t>(k - 1)), k, u"KynRank"_s + ToText(k),
                        IconOf(k), BenefitsOf(k), parent);
    }

    if (rank == 0) {
        ShowFirstIcon = false;
        NextImage = IconOf(1);
    } else {
        LastImage = IconOf(rank);
        // At the highest rank both images are the same icon.
        NextImage = IconOf(std::min(rank + 1, MAX_RANK));
    }
}

void KynVIPContext::OpenVipInstructions() { parent.Popups().OpenPopup(KynContext::VIP_INSTRUCTIONS_POPUP); }

} // namespace wrenfall

#include "moc_KynVIPContext.cpp"
