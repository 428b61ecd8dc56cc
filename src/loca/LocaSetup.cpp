/*
 * Picks the starting language on construction, by when `Localization` and `Preferences` must both
 * exist.
 */
#include "loca/LocaSetup.h"

#include "engine/io/Preferences.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"

namespace wrenfall {

LocaSetup::LocaSetup(const QLocale& system)
{
    const QString code = LocaHelper::Get2LetterISOCodeFromSystemLanguage(system);
    // A code outside the list, such as "JA", has index -1, for which `value` returns English.
    const QString systemLanguage = LANGUAGES.value(SUPPORTED_LANGUAGES.indexOf(code), LANGUAGES.first());
    Localization::Instance->SetLanguage(Preferences::Instance->GetString(LANGUAGE_PREFERENCE, systemLanguage));
}

} // namespace wrenfall
