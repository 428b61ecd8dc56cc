/*
 * Computes a keyed hash over the wall id, a slash and the player id as UTF-8, so signer and
 * checker must join them in just this way.
 */
#include "platform/ads/OfferWall.h"

#include <QMessageAuthenticationCode>

namespace wrenfall {

QString OfferCompletionSignature(const QString& wallId, const QString& playerId, const QString& secret)
{
    const QByteArray message = (wallId + u'/' + playerId).toUtf8();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message, secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace wrenfall
