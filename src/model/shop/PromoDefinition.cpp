/*
 * Reads a promotion from its hyphenated text and writes the short form for a query, which leaves
 * out the flags and gives the times in seconds, so `Parse` cannot read it back.
 */
#include "model/shop/PromoDefinition.h"

#include "engine/Text.h"

#include <QUrl>

#include <cmath>

namespace wrenfall {

std::optional<PromoDefinition> PromoDefinition::Parse(const QString& definition)
{
    const QStringList fields = definition.split(u'-');
    if (fields.size() != 4)
        return {};

    bool hasStart = false;
    bool hasEnd = false;
    bool hasFlags = false;
    PromoDefinition promo{fields[2], fields[0].toDouble(&hasStart), fields[1].toDouble(&hasEnd),
                          fields[3].toULongLong(&hasFlags)};
    if (!promo.Has(IsNetworkTime)) {
        promo.PromoStart *= 60;
        promo.PromoEnd *= 60;
    }
    if (!hasStart || !hasEnd || !hasFlags || !std::isfinite(promo.PromoStart + promo.PromoEnd))
        return {};
    return promo;
}

QString PromoDefinition::ToString() const
{
    return Format(u"{0}-{1}-{2}", QString::number(PromoStart, 'G', 15), QString::number(PromoEnd, 'G', 15),
                  QString::fromLatin1(QUrl::toPercentEncoding(PromoName)));
}

} // namespace wrenfall
