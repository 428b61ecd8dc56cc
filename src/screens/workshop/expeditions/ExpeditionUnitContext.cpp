/*
 * Keeps an expedition's unit on the board in step with its model. Each Update first follows
 * whether the expedition exists, then refreshes its rank, progress and need rows, and from the
 * slowest need derives the line colours and the time warp's text. Rows are added by InitNeedTypes
 * and dropped by UpdateNeeds once their product is no longer among the remaining needs. Colours
 * and meanings are kept from frame to frame, so that the board is told to read the lines again
 * only when one of them differs.
 */
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"

#include "config/Constants.h"
#include "engine/Numbers.h"
#include "engine/time/BeatGate.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/items/ItemShopContext.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/shop/items/PremiumTabContextWrapper.h"
#include "screens/workshop/expeditions/NeedEntry.h"
#include "shell/Ingame.h"

#include <cmath>

namespace wrenfall {
namespace {

/// A need that takes more than this share of the longest time holds the expedition up too.
constexpr double BOTTLENECK_SHARE = 0.95;

QColor ColorOfNeed(const NeedEntry* need, double maxTime)
{
    // A product without a row is no longer needed, so its line counts as finished.
    if (!need || need->IsProductReady)
        return ExpeditionUnitContext::FINISHED_COLOR;
    // With a longest time of 100 seconds, a need of 96 is a bottleneck and one of 90 is not. A
    // need that is not produced is one whatever its time.
    const bool isBottleneck = need->IsNotProduced || need->SecondsToFinish() / maxTime > BOTTLENECK_SHARE;
    return isBottleneck ? ExpeditionUnitContext::BOTTLENECK1_COLOR : ExpeditionUnitContext::BOTTLENECK2_COLOR;
}

/// None while the shop is being built, as in a test without one.
PremiumTabContext* TimeWarpsForTime()
{
    const MetaContext* meta = Ingame::Instance ? Ingame::Instance->MetaContext.Get() : nullptr;
    const ItemShopContext* shop = meta ? meta->ItemShopContext.Get() : nullptr;
    return shop ? shop->TimeWarpTabForTime.Get() : nullptr;
}

} // namespace

ExpeditionUnitContext::~ExpeditionUnitContext() = default;

ExpeditionUnitContext::ExpeditionUnitContext(const GameModel& gameModel, ExpeditionModel& model,
                                             GameViewContext& parentView)
    : BoardUnitBaseContext(parentView), Model(model)
{
    ExpeditionContext = this;
    IsCore = gameModel.IsCore();
    const QString variant = Constants::Instance->GetRemoteString(u"FriendRewardPoints"_s, false, true);
    FriendTokensVariant = variant.isEmpty() ? u"Hide"_s : variant;
    FollowExistence();
}

void ExpeditionUnitContext::Update(float elapsed, bool)
{
    // Comes first, because the code after the visibility check reads Model.Data() without testing
    // it.
    FollowExistence();
    ProductionDisabled = Model.Paused();
    if (!IsVisible)
        return;

    NextFavorRank = Model.NextFavorRank();
    // Its ring moves on the beats only; its first value shows at once.
    if (!std::exchange(showsProgress, true) || BeatGate::IsShowingFrame())
        Progress = Model.TimeInvested / Model.Duration();
    // Level is the rank counted from 1, so rank 4 is compared as 5. InitNeedTypes only adds rows;
    // those whose need is gone are dropped by UpdateNeeds just below.
    if (Level != SaturatingSum(Model.CurrentRank(), 1) || Needs.Count() != Model.Data()->RemainingNeeds.Count())
        InitNeedTypes();

    const bool hasChanged = UpdateNeeds();
    // Measured after the rows have been updated, so that colours and text go by this frame's
    // times.
    const double maxTime = SlowestNeedSeconds();
    if (hasChanged)
        ColorLines(maxTime);
    UpdateTimeWarp(elapsed, maxTime);
}

void ExpeditionUnitContext::UpdateTimeWarp(float elapsed, double maxTime)
{
    PremiumTabContext* warps = TimeWarpsForTime();
    if (!warps)
        return;
    // A new language brings a new shop, whose tab replaces the one that the old view wraps.
    if (!TimeWarpContext || TimeWarpContext->TabContext.value() != warps) {
        TimeWarpContext.Emplace(*warps);
        // No slowest time is below 0, so the check that follows is sure to write the text into the
        // new wrapper.
        lastMaxTime = -1;
    }

    if (std::exchange(lastMaxTime, maxTime) != maxTime) {
        const QString text = std::isinf(maxTime) ? Phrase(u"TimeWarpInfinite"_s) : LocaHelper::AsTimeString(maxTime);
        (IsCore ? TimeWarpContext->QuickAccessCoreDefaultValue : TimeWarpContext->QuickAccessEventDefaultValue) = text;
    }
    TimeWarpContext->Update(elapsed);
}

void ExpeditionUnitContext::FollowExistence()
{
    if (IsVisible == Model.DoesExist())
        return;
    IsVisible = !IsVisible;
    // An expedition that comes back shows its first progress without waiting for a beat, as a new
    // one does.
    showsProgress = false;
    if (!IsVisible)
        return;
    Position = QPointF(Model.Data()->XPos, Model.Data()->YPos);
    // InitNeedTypes skips products that already have a row, so rows left from before would
    // otherwise be taken over.
    Needs.Clear();
    InitNeedTypes();
}

void ExpeditionUnitContext::InitNeedTypes()
{
    for (const auto& [product, amount] : Model.Data()->RemainingNeeds) {
        if (NeedOf(product))
            continue;
        Needs.Emplace(product, amount, Model.NeedFactories().ValueOr(product), GameView);
        LineColors[product] = BOTTLENECK1_COLOR;
    }
    Level = SaturatingSum(Model.CurrentRank(), 1);
    ++Version;
    // Writes the position back to the data as whole numbers, the same fields from which
    // FollowExistence reads it.
    StorePosition({Saturate(Position.value().x()), Saturate(Position.value().y())});
}

/// True when a row has changed or gone.
bool ExpeditionUnitContext::UpdateNeeds()
{
    const ExpeditionData& data = *Model.Data();
    bool hasChanged = false;
    // Goes backwards because rows are removed on the way: taking out row 2 shifts only the rows
    // after it, which have been visited.
    for (int index = Needs.Count() - 1; index >= 0; --index) {
        NeedEntry& need = *Needs[index];
        const QString& product = need.ProductName;
        if (const double* remaining = data.RemainingNeeds.Find(product)) {
            // The |= calls Update on every remaining row, even once a change has been found; a
            // short-circuiting || would leave the other rows stale.
            hasChanged |= need.Update(data.OriginalNeeds.ValueOr(product) * Model.RankDifficultyFactor(), *remaining);
        } else {
            Needs.RemoveAt(index);
            hasChanged = true;
        }
    }
    return hasChanged;
}

NeedEntry* ExpeditionUnitContext::NeedOf(const QString& product) const
{
    return Needs.Find([&](const NeedEntry& need) { return need.ProductName.value() == product; });
}

double ExpeditionUnitContext::SlowestNeedSeconds() const
{
    // Without rows the slowest time is 0.
    double slowest = 0;
    for (const NeedEntry* need : Needs)
        slowest = std::max(slowest, need->SecondsToFinish());
    return slowest;
}

void ExpeditionUnitContext::ColorLines(double maxTime)
{
    // The needs move on in every frame, their colours and words only now and then; the board reads the lines again
    // only then.
    bool hasChanged = false;
    for (const QString& product : Model.NeedFactories().Keys()) {
        QColor& color = LineColors[product];
        const QColor wanted = ColorOfNeed(NeedOf(product), maxTime);
        hasChanged |= color != wanted;
        color = wanted;
    }
    // The colours must be settled by now, since LineMeaning reads them. Entries added by the
    // resize start as empty strings and so differ from any real meaning.
    const int lines = Model.NeedFactories().Count();
    lineMeanings.resize(lines);
    for (int line = 0; line < lines; ++line) {
        if (QString meaning = LineMeaning(line); meaning != lineMeanings[line]) {
            lineMeanings[line] = std::move(meaning);
            // The words can change while the colour stays: a bottleneck whose product starts to be
            // produced may remain the slowest.
            hasChanged = true;
        }
    }
    if (hasChanged)
        SetColorDirty(true);
}

QString ExpeditionUnitContext::TransportIdentifier() const { return Model.TransportIdentifier(); }

std::vector<const FactoryModel*> ExpeditionUnitContext::Suppliers() const
{
    std::vector<const FactoryModel*> suppliers;
    std::ranges::copy(Model.NeedFactories().Values(), std::back_inserter(suppliers));
    return suppliers;
}

QColor ExpeditionUnitContext::LineColor(int line) const
{
    const auto& needs = Model.NeedFactories();
    return line < needs.Count() ? LineColors.ValueOr(std::next(needs.begin(), line)->first, FINISHED_COLOR)
                                : FINISHED_COLOR;
}

// Read from the colour that the line shows, so that the words never say another colour; the darkest has two reasons.
QString ExpeditionUnitContext::LineMeaning(int line) const
{
    const auto& needs = Model.NeedFactories();
    if (line >= needs.Count())
        return {};
    const QColor color = LineColor(line);
    if (color == FINISHED_COLOR)
        return u"ExpeditionLineMet"_s;
    if (color == BOTTLENECK2_COLOR)
        return u"ExpeditionLineWaits"_s;
    const NeedEntry* need = NeedOf(std::next(needs.begin(), line)->first);
    return need && need->IsNotProduced ? u"ExpeditionLineNoneSpare"_s : u"ExpeditionLineSlowest"_s;
}

void ExpeditionUnitContext::StorePosition(QPoint position)
{
    // Without expedition data the position is dropped.
    if (ExpeditionData* data = Model.Data()) {
        data->XPos = position.x();
        data->YPos = position.y();
    }
}

void ExpeditionUnitContext::OnProductionDisabledToggled()
{
    Model.SetPaused(!ProductionDisabled);
    // Read back from the model, so that the property shows the state that the model has really
    // taken.
    ProductionDisabled = Model.Paused();
}

} // namespace wrenfall

#include "moc_ExpeditionUnitContext.cpp"
