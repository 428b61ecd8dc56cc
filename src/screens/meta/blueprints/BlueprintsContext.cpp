/*
 * Runs the blueprints screen: its rows, set filter, selection, upgrades, sales and merges. One
 * list owns the rows of the blueprints, while the visible list, the merge list, the locked list
 * and the two selections borrow from it, so whatever drops a row must take it out of those too.
 * The frame update drives it all: a new meta version rebuilds the rows, then refills the visible
 * list, and the visible rows update themselves afterwards. What the player does goes to the
 * MetaManager, and a flag holds back further upgrades and sales until the next update has passed.
 */
#include "screens/meta/blueprints/BlueprintsContext.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/io/Assets.h"
#include "engine/time/Stopwatch.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/economy/BlueprintRules.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/achievements/AchievementsContext.h"
#include "screens/meta/blueprints/BlueprintCapacityUpgradeEntry.h"
#include "screens/meta/blueprints/BlueprintRequestContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

#include <array>
#include <limits>

namespace wrenfall {
namespace {

const QString ALL_BLUEPRINTS_ICON = u"Achievements/BlueprintScoreAchievement"_s;

// Core and Meta dereference without a test, so a caller needs a running game, and for Core a core
// workshop as well. Update and RunSetFilter check this first.
GameModel& Core() { return *Ingame::Instance->CoreModel; }
MetaContext& Meta() { return *Ingame::Instance->MetaContext; }

/// The answer may come after the game was built anew.
void AnswerMeta(bool success)
{
    if (Ingame::Instance)
        Meta().DefaultMetaRequestCallback(success);
}

bool IsDeactivated(ScoreType type)
{
    static const QStringList NONE;
    const QStringList deactivated =
        Constants::Instance ? Constants::Instance->GetRemoteList(u"DeactivatedTags"_s) : NONE;
    // The remote list names tags without "Set": a type whose text is "WoodSet" is looked up as
    // "Wood". Without Constants nothing is deactivated.
    return deactivated.contains(ToText(type).remove(u"Set"_s));
}

/// Higher stages first, and within a stage the higher levels.
int SortKey(const BlueprintTemplate& blueprint) { return -1000 * blueprint.Stage - blueprint.UpgradeLevel; }

BlueprintFactory FactoryOf(const FactoryModel& factory)
{
    const FactoryTemplate& definition = factory.Template;
    return {definition.Name, definition.Icon, definition.Optional, definition.Tags};
}

bool IsMergeable(const BlueprintTemplate* first, const BlueprintTemplate* second)
{
    // Teasers and the shared rows have no template, and the null tests let callers pass them as
    // they are.
    return first && second && BlueprintRules::AreMergeable(*first, *second);
}

QString RowLabel(const BlueprintEntryContext& row) { return row.Name + row.Stage; }

} // namespace

BlueprintsContext::BlueprintsContext(IAPPopupContext& iap) : iap(iap)
{
    CurrentMergePreview.Emplace(*this, nullptr, std::nullopt, nullptr);
    incompleteSetEntry = MakeOwned<BlueprintEntryContext>(*this, nullptr, std::nullopt, nullptr);
    incompleteSetEntry->Name = u"???"_s;
    incompleteSetEntry->Icon = u"Sprites/Questionmark"_s;
    incompleteSetEntry->UpgradeLevel = -1;
    CapacityUpgrade.Emplace(iap);
    BlueprintRequest.Emplace();
    BuildSetList();
}

BlueprintsContext::~BlueprintsContext()
{
    // The lists borrow their rows, which must leave them first.
    Blueprints.Clear();
    MergeableBlueprints.Clear();
}

/// A set shows the icon of its achievement, which names its bonus; until the core workshop is there to name it, that of
/// its first product.
void BlueprintsContext::BuildSetList()
{
    const GameModel* core = Ingame::Instance ? Ingame::Instance->CoreModel.get() : nullptr;
    // While this is false, Update builds the list again as soon as the core workshop is there.
    setIconsNamedByBonus = core != nullptr;
    // The definitions are loaded for the fallback alone. With a core workshop the product list is
    // empty, so a type whose achievement has no icon ends at the plain blueprint sprite.
    const auto text = core ? std::nullopt : Assets::LoadText(u"Factories"_s);
    const std::vector<FactoryTemplate> products = text ? ParseFactoryTemplates(*text) : std::vector<FactoryTemplate>{};
    const auto iconOf = [&](ScoreType type) {
        if (core) {
            const QString icon = AchievementsContext::LookupAchievementIcon(
                ToText(type) + ToText(core->BonusManager.GetBonusEffects(type)));
            if (!icon.isEmpty())
                return icon;
        }
        const QString tag = ScoreToTag(type);
        const auto first =
            std::ranges::find_if(products, [&](const auto& product) { return product.Tags.contains(tag); });
        return first != products.end() ? first->Icon : u"Sprites/Blueprint"_s;
    };

    QStringList names{u"AllBlueprints"_s};
    QStringList icons{ALL_BLUEPRINTS_ICON};
    // Names and icons grow in step. The chosen index is turned back into a type by
    // ScoreTypeOfSetIndex, so both loops have to skip the same deactivated types.
    for (const ScoreType type : ScoreTypesFrom(ScoreType::WoodSet)) {
        if (IsDeactivated(type))
            continue;
        names << ToText(type) + u"AchievementBonus"_s;
        icons << iconOf(type);
    }
    SetNames = names;
    SetIcons = icons;
}

// The frame

void BlueprintsContext::Update(float elapsed)
{
    if (MetaManager::Instance && Ingame::Instance && Ingame::Instance->CoreModel) {
        BlueprintRequest->Update(elapsed);
        if (!setIconsNamedByBonus)
            BuildSetList();
        // The exchange stores the new version and yields the old one, so the capacity product is
        // looked up again once per change of the inventory.
        if (std::exchange(premiumVersion, PremiumManager::InventoryVersion) != PremiumManager::InventoryVersion)
            CapacityUpgrade->FollowInventory();
        // The filter must follow the rebuild in the same frame, because the visible list still
        // borrows the replaced rows until it is refilled.
        if (std::exchange(metaVersion, MetaManager::Instance->MetaVersion) != MetaManager::Instance->MetaVersion) {
            Rebuild();
            RunSetFilter();
        }
        // Compared at each update, so a score that changes without a new meta version still
        // reaches the screen.
        if (SetScore.value() != Core().Score.GetSetScore(ScoreToTag(activeSetType)))
            UpdateSetScore(activeSetType);
        CheckUnlockedRows();
        for (BlueprintEntryContext* row : Blueprints)
            row->Update(elapsed);
    }
    // Cleared even if the block above was skipped, so a blocked screen opens again after one
    // update.
    blockTillUpdate = false;
}

void BlueprintsContext::CheckUnlockedRows()
{
    // A blueprint that has reached level 1 loses its teaser text and leaves this list, while its
    // row stays on the screen.
    std::erase_if(lockedBlueprints, [](BlueprintEntryContext* row) {
        if (row->Template->UpgradeLevel <= 0)
            return false;
        row->TeaserText = QString();
        return true;
    });
}

// Building the rows

void BlueprintsContext::Rebuild()
{
    const Stopwatch stopwatch(Engine::Instance->Clock);
    // These pointers lead into the rows that are about to be replaced, and the loop below collects
    // new ones.
    lockedBlueprints.clear();
    const auto blueprints = MetaManager::Instance->GetBlueprints();
    if (!blueprints)
        return;

    const Score& score = Core().Score;
    std::vector<Owned<BlueprintEntryContext>> rows;
    for (const FactoryModel& factory : Core().Factories) {
        const BlueprintFactory made = FactoryOf(factory);
        // A product without a blueprint for the workshop gets a single teaser. Its factory goes
        // along, so that the set filter can find it by tag.
        if (!score.GetBlueprintForWorkshop(made.Name)) {
            auto& teaser = rows.emplace_back(MakeOwned<BlueprintEntryContext>(*this, nullptr, made, &iap));
            teaser->Name = made.Name;
            teaser->Icon = made.Icon;
            teaser->UpgradeLevel = -1;
            continue;
        }
        std::vector<std::pair<QString, std::shared_ptr<BlueprintTemplate>>> pairs;
        for (const auto& [id, blueprint] : *blueprints) {
            // Blueprints belong to a product by name, so one whose product is not among the core
            // factories gets no row.
            if (blueprint->Name == made.Name)
                pairs.emplace_back(id, blueprint);
        }
        // The smallest key comes first: stage 3 at level 5 gives -3005 and stage 2 at level 40
        // gives -2040, so the higher stage leads. This holds while levels differ by less than
        // 1000. Equal keys keep the order of the map.
        std::ranges::stable_sort(pairs, {}, [](const auto& pair) { return SortKey(*pair.second); });
        for (const auto& [id, blueprint] : pairs) {
            auto& row = rows.emplace_back(BuildRow(id, blueprint, *blueprints, made));
            // Optional products stay off the list, so CheckUnlockedRows does not touch their
            // teaser text.
            if (!made.Optional && row->UpgradeLevel <= 0)
                lockedBlueprints.push_back(row.get());
        }
    }

    // The rows of the last build go at the end of the frame; until then the lists still show them.
    allBlueprints = std::move(rows);
    // Has to come after the new rows have moved in, since both steps search allBlueprints.
    KeepSelectionAfterRebuild();
    UpdateLastOfAType();
    Log::Info(Format(u"Update blueprints took: {0}", stopwatch.ElapsedMs()));
}

Owned<BlueprintEntryContext> BlueprintsContext::BuildRow(const QString& id,
                                                         const std::shared_ptr<BlueprintTemplate>& blueprint,
                                                         const BlueprintMap& blueprints,
                                                         const BlueprintFactory& factory)
{
    auto row = MakeOwned<BlueprintEntryContext>(*this, blueprint, factory, &iap);
    row->Id = id;
    row->Name = blueprint->Name;
    row->Icon = blueprint->Icon;
    row->Stage = ToRomanNumber(blueprint->Stage);
    row->UpgradeLevel = blueprint->UpgradeLevel;
    // UpgradeLevel is already set, so the row's own Update sees no change of level and would not
    // write these texts.
    row->Score = LocaHelper::AsExponentialString(blueprint->ScoreValue);
    row->CurrentRevenue =
        LocaHelper::AsExponentialString(blueprint->CurrentRevenue(), {.IsMoney = true, .Digits = 3, .Round = false})
        + u"/"_s + row->Score.value();
    // A first price for the new row; its first update replaces it with the price for the buy mode.
    row->UpgradePrice = blueprint->GetUpgradePrice();
    // Looks through all the player's blueprints and not just the listed ones, so the flag does not
    // depend on the active set.
    row->MergeAvailable = std::ranges::any_of(
        blueprints.Values(), [&](const auto& other) { return IsMergeable(blueprint.get(), other.get()); });
    row->EquippedForWorkshop = blueprint->InWorkshop;
    // Rebuild swaps the new rows in after this, so FindRow still searches the previous build here.
    // That is how a mark for sale and the edit mode survive new meta data.
    if (const BlueprintEntryContext* before = FindRow(id)) {
        row->SelectedForSell = before->SelectedForSell.value();
        row->IsDefaultMode = before->IsDefaultMode.value();
    }
    return row;
}

/// Rows are found again by their blueprint's id; one whose blueprint is gone leaves the selection.
void BlueprintsContext::KeepSelectionAfterRebuild()
{
    const auto findAgain = [this](QProperty<BlueprintEntryContext*>& selection) {
        // The old row can still be read, because replaced rows live until the end of the frame. A
        // selected teaser has no id and is not found again.
        BlueprintEntryContext* row = selection.value() ? FindRow(selection.value()->Id) : nullptr;
        if (row)
            row->IsSelected = true;
        selection = row;
    };
    findAgain(CurrentSelection);
    findAgain(CurrentMergeSelection);

    // Cleared in either case, as the entries borrow replaced rows; the list is filled again while
    // the merge popup is open.
    MergeableBlueprints.Clear();
    if (!Meta().MergeBlueprintPopup)
        return;
    if (CurrentSelection.value()) {
        for (const auto& row : allBlueprints) {
            if (IsMergeable(CurrentSelection.value()->Template.get(), row->Template.get()))
                MergeableBlueprints.Add(row.get());
        }
    }
    UpdateMergePreview();
}

BlueprintEntryContext* BlueprintsContext::FindRow(const QString& id) const
{
    // Teasers have a null id, so without this test a null id would match the first of them.
    if (id.isNull())
        return nullptr;
    for (const auto& row : allBlueprints) {
        if (row->Id == id)
            return row.get();
    }
    return nullptr;
}

void BlueprintsContext::UpdateLastOfAType()
{
    const auto blueprints = MetaManager::Instance->GetBlueprints();
    for (const auto& row : allBlueprints) {
        const auto sameProduct = blueprints
            ? std::ranges::count_if(blueprints->Values(),
                                    [&](const auto& blueprint) { return blueprint->Name == row->Name.value(); })
            : 0;
        // With two blueprints of a name both rows can be sold; once one is gone, the count is 1
        // and the other is kept.
        row->CanSell = sameProduct > 1;
    }
}

// Sets

ScoreType BlueprintsContext::ScoreTypeOfSetIndex(int index)
{
    // Counts active types alone: if the second type is deactivated, index 1 yields the third.
    int counted = 0;
    for (const ScoreType type : ScoreTypesFrom(ScoreType::TotalBlueprintScore)) {
        if (IsDeactivated(type))
            continue;
        if (counted++ == index)
            return type;
    }
    // Reached by a negative index or one past the last active type.
    Log::Error(Format(u"ScoreType not found for index {0}", index));
    return ScoreType::Max;
}

void BlueprintsContext::SetActiveSetIndex(int index)
{
    ActiveSetIndex = index;
    RunSetFilter();
}

void BlueprintsContext::RunSetFilter()
{
    if (!Ingame::Instance || !Ingame::Instance->CoreModel)
        return;
    // Kept so that Update can compare the set's score without walking the types again.
    const ScoreType type = activeSetType = ScoreTypeOfSetIndex(ActiveSetIndex);
    const QString tag = ScoreToTag(type);
    // SetName still holds the tag of the previous filter here. The edit mode ends when the set
    // really changes, while a rebuild within the same set leaves it running.
    if (tag != SetName.value())
        Meta().StopBlueprintEditMode();

    Blueprints.Clear();
    const bool isAll = type == ScoreType::TotalBlueprintScore;
    for (const auto& row : allBlueprints) {
        if (isAll || (row->Factory && row->Factory->Tags.contains(tag)))
            Blueprints.Add(row.get());
    }
    SetName = tag;
    UpdateSetScore(type);
    if (!isAll && Core().Score.ContentMissingForSet(type))
        Blueprints.Add(incompleteSetEntry.get());
    // The totals count the listed rows, so a new list needs new totals.
    UpdateMultiSellInfo();
}

void BlueprintsContext::UpdateSetScore(ScoreType type)
{
    const Score& score = Core().Score;
    const QString tag = ScoreToTag(type);
    SetScore = score.GetSetScore(tag);

    const AchievementTemplate* achievement = Core().BonusManager.FindAchievementTemplate(type);
    const int rank = achievement ? achievement->CurrentRank() : 0;
    // With five requirements, rank 4 still has a next one, that of rank 5. At rank 5, or without
    // an achievement, the next score is infinite.
    const bool hasNextRank = achievement && rank < std::ssize(achievement->RequirementLookup);
    NextScore = hasNextRank ? achievement->GetRequirementForRank(rank + 1) : std::numeric_limits<double>::infinity();

    const auto weakest = score.SetMinScoreBlueprints.ValueOr(tag);
    // An incomplete set names no weakest product, even if one is on record.
    WorstScore = score.IsIncompleteSet(type) || !weakest ? QString() : weakest->Name;
}

// Selection

void BlueprintsContext::Select(BlueprintEntryContext* row)
{
    // While the merge popup is open, a press chooses the partner, and CurrentSelection stays the
    // blueprint that the merge began with.
    QProperty<BlueprintEntryContext*>& selection =
        Meta().MergeBlueprintPopup ? CurrentMergeSelection : CurrentSelection;
    // The old row is unmarked before the new one is marked, so choosing the same row twice leaves
    // it marked.
    if (BlueprintEntryContext* previous = selection.value())
        previous->IsSelected = false;
    selection = row;
    if (row)
        row->IsSelected = true;
    if (Meta().MergeBlueprintPopup)
        UpdateMergePreview();
}

void BlueprintsContext::SelectBest(const QString& productName)
{
    const auto best = Core().Score.GetBlueprintForWorkshop(productName);
    // Searches the listed rows by the identity of the blueprint object, then falls back to the
    // first row of that name. A product outside the active set is not found, and the selection is
    // cleared.
    BlueprintEntryContext* found =
        best ? Blueprints.Find([&](const BlueprintEntryContext& row) { return row.Template == best; }) : nullptr;
    if (!found)
        found = Blueprints.Find([&](const BlueprintEntryContext& row) { return row.Name.value() == productName; });
    Select(found);
}

// Upgrades and sales

bool BlueprintsContext::IsBlocked() { return Meta().HasNoInternetConnection(true) || blockTillUpdate; }

void BlueprintsContext::RecomputeScores()
{
    // Called straight after an upgrade or a single sale, so that the scores follow the
    // MetaManager's present blueprints.
    const auto blueprints = MetaManager::Instance->GetBlueprints();
    Core().Score.OnBlueprintsUpdatedFromServer(blueprints.get());
}

void BlueprintsContext::Upgrade(BlueprintEntryContext& row, int amount)
{
    if (IsBlocked())
        return;
    // Raised before the request, so a second press ahead of the next update is dropped instead of
    // paying twice.
    blockTillUpdate = true;
    // The price is a double that can outgrow an int, so it is brought into range and not simply
    // cast.
    const int price = Saturate<int>(row.UpgradePrice);
    Tracking::Manager().LoreTransaction(RowLabel(row), price);
    MetaManager::Instance->UpgradeBlueprint(row.Id, amount, price);
    RecomputeScores();
}

void BlueprintsContext::SellSingle(BlueprintEntryContext& row)
{
    if (IsBlocked())
        return;
    blockTillUpdate = true;
    Tracking::Manager().TrackEvent("BlueprintSold", "GameProgress", RowLabel(row));
    MetaManager::Instance->SellBlueprint(row.Id, row.SellReward);
    RecomputeScores();

    // Select works on the partner while the merge popup is open, which is why CurrentSelection is
    // tested separately below.
    Select(nullptr);
    if (CurrentSelection.value() == &row)
        CurrentSelection = nullptr;
    // The borrowers let go of the row before its owner does; a pointer left behind would dangle
    // from the next frame on.
    std::erase(lockedBlueprints, &row);
    Blueprints.Remove(&row);
    MergeableBlueprints.Remove(&row);
    if (CurrentMergeSelection.value() == &row)
        CurrentMergeSelection = nullptr;
    // The row goes at the end of the frame, so the caller may still touch it.
    std::erase_if(allBlueprints, [&](const auto& owned) { return owned.get() == &row; });
    Meta().UpdateTooManyBlueprints();
    // The sale may have left a single blueprint of the product, which must lose its CanSell.
    UpdateLastOfAType();
}

// The edit mode

void BlueprintsContext::MarkForSell(bool selected)
{
    // The mode is read from the MetaContext, so it has to be switched before this call for the
    // rows to follow.
    const bool isDefaultMode = !Meta().BlueprintEditMode;
    for (BlueprintEntryContext* row : Blueprints) {
        if (row->CanBeSelectedForSell)
            row->SelectedForSell = selected;
        row->IsDefaultMode = isDefaultMode;
    }
    UpdateMultiSellInfo();
}

void BlueprintsContext::UpdateMultiSellInfo()
{
    int count = 0;
    double reward = 0;
    for (const BlueprintEntryContext* row : Blueprints) {
        if (row->SelectedForSell) {
            ++count;
            reward += row->SellReward;
        }
    }
    MultiSellCount = count;
    MultiSellReward = reward;
    // A changed mark or list withdraws the question, so that a confirmation applies to the count
    // and reward on show.
    ShowConfirmMultiSell = false;
}

void BlueprintsContext::SellAllSelected()
{
    if (!ShowConfirmMultiSell) {
        ShowConfirmMultiSell = true;
        return;
    }
    if (IsBlocked())
        return;
    blockTillUpdate = true;
    // The confirmation is used up with the request, so a further sale has to ask again.
    ShowConfirmMultiSell = false;
    Meta().SetTransactionInProgress(true);
    Tracking::Manager().TrackEvent("BlueprintMultiSold", "GameProgress");
    Log::Info(Format(u"Multi-Sell of {0} for {1}", MultiSellCount.value(), MultiSellReward.value()));

    // Ids and totals come from the same marks on the same list. Unlike in SellSingle, the rows are
    // not removed here but stay until a new meta version rebuilds them.
    QStringList ids;
    for (const BlueprintEntryContext* row : Blueprints) {
        if (row->SelectedForSell)
            ids << row->Id;
    }
    MetaManager::Instance->SellBlueprints(ids, Saturate<int>(MultiSellReward), AnswerMeta);
}

void BlueprintsContext::OnRowPressed()
{
    if (Meta().BlueprintEditMode)
        JustSwitchedToEditMode = false;
}

void BlueprintsContext::OnRowHeld()
{
    // A hold within the edit mode must not raise the flag again, or the press that ends it would
    // fail to mark its row.
    if (Meta().BlueprintEditMode)
        return;
    Meta().StartBlueprintEditMode();
    JustSwitchedToEditMode = true;
}

// Merging

void BlueprintsContext::StartMerge(BlueprintEntryContext& row)
{
    if (Meta().HasNoInternetConnection(true))
        return;
    Log::Info(u"Initiate merge "_s + RowLabel(row));
    MergeableBlueprints.Clear();
    // Partners are sought for the given row, but the preview and ExecuteMerge read
    // CurrentSelection, so that row should be the selected one. The search covers the listed rows,
    // so the active set limits the choice.
    for (BlueprintEntryContext* other : Blueprints) {
        if (IsMergeable(row.Template.get(), other->Template.get()))
            MergeableBlueprints.Add(other);
    }
    // Comes before the popup opens, so that it appears with the right icon, name and stage.
    UpdateMergePreview();
    Meta().OnMergeBlueprintClicked();
}

void BlueprintsContext::UpdateMergePreview()
{
    BlueprintEntryContext& preview = *CurrentMergePreview;
    const BlueprintEntryContext* selection = CurrentSelection;
    const BlueprintEntryContext* partner = CurrentMergeSelection;
    if (selection) {
        preview.Icon = selection->Icon.value();
        preview.Name = selection->Name.value();
        // A merge yields the next stage: two blueprints of stage II show "III", starting again at
        // level 1.
        preview.Stage = ToRomanNumber(selection->BlueprintStage() + 1);
    }
    preview.UpgradeLevel = 1;
    // Icon, name and stage are already filled from the selection by now; the figures need both
    // blueprints, and until then a phrase asks for the partner.
    if (!selection || !selection->Template || !partner || !partner->Template) {
        preview.CurrentRevenue = Phrase(u"SelectForPreview"_s);
        return;
    }
    // Revenue and score are plain sums: 300 and 200 preview as 500.
    const double revenue = selection->Template->CurrentRevenue() + partner->Template->CurrentRevenue();
    const double score = selection->Template->ScoreValue + partner->Template->ScoreValue;
    preview.CurrentRevenue = LocaHelper::AsExponentialString(revenue, {.IsMoney = true, .Digits = 3, .Round = false})
        + u"/"_s + LocaHelper::AsExponentialString(score, {.Round = false});
}

void BlueprintsContext::ExecuteMerge()
{
    const BlueprintEntryContext* selection = CurrentSelection;
    const BlueprintEntryContext* partner = CurrentMergeSelection;
    // Without both, there is nothing to merge; the server would refuse it and the game would be out of sync.
    if (!selection || !partner || !IsMergeable(selection->Template.get(), partner->Template.get()))
        return;
    const int selectionLevel = selection->Template->UpgradeLevel;
    const int partnerLevel = partner->Template->UpgradeLevel;
    Log::Info(Format(u"Merge {0} level {1} with {2}", RowLabel(*selection), selectionLevel, partnerLevel));
    // The tracked value is the sum of both levels, so 10 and 7 count as 17.
    Tracking::Manager().TrackEvent("BlueprintMerged", "GameProgress", RowLabel(*selection),
                                   selectionLevel + partnerLevel);
    Meta().SetTransactionInProgress(true);
    // The same sum as in the preview, so the request carries the revenue that the player saw.
    const double revenue = selection->Template->CurrentRevenue() + partner->Template->CurrentRevenue();
    MetaManager::Instance->MergeBlueprints(selection->Id, partner->Id, revenue, AnswerMeta);
    // The popup closes without waiting; AnswerMeta passes the result on when it arrives.
    Meta().OnMergeBlueprintClosed();
    Meta().UpdateTooManyBlueprints();
}

void BlueprintsContext::CancelMerge() { Meta().OnMergeBlueprintClosed(); }

void BlueprintsContext::OnCloseMergePopup()
{
    Log::Info(u"OnCloseMergePopup"_s);
    // The partner is unmarked while the pointer is still there. CurrentSelection is left alone, so
    // the row that the merge began with stays selected.
    if (BlueprintEntryContext* partner = CurrentMergeSelection.value())
        partner->IsSelected = false;
    MergeableBlueprints.Clear();
    CurrentMergeSelection = nullptr;
}

QString BlueprintsContext::ToRomanNumber(int number)
{
    static const std::array<const char16_t*, 20> NUMERALS{u"I",    u"II",  u"III",  u"IV",    u"V",   u"VI",   u"VII",
                                                          u"VIII", u"IX",  u"X",    u"XI",    u"XII", u"XIII", u"XIV",
                                                          u"XV",   u"XVI", u"XVII", u"XVIII", u"XIX", u"XX"};
    // Stage 4 is read at index 3 and gives "IV". Numbers outside 1 to 20 come out in digits, so 21
    // stays "21" and nothing is read past the table.
    if (number >= 1 && number <= 20)
        return QString::fromUtf16(NUMERALS[static_cast<std::size_t>(number - 1)]);
    return QString::number(number);
}

} // namespace wrenfall

#include "moc_BlueprintsContext.cpp"
