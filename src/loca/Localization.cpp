#include "loca/Localization.h"

#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/io/Assets.h"

namespace wrenfall {
namespace {

QString CodeOf(const QString& language)
{
    static const QHash<QString, QString> codes{
        {"German", "de"},  {"Russian", "ru"},    {"French", "fr"},
        {"Spanish", "es"}, {"Portuguese", "pt"}, {"Italian", "it"},
    };
    return codes.value(language, u"en"_s);
}

} // namespace

Localization::Localization() : english(LoadTable(u"en"_s)) {}

void Localization::SetLanguage(const QString& name)
{
    current = LoadTable(CodeOf(name));
    language = name;
}

QString Localization::Find(const QString& key) const
{
    CurrentLanguage(); // makes a binding that gets here depend on the language
    const auto translated = current.constFind(key);
    return translated != current.cend() ? *translated : english.value(key);
}

Localization::Table Localization::LoadTable(const QString& code)
{
    Table table;
    for (const QString& path : Assets::List(Format(u"phrases/{0}/", code))) {
        for (const auto& [key, text] : FromJsonText<Dictionary<QString>>(*Assets::Read(path)))
            table.insert(key, text);
    }
    return table;
}

QString Phrase(const QString& key)
{
    const QString text = Localization::Instance->Find(key);
    if (!text.isNull() || key.isEmpty())
        return text;
    Log::Defect(Format(u"Missing phrase \"{0}\"", key));
    return key;
}

} // namespace wrenfall
