/*
 * Shows one factory's cycle and inputs, and turns taps into speedups. Update reads the model once
 * a frame: first the input lines, then progress, finger hints and amounts, and last, for the
 * selected factory, what the panels of its two suppliers show. Those panels are objects of this
 * same class, so tapping or hovering a supplier's button is forwarded to its own panel, and the
 * result comes back through Mirror. An unbuilt factory stops early unless it is selected.
 */
#include "screens/workshop/factory/FactoryProductionContext.h"

#include "analytics/Tracking.h"
#include "engine/Numbers.h"
#include "engine/time/BeatGate.h"
#include "loca/ConcatFormat.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/records/Options.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// Each tap makes the finger wait one second longer than this.
constexpr float FINGER_IDLE_SECONDS = 5;
/// A player whose points are worth more lore than this needs no reminder.
constexpr int FINGER_MAX_POINTS_TO_LORE = 10;

bool IsMissing(ResourceState state) { return state == ResourceState::NotAvailable; }

// A disabled supplier counts as making 0, so it runs short as soon as anything is needed. An
// output of 40 against a need of 50 is short, while 50 against 50 is not.
bool RunsShort(const FactoryModel& supplier)
{
    const int output = supplier.ProductionDisabled() ? 0 : supplier.FullProductionAmount();
    return output < supplier.ProductsNeededForProduction;
}

/// During these steps the tutorial points at something else.
bool IsTutorialPointing(const FTUEManager& tutorial)
{
    using enum FTUEManager::Step;
    // Compares by position, so the order of the steps in the enum matters; both ends are included.
    return tutorial.CurrentStep >= SellStorage && tutorial.CurrentStep <= DragUnits;
}

// An unbuilt supplier must be updated before it is copied, or its effect text would be stale. That
// nested Update returns early, since the supplier is not the selected factory, and so does not
// mirror its own suppliers in turn.
void Mirror(FactoryProductionContext* supplier, float elapsed, QProperty<QString>& effect, QProperty<float>& progress)
{
    if (!supplier)
        return;
    if (!supplier->Model.IsBuilt())
        supplier->Update(elapsed); // it has no unit on the board that would
    effect = supplier->SpeedupEffect.value();
    progress = supplier->Progress.value();
}

} // namespace

// PanelOf reads parentView, so that member has to stay declared ahead of the two panels. They are
// looked up once: a supplier without a unit at this moment stays null, and its taps, hovers and
// mirroring do nothing.
FactoryProductionContext::FactoryProductionContext(GameModel& gameModel, FactoryModel& model,
                                                   GameViewContext& parentView)
    : Model(model), gameModel(gameModel), parentView(parentView), leftProduction(PanelOf(model.LeftResource)),
      rightProduction(PanelOf(model.RightResource))
{
    ProductionDisabled = model.ProductionDisabled();
    builder.reserve(100);
    // Clearing the flag is enough, as the next Update of an unbuilt factory then writes the phrase
    // again.
    languageChanges = Localization::LanguageChanged.Subscribe([this] { saysNotBuilt = false; });
}

// A null supplier matches no unit, because it is compared with the address of a real model, so a
// missing input gives null as well.
FactoryProductionContext* FactoryProductionContext::PanelOf(const FactoryModel* supplier) const
{
    const FactoryBaseContext* unit = parentView.FactoryContexts.Find(
        [supplier](const FactoryBaseContext& candidate) { return &candidate.Model == supplier; });
    return unit ? unit->ProductionContext.Get() : nullptr;
}

bool FactoryProductionContext::IsSelected() const
{
    // The cast gives null when nothing, or something other than a factory, is selected.
    const auto* unit = qobject_cast<const FactoryBaseContext*>(parentView.SelectedFactoryContext.value());
    return unit && unit->ProductionContext == this;
}

// The frame

void FactoryProductionContext::Update(float elapsed)
{
    // What the panel and the lines show follows the supply, not the step between two cycles.
    LeftResourceMissing = Model.IsLeftInputShort();
    RefreshLine(Model.LeftResource, LeftResourceMissing, LeftLineColor);
    RightResourceMissing = Model.IsRightInputShort();
    RefreshLine(Model.RightResource, RightResourceMissing, RightLineColor);

    const bool isSelected = IsSelected();
    if (!Model.IsBuilt()) {
        // Lets the first progress after construction show without waiting for a beat.
        showsProgress = false;
        if (!std::exchange(saysNotBuilt, true))
            SpeedupEffect = Phrase(u"SpeedupNotPossibleNotBuilt"_s);
        if (!isSelected)
            return;
    } else {
        saysNotBuilt = false;
    }

    RefreshProgress();
    selectedIdleTime = isSelected ? selectedIdleTime + elapsed : 0;
    // Has to precede RefreshSpeedupEffect, which reads this property for the bonus text.
    AdditionalAmountOnSpeedup = Model.AdditionalAmountOnSpeedup();
    RefreshFingers();
    if (mouseOverButton && Model.IsBuilt())
        RefreshSpeedupEffect();
    RefreshAmounts();
    ProductionDisabled = Model.ProductionDisabled();

    if (isSelected) {
        Mirror(leftProduction, elapsed, LeftSpeedupEffect, LeftProgress);
        Mirror(rightProduction, elapsed, RightSpeedupEffect, RightProgress);
    }
}

