/*
 * Derives a promoted product's texts and icons from its name, its multiplier and the phrases that
 * exist for it. A multiplier above 1 leads to bonus-day wording built from format phrases, and
 * other products get plain wording; a product's own loca key then overrides either. Icons come
 * from name patterns tested in a fixed order. A null string stands for a phrase that does not
 * exist, which is how the helpers signal that a text should stay unset.
 */
#include "screens/shop/deals/DealLooks.h"

#include "loca/Localization.h"
#include "shop/PremiumManager.h"

#include <QRegularExpression>

namespace wrenfall {
namespace {

constexpr int HIGHEST_MULTI_WITH_SECOND_LINE = 5;

QString Translate(const QString& key) { return PhraseOr(key, {}); }

/// "IncomeEvent2" and "IncomeEvent3" share the phrases of "IncomeEvent".
QString PhraseStem(const QString& product, bool abTest)
{
    // The length of the first run of digits is cut from the end, so the number has to end the
    // name: "FastForward10" loses two characters and becomes "FastForward". A name with a number
    // returns here and does not try the experiment's phrase.
    static const QRegularExpression number(u"[0-9]+"_s);
    if (const QRegularExpressionMatch match = number.match(product); match.hasMatch())
        return product.chopped(match.capturedLength());
    const QString experiment = u"AbTest_"_s + product;
    return abTest && !Translate(experiment).isNull() ? experiment : product;
}

QString DescriptionFormat(const QString& stem, int multi, bool abTest)
{
    QString format = Translate(stem + u"Description"_s);
    if (format.isNull())
        return {};
    // The second line is added up to a multiplier of 5; at 6 it is left out even if its phrase
    // exists.
    const QString secondLine = Translate(stem + u"DescriptionPart2"_s);
    if (multi <= HIGHEST_MULTI_WITH_SECOND_LINE && !secondLine.isEmpty())
        format += u'\n' + secondLine;
    if (!abTest)
        format += u'\n' + Phrase(u"TimedEventSuffix"_s);
    return format;
}

/// "double" is, and "2" and "x10" are not.
bool IsSpeltOut(const QString& multiText)
{
    return multiText.size() >= 3 && !(multiText[0].toLower() == u'x' && multiText[1].isDigit());
}

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// With multi 2 and a "Multi2" phrase of "double", `shown` becomes "double (x2)", or "2x" in the
// experiment, while `multiText` stays "double". The description receives `shown` as {0} and
// `multiText` as {1}; the name receives `multiText` as {0}, so its first letter may need
// capitalising.
DealTexts TextsOfBonusDay(const QString& product, int multi, bool abTest)
{
    DealTexts texts;
    const QString stem = PhraseStem(product, abTest);
    QString multiText = PhraseOr(Format(u"Multi{0}", multi), ToText(multi));
    QString shown = multiText;
    if (IsSpeltOut(multiText)) {
        shown = abTest ? Format(u"{0}x", multi) : Format(u"{0} (x{1})", multiText, multi);
        if (abTest && product.startsWith(u"FastForward"))
            texts.Multiplier = shown;
    }
    // Has to follow the building of `shown`, which keeps the spelt-out form for the description's
    // {0}.
    if (stem.startsWith(u"BonusLoreEvent")) // it adds, and does not multiply
        multiText = ToText(multi);

    if (const QString format = DescriptionFormat(stem, multi, abTest); !format.isNull())
        texts.Description = Format(format, shown, multiText);
    if (const QString format = Translate(stem); !format.isNull())
        texts.Name = Capitalised(Format(format, multiText));
    return texts;
}

DealTexts TextsOfPlainDeal(const QString& product)
{
    // The name falls back from the phrase to the display name and then to the product identifier.
    // The description stays null when it has no phrase.
    const QString displayName = PremiumManager::GetProductDisplayName(product);
    return {PhraseOr(product, displayName.isEmpty() ? product : displayName), Translate(product + u"Description"_s)};
}

DealIcons UsualIcons(const QString& product)
{
    struct Rule {
        QStringView Prefix;
        const char* Icon;
        const char* BigIcon = nullptr;
    };
    static constexpr Rule RULES[] = {
        {u"IncomeEvent", "Sprites/IncomeEventOnscreenOffer"},
        {u"Research_SpeedEvent", "Sprites/ResearchEventOnscreenOffer"},
        {u"Vendor_RevenueEvent", "Sprites/MerchantEventOnscreenOffer"},
        {u"BonusLoreEvent", "Sprites/LoreEventOnscreenOffer"},
        {u"Click_OutputEvent", "Sprites/ClickEventOnscreenOffer"},
        {u"FastForward", "Sprites/SpeedEventOnscreenOffer", "Sprites/Speedpromo3"},
        {u"GemSale", "Sprites/GemSaleOnscreenOffer"},
        {u"FreeGemsContest", "Sprites/ShareScreenshotContestOnscreenOffer"},
        {u"Offerwall", "Sprites/OfferwallOnscreenOffer"},
    };
    const QString bundleIcon = u"Sprites/BundleOnscreenOffer"_s;

    // The order of the tests decides. A name with "Bundle" or "Pack" gets the bundle icon before
    // the table is consulted, while a starter bundle that begins with "IncomeEvent" passes both
    // tests and takes the icon of that event. "GemSale" does not begin with "Sale", so it reaches
    // the table.
    const bool isStarter = product.contains(u"StarterBundle");
    if ((product.contains(u"Bundle") && !isStarter) || product.contains(u"Pack") || product.startsWith(u"Sale"))
        return {bundleIcon};
    if (isStarter && !product.startsWith(u"IncomeEvent"))
        return {.Icon = bundleIcon, .IsStarterPack = true};
    for (const Rule& rule : RULES) {
        if (product.startsWith(rule.Prefix))
            return {ToText(rule.Icon), ToText(rule.BigIcon)};
    }
    return {u"Sprites/Deals_shopIcon"_s};
}

} // namespace

DealTexts TextsOfDeal(const QString& product, bool abTest)
{
    const int multi = PremiumManager::GetProductMulti(product);
    DealTexts texts = multi > 1 ? TextsOfBonusDay(product, multi, abTest) : TextsOfPlainDeal(product);
    // Name and description are overridden separately: if the loca key has a phrase for just one of
    // them, the other keeps the text chosen above.
    if (const QString locaKey = PremiumManager::GetProductLocaKey(product); !locaKey.isEmpty()) {
        texts.Name = PhraseOr(locaKey, texts.Name);
        texts.Description = PhraseOr(locaKey + u"Description"_s, texts.Description);
    }
    return texts;
}

DealIcons IconsOfDeal(const QString& product, bool abTest)
{
    DealIcons icons = UsualIcons(product);
    // Replaces the small icon alone; `BigIcon` and `IsStarterPack` keep what `UsualIcons` chose.
    if (abTest && (product.startsWith(u"Sale") || product.contains(u"StarterBundle")))
        icons.Icon = u"Sprites/ABTestPremiumSaleOnScreenOffer"_s;
    return icons;
}

} // namespace wrenfall
