#pragma once

#include <QByteArray>
#include <QString>

namespace wrenfall {

/// The arithmetic of the user pool's password proof, for its client and its stand-in alike: the player proves that
/// they know the password without sending it, and the pool keeps only a verifier from which it cannot be recovered.
///
/// Numbers travel as lower-case hexadecimal. Every function that takes the other side's number answers an empty
/// result when that number is unusable (zero modulo the group), which must end the exchange.
namespace PasswordProof {

/// A fresh secret exponent, from the system's source of randomness.
QString NewSecret();
/// A salt of 16 random bytes.
QString NewSalt();

/// The client's public value A, or the generator's power in the pool's B.
QString PublicValue(const QString& secret);

/// What the pool keeps of a password.
QString Verifier(const QString& poolName, const QString& poolUser, const QString& password, const QString& salt);
/// B: the pool's public value for one exchange.
QString ServerPublicValue(const QString& verifier, const QString& secret);

/// The 16-byte key that both sides derive; empty when the exchange must end.
QByteArray ClientKey(const QString& poolName, const QString& poolUser, const QString& password, const QString& salt,
                     const QString& clientSecret, const QString& clientPublic, const QString& serverPublic);
QByteArray ServerKey(const QString& verifier, const QString& serverSecret, const QString& clientPublic,
                     const QString& serverPublic);

/// The claim that the client signs with the key: the pool's name and user, the pool's secret block and the time.
QByteArray Signature(const QByteArray& key, const QString& poolName, const QString& poolUser,
                     const QByteArray& secretBlock, const QString& timestamp);

/// The prime of the group, for a test that checks it.
QString GroupPrime();

} // namespace PasswordProof

} // namespace wrenfall
