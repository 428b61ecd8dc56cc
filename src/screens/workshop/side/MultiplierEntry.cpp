/*
 * Turns one effect's multiplier into a value text and a list of its sources. Rebuild stores the
 * raw value, which MultiplierContext compares on later updates to decide whether to call it again,
 * and then writes the text and the list from the same BonusManager. ToggleDetails goes through the
 * owner, so that opening one row closes another.
 */
#include "screens/workshop/side/MultiplierEntry.h"

#include "loca/LocaHelper.h"
#include "model/bonus/BonusManager.h"
#include "screens/workshop/side/FactorText.h"
#include "screens/workshop/side/MultiplierContext.h"

namespace wrenfall {
namespace {

template <class Kind>
const Kind* As(const IEffectDefinition& source)
{
    // The pointer form of the cast gives null for another kind instead of throwing, so the result
    // can serve as a condition.
    return dynamic_cast<const Kind*>(&source);
}

QString Times(double factor) { return u"x"_s + LocaHelper::AsExponentialString(factor); }

QString Highlighted(double factor) { return Format(u"<color=green><size=+8>{0}</size></color>", Times(factor)); }

} // namespace

MultiplierEntry::MultiplierEntry(MultiplierContext& owner, BonusEffects effect, const QColor& background)
    : MultiplierName(ToText(effect)), MultiplierDescription(ToText(effect) + u"Description"_s),
      BackgroundColor(background), Effect(effect), owner(owner)
{
}

void MultiplierEntry::Rebuild(const BonusManager& bonuses)
{
    CurrentMultiplierValue = bonuses.GetMultiplier(Effect);
    MultiplierValue = ValueText(CurrentMultiplierValue);
    ListSources(bonuses);
}

bool MultiplierEntry::IsPercentage() const
{
    return Effect != BonusEffects::Income && Effect != BonusEffects::Vendor_Capacity;
}

QString MultiplierEntry::ValueText(double value) const
{
    if (IsPercentage())
        return LocaHelper::AsExponentialString(value, {.ForcePercent = true});
    // Income gets "x" and the number. Vendor_Capacity, the only other effect that is no
    // percentage, is a plain count.
    return Effect == BonusEffects::Income ? Times(value) : ToText(Saturate(value));
}

void MultiplierEntry::ListSources(const BonusManager& bonuses)
{
    // Rebuild runs repeatedly, and without this the old sources would pile up.
    TooltipEntries.Clear();
    // The first source that counts is the one that all others multiply.
    double first = 0;
    for (const auto& source : bonuses.GetMultipliersForEffect(Effect)) {
        const QString name = source->BonusName();
        const double amount = source->EffectAmount();
        // A zero amount leaves `first` at 0, so the next source takes this branch too: of 0, 2 and
        // 3, the first two are listed as base values. A BaseTemplate lands here wherever it
        // stands.
        if (first == 0 || As<BaseTemplate>(*source)) {
            first = amount;
            TooltipEntries.Emplace(name, LocaHelper::AsExponentialString(amount, {.ForcePercent = IsPercentage()}));
        } else if (As<AchievementTemplate>(*source)) {
            TooltipEntries.Emplace(name, AsFactorText(amount));
        } else if (const auto* booster = As<BonusTemplate>(*source); booster && booster->IsActive) {
            // Boosters are listed only while active. A source that matches no branch gets no line.
            TooltipEntries.Emplace(name + u"Bonus"_s, Highlighted(amount));
        } else if (As<PersistentTemplate>(*source) && !name.isEmpty()) {
            // Without a name there is no phrase to label the line, so the source is left out.
            TooltipEntries.Emplace(name, Highlighted(amount));
        } else if (As<FriendTemplate>(*source) && !name.isEmpty()) {
            TooltipEntries.Emplace(name, Times(amount));
        }
    }
}

void MultiplierEntry::ToggleDetails()
{
    if (ShowDetails)
        owner.DeselectMultiplier();
    else
        owner.SelectMultiplier(*this);
}

} // namespace wrenfall

#include "moc_MultiplierEntry.cpp"
