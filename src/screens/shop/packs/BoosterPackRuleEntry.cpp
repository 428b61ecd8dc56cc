/*
 * Words a pack's guarantee, lists the blueprints that can fulfil it and counts those found,
 * rewriting only the text when the language changes.
 */
#include "screens/shop/packs/BoosterPackRuleEntry.h"

#include "loca/Localization.h"
#include "model/economy/PackOdds.h"
#include "model/records/BoosterPackTemplate.h"
#include "screens/shop/packs/BlueprintItemContext.h"
#include "screens/shop/packs/BoosterPackContext.h"

namespace wrenfall {
namespace {

// For a tag Moon it tries TagMoon, then MoonSetAchievementBonus, and at last shows Moon itself.
QString TagName(const QString& tag) { return PhraseOr(u"Tag"_s + tag, PhraseOr(tag + u"SetAchievementBonus"_s, tag)); }

} // namespace

BoosterPackRuleEntry::BoosterPackRuleEntry(BoosterPackContext& pack, const BoosterPackRule& rule)
    : Count(rule.Amount), tag(rule.Tag),
      languageChanges(Localization::LanguageChanged.Subscribe([this] { WriteText(); }))
{
    WriteText();
    for (const FactoryTemplate* factory : pack.Odds().Candidates(rule))
        BlueprintItems.Emplace(pack, *factory);
    Found = pack.Odds().CountFound(pack.Template(), rule);
}

void BoosterPackRuleEntry::WriteText()
{
    // A tag may bring its own sentence; otherwise the default one is used. Both get the count as
    // {0} and the tag's name as {1}.
    const QString format = PhraseOr(tag + u"RuleFormat"_s, Phrase(u"DefaultRuleFormat"_s));
    Text = Format(format, Count.value(), TagName(tag));
}

} // namespace wrenfall

#include "moc_BoosterPackRuleEntry.cpp"
