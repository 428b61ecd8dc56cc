/*
 * Draws ids, tokens and codes from the system's random generator, and turns tokens into the hex
 * text of their SHA-256 hash.
 */
#include "backend/storage/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace wrenfall::backend {
namespace {

QString RandomHex(int digits)
{
    QString hex;
    // A round adds eight digits, so 24 takes three; other than multiples of 8 would overshoot.
    while (hex.size() < digits)
        hex += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0');
    return hex;
}

} // namespace

QString NewId() { return RandomHex(24); }

QString NewToken() { return RandomHex(64); }

QString NewCode() { return QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000)); }

QString HashOfToken(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace wrenfall::backend
