/*
 * Turns a bonus name into a shop row that a video can pay for. The constructor fixes the name,
 * then writes the texts, which are looked up by it; a language change writes them again. Update
 * refreshes what depends on the time left, and a validated reward activates the same bonus in the
 * model.
 */
#include "screens/shop/speed/BonusEntry.h"

#include "engine/Log.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "model/bonus/EffectTemplates.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// Seconds. Beyond this much of a bonus, another video adds nothing.
constexpr double MAX_PROLONGED = 43'200;

} // namespace

BonusEntry::BonusEntry(BonusSelectionContext& owner, GameModel& model, IAPPopupContext& gemShop,
                       const QString& bonusName)
    : GemPurchaseRewardContext(gemShop), owner(owner), model(model)
{
    BonusName = bonusName;
    CallToActionIcon = u"Sprites/Video"_s;
    SetProductName(bonusName + u"Video"_s);
    WriteTexts();
    // The popup lives as long as its workshop, across a switch of language in the options.
    languageChanges = Localization::LanguageChanged.Subscribe([this] { WriteTexts(); });
}

void BonusEntry::WriteTexts()
{
    BonusEffect = PhraseOr(BonusName + u"Description"_s, {});
    if (const BonusTemplate* bonus = model.BonusManager.BonusTemplates().ValueOr(BonusName)) {
        EffectAmount = LocaHelper::AsExponentialString(bonus->BaseEffectAmount(), {.AsMultiplier = true});
        // The template counts minutes and the formatter gets seconds, so 120 minutes go in as
        // 7200.
        Duration = LocaHelper::AsTimeString(bonus->DurationInMinutes * 60.0);
    }
    // The time left and the error text are phrases too, so they are rebuilt in the new language.
    Update();
}

void BonusEntry::Update()
{
    const double seconds = model.BonusManager.GetRemainingBonusTime(BonusName);
    RemainingTime = seconds > 0 ? LocaHelper::AsTimeString(seconds) : QString();
    // Exactly 43200 seconds still allows a video; 43201 disables it and shows the error.
    CallToActionEnabled = seconds <= MAX_PROLONGED;
    ErrorText = CallToActionEnabled ? QString() : Phrase(u"SpeedBoostFull"_s);
}

void BonusEntry::OnRewardValidated()
{
    Log::Info(u"Activate bonus "_s + BonusName);
    Ingame::Instance->ShouldSave = true;
    model.BonusManager.ActivateBonus(BonusName, 0);
}

} // namespace wrenfall

#include "moc_BonusEntry.cpp"