void FactoryProductionContext::RefreshLine(const FactoryModel* supplier, bool isMissing, QProperty<QColor>& lineColor)
{
    if (!supplier)
        return;
    // A missing input outranks a supplier that merely runs short, and the warning is left out
    // while this factory is disabled, since it then uses nothing.
    const QColor& wanted = isMissing                  ? MISSING_RESOURCE_COLOR
        : !ProductionDisabled && RunsShort(*supplier) ? SOON_MISSING_RESOURCE_COLOR
                                                      : AVAILABLE_RESOURCE_COLOR;
    if (wanted == lineColor.value())
        return;
    lineColor = wanted;
    ColorDirty = true;
}

void FactoryProductionContext::RefreshProgress()
{
    // The ring moves on the frame loop's beats only, and a value set between two would only wait for the next; a
    // factory's first value shows at once.
    if (std::exchange(showsProgress, true) && !BeatGate::IsShowingFrame())
        return;
    Progress = static_cast<float>(std::min(1.0, Model.TimeInvested / Model.Duration()));
}

void FactoryProductionContext::RefreshFingers()
{
    // Points only at a built supplier, because OnSpeedup ignores a tap on one that is not built.
    ShowLeftSpeedupFinger = LeftResourceMissing && Model.LeftResource && Model.LeftResource->IsBuilt();
    ShowRightSpeedupFinger = RightResourceMissing && Model.RightResource && Model.RightResource->IsBuilt();
    // After 3 taps the factory must stay selected for more than 8 seconds without another; after
    // 20 taps the finger no longer appears.
    ShowSpeedupFinger = !IsInputMissing()
        && selectedIdleTime > static_cast<float>(clicksThisSession) + FINGER_IDLE_SECONDS
        && clicksThisSession < CLICKS_TO_HIDE_FINGER
        && MetaManager::Instance->GetPointsToLore() <= FINGER_MAX_POINTS_TO_LORE
        && !IsTutorialPointing(gameModel.FTUEManager);
}

void FactoryProductionContext::RefreshSpeedupEffect()
{
    if (IsInputMissing()) {
        SpeedupEffect = Phrase(u"SpeedupNotPossibleNoResources"_s);
        return;
    }
    builder.resize(0);
    if (!Model.Data.SpeedupUsed() && AdditionalAmountOnSpeedup > 0) {
        const QString& product = Model.Template.Name;
        ConcatFormat(builder, Phrase(u"ClickBonusFormat"_s), Saturate(AdditionalAmountOnSpeedup),
                     PhraseOr(product, product));
    }
    // A tap is shown as saving half of what is left: 4 seconds into a cycle of 10, that is 3
    // seconds.
    const double secondsSaved = (Model.Duration() - Model.TimeInvested) * 0.5;
    ConcatFormat(builder, Phrase(u"SpeedupFormat"_s), static_cast<float>(secondsSaved));
    SpeedupEffect = builder;
}

void FactoryProductionContext::RefreshAmounts()
{
    const double output = Model.FullProductionAmount();
    // Both are compared because the output can change while the level stays the same.
    if (level == Model.Level() && ProductAmount == output)
        return;
    level = Model.Level();
    // Widened before multiplying, so that a high level cannot overflow an int.
    LeftAmount = static_cast<double>(level) * Model.Template.LeftResourceAmount;
    RightAmount = static_cast<double>(level) * Model.Template.RightResourceAmount;
    ProductAmount = output;
}

// Commands

void FactoryProductionContext::OnSpeedup()
{
    if (!Model.IsBuilt())
        return;
    // A tap on a disabled factory switches it on again and then goes on as a normal tap.
    if (ProductionDisabled) {
        Model.SetProductionDisabled(false);
        ProductionDisabled = false;
    }

    // Asks for the state of the cycle itself, not for LeftResourceMissing and
    // RightResourceMissing, which follow the supply.
    const bool isLeftMissing = IsMissing(Model.Data.LeftResourceState());
    const bool isRightMissing = IsMissing(Model.Data.RightResourceState());
    if (!isLeftMissing && !isRightMissing && Model.TimeInvested < Model.Duration()) {
        Model.Speedup();
        if (Ingame::Instance)
            Ingame::Instance->Options->SpeedUp();
    } else {
        Pulse(FlashLeftResource, isLeftMissing);
        Pulse(FlashRightResource, isRightMissing);
    }
    // Taps that could not speed anything up count too, since they also show that the player knows
    // the button.
    ++clicksThisSession;
    selectedIdleTime = 0;
}

void FactoryProductionContext::SpeedUpSupplier(FactoryProductionContext* supplier)
{
    if (!supplier)
        return;
    supplier->OnSpeedup();
    // The supplier's OnSpeedup resets its own idle time only, so this panel's must be reset here
    // to hold back its finger.
    selectedIdleTime = 0;
}

void FactoryProductionContext::OnProductionDisabledToggled()
{
    // The property still holds the old state here, so the event is sent when production is being
    // switched off, not on.
    if (!ProductionDisabled)
        Tracking::Manager().TrackEvent("ProductionDisabled");
    Model.SetProductionDisabled(!ProductionDisabled);
    ProductionDisabled = Model.ProductionDisabled();
    // Vendors placed at a factory that has just been disabled are taken away from it.
    if (ProductionDisabled && Model.PlacedVendors() > 0)
        Model.DecreaseVendors(Model.PlacedVendors());
}

// The flag goes to the panel that owns the button, whose own Update then refreshes the effect text
// that Mirror copies back.
void FactoryProductionContext::SetHovered(FactoryProductionContext* panel, bool isHovered)
{
    if (panel)
        panel->mouseOverButton = isHovered;
}

} // namespace wrenfall

#include "moc_FactoryProductionContext.cpp"
