/*
 * Turns the campaigns in a request's query into promotions with absolute times.
 */
#include "backend/game/PromotionQuery.h"

#include "engine/Numbers.h"

namespace wrenfall::backend {

std::vector<NamedPromotion> PromotionsOf(const Call& call)
{
    // Unreadable seconds count as 0, so an entry with two of them has no duration and is dropped.
    // Saturating first keeps the multiplication within 64 bits.
    const auto fromNow = [&](const QString& seconds) { return call.NowMs + Saturate(seconds.toDouble()) * SECOND_MS; };

    std::vector<NamedPromotion> promotions;
    for (const QString& entry : call.Request.Query.ValueOr(u"events"_s).split(u',')) {
        const QStringList fields = entry.split(u'-');
        if (fields.size() == 3 && fromNow(fields[1]) > fromNow(fields[0]))
            promotions.push_back({fields[2], fromNow(fields[0]), fromNow(fields[1])});
    }
    return promotions;
}

} // namespace wrenfall::backend
