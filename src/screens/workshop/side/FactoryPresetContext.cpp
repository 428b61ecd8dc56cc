/*
 * Saves, loads and resets the active workshop's layout slots, each behind a confirmation.
 * onPopupOpen stores the slot and the action and builds the question; ParseSerializibleFunction
 * carries out that stored pair and closes the popup, so it belongs after an onPopupOpen. Saving
 * and resetting read the slots' filled flags again afterwards, while loading leaves them alone.
 */
#include "screens/workshop/side/FactoryPresetContext.h"

#include "engine/Log.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

constexpr int FREE_PRESET = 0;

// Dereferences both pointers unchecked, so a workshop must be open. Update tests for one before it
// refreshes the slots.
GameModel& ActiveWorkshop() { return *Ingame::Instance->GameModel; }

} // namespace

void FactoryPresetContext::Update()
{
    VipRank = PremiumManager::GetVIPRank();
    Locked = VipRank == 0;
    if (Ingame::Instance && Ingame::Instance->GameModel)
        RefreshSlots();
}

void FactoryPresetContext::RefreshSlots()
{
    const GameModel& workshop = ActiveWorkshop();
    FirstSetupIsSaved = !workshop.IsFactoryPresetEmpty(0);
    SecondSetupIsSaved = !workshop.IsFactoryPresetEmpty(1);
    ThirdSetupIsSaved = !workshop.IsFactoryPresetEmpty(2);
}

void FactoryPresetContext::onPopupOpen(int preset, int action)
{
    // Applies to all three actions: at rank 0 a request for slot 1 opens the VIP overlay, and the
    // question stored before stays as it was.
    if (preset != FREE_PRESET && VipRank <= 0)
        return OpenVIP();

    PresetID = preset;
    SerialFunction = action;
    // The slot is looked up only for a save. For Reset and Load the flag is false even if the slot
    // is empty.
    PresetEmpty = action == Save && ActiveWorkshop().IsFactoryPresetEmpty(preset);
    switch (action) {
    case Reset: ConfirmationString = Phrase(u"LayoutResetText"_s); break;
    case Save: ConfirmationString = Phrase(PresetEmpty ? u"LayoutSaveText"_s : u"LayoutRewriteText"_s); break;
    case Load: ConfirmationString = Phrase(u"LayoutLoadText"_s); break;
    }
    Ingame::Instance->MetaContext->OnLayoutConfirmationOpened();
}

void FactoryPresetContext::ParseSerializibleFunction()
{
    switch (SerialFunction) {
    case Reset: ResetPreset(PresetID); break;
    case Save: SavePreset(PresetID); break;
    case Load: LoadPreset(PresetID); break;
    }
    onPopupClose();
}

void FactoryPresetContext::onPopupClose() { Ingame::Instance->MetaContext->OnLayoutConfirmationClosed(); }

void FactoryPresetContext::OpenVIP() { PremiumManager::OpenVIPOverlay(); }

void FactoryPresetContext::ResetPreset(int preset)
{
    Log::Info(u"reseting Preset..."_s);
    ActiveWorkshop().ResetFactoryPresetData(preset);
    RefreshSlots();
}

void FactoryPresetContext::SavePreset(int preset)
{
    Log::Info(u"Preset is saving"_s);
    ActiveWorkshop().SaveFactoryPresetData(preset);
    RefreshSlots();
}

void FactoryPresetContext::LoadPreset(int preset)
{
    Log::Info(u"Preset is loading"_s);
    ActiveWorkshop().LoadFactoryPresetData(preset, false);
}

} // namespace wrenfall

#include "moc_FactoryPresetContext.cpp"
