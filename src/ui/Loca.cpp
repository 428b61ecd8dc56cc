/*
 * Looks up phrases and formats numbers and times, and ties each result to the language property
 * through InLanguage, directly or by way of phrase. When Localization reports a new language,
 * languageChanged is emitted, and the QML engine evaluates the bindings that were tied to it
 * again.
 */
#include "ui/Loca.h"

#include "loca/DurationFormatter.h"
#include "loca/Localization.h"
#include "loca/MoneyStringFormatter.h"

#include <QQmlEngine>

namespace wrenfall {
namespace {

QString Written(const QVariant& number, const MoneyStringFormatter& formatter)
{
    bool isNumber = false;
    const double value = number.toDouble(&isNumber);
    // QVariant would convert the text "12" to a number as well, so strings are ruled out by their
    // type. They give an empty string, as an invalid QVariant does.
    return isNumber && number.typeId() != QMetaType::QString ? formatter.Value(value) : QString();
}

QString ArgumentText(const QVariant& argument)
{
    // Doubles are written by ToText instead of QVariant's own conversion. An argument that was
    // left out is an invalid QVariant and becomes empty text.
    return argument.typeId() == QMetaType::Double ? ToText(argument.toDouble()) : argument.toString();
}

} // namespace

Loca::Loca() : languageChange(Localization::LanguageChanged.Subscribe([this] { emit languageChanged(); })) {}

QString Loca::Language() const
{
    return Localization::Instance ? Localization::Instance->CurrentLanguage() : QString();
}

QString Loca::phrase(const QString& key) const { return InLanguage(Phrase(key)); }

QString Loca::phraseOrText(const QString& keyOrText) const { return InLanguage(PhraseOr(keyOrText, keyOrText)); }

QString Loca::phraseOrEmpty(const QString& key) const { return InLanguage(PhraseOr(key, {})); }

QString Loca::format(const QString& key, const QVariant& a, const QVariant& b, const QVariant& c, const QVariant& d,
                     const QVariant& e, const QVariant& f) const
{
    // The call to phrase already ties the binding to the language, so the filled text needs no
    // InLanguage of its own.
    return FillPhrase(
        phrase(key),
        {ArgumentText(a), ArgumentText(b), ArgumentText(c), ArgumentText(d), ArgumentText(e), ArgumentText(f)});
}

QString Loca::money(const QVariant& number, int digits, bool floor, int parts) const
{
    return InLanguage(Written(number, {.Floor = floor, .Digits = digits, .MaxParts = parts}));
}

QString Loca::count(const QVariant& number, int digits, bool floor) const
{
    return InLanguage(Written(number, {.IsMoney = false, .Floor = floor, .Digits = digits}));
}

QString Loca::percent(const QVariant& number) const
{
    return InLanguage(Written(number, {.IsMoney = false, .ForcePercent = true}));
}

QString Loca::multiplier(double number) const
{
    return InLanguage(LocaHelper::AsExponentialString(number, {.AsMultiplier = true}));
}

QString Loca::grouped(double number, int decimals) const
{
    return InLanguage(LocaHelper::AsGroupedString(number, decimals));
}

QString Loca::time(double seconds) const { return InLanguage(LocaHelper::AsTimeString(seconds)); }

QString Loca::duration(double seconds, int timeUnits) const
{
    // The unit names come through phrase, which makes the binding follow the language here too.
    const DurationFormatter formatter{timeUnits, phrase(u"AbbreviationDays"_s), phrase(u"AbbreviationHours"_s),
                                      phrase(u"AbbreviationMinutes"_s), phrase(u"AbbreviationSeconds"_s)};
    return formatter.Value(seconds);
}

QString Loca::InLanguage(QString text) const
{
    static const QMetaProperty language = staticMetaObject.property(staticMetaObject.indexOfProperty("language"));
    // There is no engine when this object was not made by QML; the text then passes through
    // untied. The cast is needed because captureProperty takes a non-const object, though it only
    // records the dependency.
    if (const QQmlEngine* engine = qmlEngine(this))
        engine->captureProperty(const_cast<Loca*>(this), language);
    return text;
}

} // namespace wrenfall

#include "moc_Loca.cpp"
