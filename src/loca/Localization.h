#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "engine/Text.h"
#include "loca/Plurals.h"

#include <QHash>

namespace wrenfall {

/// The phrase tables: every file in assets/phrases/<language code>/, each a JSON object from key to text.
class Localization : public Singleton<Localization> {
public:
    using Table = QHash<QString, QString>;

    Localization();
    ~Localization();

    /// By its English name, such as "German".
    const QString& CurrentLanguage() const { return language; }
    /// Switches the phrases and the number culture.
    void SetLanguage(const QString& name);
    /// Outlives any one game, as the layouts' engine does.
    static inline Event<> LanguageChanged;

    /// The text in the current language, or else in English; a null string when there is no such phrase.
    QString Find(const QString& key) const;

    /// The phrases that one language has of its own, by its code, such as "de".
    static Table LoadTable(const QString& code);

private:
    QString language = u"English"_s;
    Table english;
    Table current;
};

/// A phrase that may be missing.
QString PhraseOr(const QString& key, const QString& fallback);

/// A phrase that must exist. When it does not, that is logged as a defect and the key stands in.
QString Phrase(const QString& key);

/// A phrase with its {0}, {1} ... filled in, and its plural choices made by them.
template <class... Arguments>
QString Phrase(const QString& key, const Arguments&... arguments)
{
    return FillPhrase(Phrase(key), {ToText(arguments)...});
}

} // namespace wrenfall
