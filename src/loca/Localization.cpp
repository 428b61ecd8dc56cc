/*
 * Loads the phrase tables and looks texts up in them. English stays loaded for the object's whole
 * life, as the fallback for keys that a translation lacks.
 */
#include "loca/Localization.h"

#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/io/Assets.h"
#include "loca/LocaHelper.h"

namespace wrenfall {

Localization::Localization() : english(LoadTable(u"en"_s)) {}

// The cached culture outlives this object and would otherwise keep its language.
Localization::~Localization() { LocaHelper::ResetCulture(); }

void Localization::SetLanguage(const QString& name)
{
    const QString code = LocaHelper::languageToISO(name).toLower();
    current = code == u"en" ? english : LoadTable(code);
    language = name;
    // Must follow the new name and precede the event, or listeners would format numbers by the old
    // culture.
    LocaHelper::ResetCulture();
    LanguageChanged.Raise();
}

QString Localization::Find(const QString& key) const
{
    // A translation that is present but empty counts as found and does not fall back to English.
    const auto translated = current.constFind(key);
    return translated != current.cend() ? *translated : english.value(key);
}

Localization::Table Localization::LoadTable(const QString& code)
{
    Table table;
    for (const QString& path : Assets::List(Format(u"phrases/{0}/", code))) {
        // When two files share a key, the one read later wins.
        for (const auto& [key, text] : FromJsonText<Dictionary<QString>>(*Assets::Read(path)))
            table.insert(key, text);
    }
    return table;
}

QString PhraseOr(const QString& key, const QString& fallback)
{
    const QString text = Localization::Instance ? Localization::Instance->Find(key) : QString();
    return text.isNull() ? fallback : text;
}

QString Phrase(const QString& key)
{
    const QString text = PhraseOr(key, {});
    if (!text.isNull() || key.isEmpty())
        return text;
    Log::Defect(Format(u"Missing phrase \"{0}\"", key));
    return key;
}

} // namespace wrenfall
