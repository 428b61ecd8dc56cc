/*
 * Mirrors the auto-builder's state into bound properties at each `Update`, and passes the player's
 * switch back to it. The model stays the authority: a switch made elsewhere is picked up by
 * comparison. Finished builds are read from a list that the model fills and this class empties.
 */
#include "screens/workshop/side/AutoBuildContext.h"

#include "loca/Localization.h"
#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "screens/workshop/factory/FactoryConstructionContext.h"
#include "screens/workshop/side/ResearchContext.h"

namespace wrenfall {

AutoBuildContext::AutoBuildContext(GameModel& model, GameViewContext& parentContext)
    : Model(model.AutoBuildManager), parentContext(parentContext)
{
    // Taken over directly, so that the first `Update` sees no difference and does not restart the
    // timer through `SetEnabled`.
    Enabled = Model.Enabled();
}

void AutoBuildContext::SetEnabled(bool isEnabled)
{
    Enabled = isEnabled;
    Model.SetEnabled(isEnabled);
}

void AutoBuildContext::Update(float)
{
    // The level-up counts the money, so none is spent while the player looks at it.
    if (Model.Enabled())
        Model.Pause = parentContext.PopupContext->MoveAlongPopup;
    if (Model.Enabled() != Enabled)
        SetEnabled(Model.Enabled());
    ShowNextBuild();
    AnnounceBuilds();
}

void AutoBuildContext::ShowNextBuild()
{
    const FactoryModel* next = Model.NextBuild;
    FactoryTextColor = Model.NotEnoughMoney ? NO_MONEY_COLOR : ENOUGH_MONEY_COLOR;
    NextBuild = next ? next->Template.Name : QString();
    NextBuildIcon = next ? next->Template.Icon : QString();
    // With a quarter of the cadence left this is 0.75. Without a next build it is 0.
    PurchaseProgress = next ? 1 - Model.TimeToNextPurchase / AutoBuildManager::PURCHASE_CADENCE : 0;
}

void AutoBuildContext::AnnounceBuilds()
{
    for (const AutoBuildManager::ExecutedBuild& build : Model.LastExecutedBuilds) {
        const QString& name = build.Factory->Template.Name;
        // A product that is also the next build keeps its entry in the research context.
        if (build.Factory != Model.NextBuild)
            parentContext.ResearchContext->RemoveAsDeploy(name);

        const auto isBuilder = [&name](const FactoryBaseContext& unit) { return unit.TransportIdentifier() == name; };
        // A build whose unit has no context on the board goes without the text.
        if (FactoryBaseContext* unit = parentContext.FactoryContexts.Find(isBuilder))
            unit->ConstructionContext->SetAutoBuiltText(
                Phrase(u"AutoBuildFormat"_s, build.Levels, PhraseOr(name, name)));
    }
    // Without this the same builds would be announced again at the next `Update`.
    Model.LastExecutedBuilds.clear();
}

} // namespace wrenfall

#include "moc_AutoBuildContext.cpp"
