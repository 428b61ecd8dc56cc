/*
 * Works out both sides of a Secure Remote Password exchange with OpenSSL's big numbers and
 * SHA-256. Salt, names and password give a private exponent x, and the pool keeps only the
 * verifier g^x. Each side then makes a secret and a public value, and the two key functions reach
 * the same shared number by different routes. No state lasts between calls, so callers carry the
 * secrets and public values themselves.
 */
#include "platform/accounts/PasswordProof.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <openssl/bn.h>
#include <openssl/rand.h>

#include <memory>

namespace wrenfall::PasswordProof {
namespace {

/// A 3072-bit safe prime, with 2 as the generator.
constexpr const char* PRIME =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DDEF9519B3CD3A431B"
    "302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7EDEE386BFB5A899FA5AE9F24117C4B1FE6"
    "49286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF5F83655D23DCA3AD961C62F356208552BB9ED529077096966D"
    "670C354E4ABC9804F1746C08CA18217C32905E462E36CE3BE39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9DE2BCBF695581718"
    "3995497CEA956AE515D2261898FA051015728E5A8AAAC42DAD33170D04507A33A85521ABDF1CBA64ECFB850458DBEF0A8AEA71575D060C7D"
    "B3970F85A6E1E4C7ABF5AE8CDB0933D71E8C94E04A25619DCEE3D2261AD2EE6BF12FFA06D98A0864D87602733EC86A64521F2B18177B200C"
    "BBE117577A615D6C770988C0BAD946E208E24FA074E5AB3143DB5BFCE0FD108E4B82D120A93AD2CAFFFFFFFFFFFFFFFF";
// 3072 bits / 8 = 384 bytes.
constexpr int PRIME_BYTES = 384;
constexpr int SECRET_BYTES = 32;
constexpr int SALT_BYTES = 16;
constexpr int KEY_BYTES = 16;
constexpr QByteArrayView KEY_LABEL = "Wrenfall password proof";

// Wipes the memory before freeing it, since these numbers include secrets and private exponents.
struct BnFree {
    void operator()(BIGNUM* number) const { BN_clear_free(number); }
};
struct CtxFree {
    void operator()(BN_CTX* context) const { BN_CTX_free(context); }
};
using Number = std::unique_ptr<BIGNUM, BnFree>;

Number NewNumber() { return Number(BN_new()); }

/// An unreadable text reads as zero, which every user of a number refuses.
Number FromHex(const QString& hex)
{
    BIGNUM* number = nullptr;
    const QByteArray digits = hex.toLatin1();
    // BN_hex2bn stops at the first character that is not a digit and returns how many it took: 2
    // for "12xy", which has 4, so that text is refused. The partial number has no owner yet and
    // must be freed here.
    if (digits.isEmpty() || BN_hex2bn(&number, digits.constData()) != digits.size()) {
        BN_free(number);
        return NewNumber();
    }
    return Number(number);
}

Number FromBytes(const QByteArray& bytes)
{
    return Number(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), nullptr));
}

// BN_bn2hex allocates its text, which has to go back through OPENSSL_free once copied. Its digits
// are upper-case, hence the change to lower case.
QString ToHex(const BIGNUM* number)
{
    char* digits = BN_bn2hex(number);
    QString hex = QString::fromLatin1(digits).toLower();
    OPENSSL_free(digits);
    return hex;
}

/// Big-endian, and as long as the prime.
QByteArray Padded(const BIGNUM* number)
{
    QByteArray bytes(PRIME_BYTES, '\0');
    // Fills up with leading zeros, so 2 becomes 383 zero bytes and then 0x02. Without the fixed
    // width, a number that happens to be short would be hashed as fewer bytes.
    BN_bn2binpad(number, reinterpret_cast<unsigned char*>(bytes.data()), PRIME_BYTES);
    return bytes;
}

QByteArray Hash(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QByteArray Mac(const QByteArray& key, const QByteArray& message)
{
    // Qt takes the message before the key, the reverse of this function's order.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    // Only 1 means success. Going on after a failure would pass off the zero bytes as a secret or
    // a salt.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("No randomness for a password proof");
    return bytes;
}

/// The group, and a context for its arithmetic.
struct Group {
    std::unique_ptr<BN_CTX, CtxFree> Context{BN_CTX_new()};
    Number Prime = FromHex(QString::fromLatin1(PRIME));
    Number Generator = NewNumber();
    /// The multiplier that binds the generator to the prime.
    Number Multiplier;

    Group()
    {
        BN_set_word(Generator.get(), 2);
        // k = SHA-256(N | g), both padded. It needs the prime and the generator, so it is set
        // last.
        Multiplier = FromBytes(Hash(Padded(Prime.get()) + Padded(Generator.get())));
    }

    Number Power(const BIGNUM* base, const BIGNUM* exponent) const
    {
        Number result = NewNumber();
        BN_mod_exp(result.get(), base, exponent, Prime.get(), Context.get());
        return result;
    }

    /// Zero modulo the prime: a value that would let either side cheat.
    bool IsUnusable(const BIGNUM* number) const
    {
        Number rest = NewNumber();
        // The remainder lies from 0 up to N - 1, so this catches N, 2N and other multiples as well
        // as plain zero.
        BN_nnmod(rest.get(), number, Prime.get(), Context.get());
        return BN_is_zero(rest.get());
    }
};

// x = H(salt | H(poolName poolUser ":" password)), with the salt as raw bytes and not as its
// digits. Verifier and ClientKey share this, because any difference in the inputs gives another x
// and the keys no longer agree.
Number PrivateValue(const QString& poolName, const QString& poolUser, const QString& password, const QString& salt)
{
    const QByteArray identity = Hash((poolName + poolUser + u':' + password).toUtf8());
    return FromBytes(Hash(QByteArray::fromHex(salt.toLatin1()) + identity));
}

// The number u, which ties the key to both public values. The client's value comes first on both
// sides; swapping them on one side would give different keys.
Number Scrambler(const BIGNUM* clientPublic, const BIGNUM* serverPublic)
{
    return FromBytes(Hash(Padded(clientPublic) + Padded(serverPublic)));
}

QByteArray DeriveKey(const BIGNUM* sharedSecret, const BIGNUM* scrambler)
{
    // This is HKDF: the first step extracts with the scrambler as the HMAC key, and the second
    // expands with the label and the counter byte 1. One block of 32 bytes is enough, as 16 are
    // kept.
    const QByteArray extracted = Mac(Padded(scrambler), Padded(sharedSecret));
    return Mac(extracted, KEY_LABEL.toByteArray() + '\x01').left(KEY_BYTES);
}

} // namespace

QString NewSecret() { return QString::fromLatin1(RandomBytes(SECRET_BYTES).toHex()); }

QString NewSalt() { return QString::fromLatin1(RandomBytes(SALT_BYTES).toHex()); }

QString PublicValue(const QString& secret)
{
    const Group group;
    return ToHex(group.Power(group.Generator.get(), FromHex(secret).get()).get());
}

QString Verifier(const QString& poolName, const QString& poolUser, const QString& password, const QString& salt)
{
    const Group group;
    return ToHex(group.Power(group.Generator.get(), PrivateValue(poolName, poolUser, password, salt).get()).get());
}

// B = k * v + g^b modulo the prime. ClientKey removes the k * v part again, which works only if
// its password gives the same v.
QString ServerPublicValue(const QString& verifier, const QString& secret)
{
    const Group group;
    Number product = NewNumber();
    BN_mod_mul(product.get(), group.Multiplier.get(), FromHex(verifier).get(), group.Prime.get(), group.Context.get());
    Number sum = NewNumber();
    BN_mod_add(sum.get(), product.get(), group.Power(group.Generator.get(), FromHex(secret).get()).get(),
               group.Prime.get(), group.Context.get());
    return ToHex(sum.get());
}

QByteArray ClientKey(const QString& poolName, const QString& poolUser, const QString& password, const QString& salt,
                     const QString& clientSecret, const QString& clientPublic, const QString& serverPublic)
{
    const Group group;
    const Number a = FromHex(clientSecret);
    const Number bigA = FromHex(clientPublic);
    const Number bigB = FromHex(serverPublic);
    const Number u = Scrambler(bigA.get(), bigB.get());
    // An unreadable B was read as zero and ends here too. With u at zero, u * x would drop out of
    // the exponent and the password would no longer matter.
    if (group.IsUnusable(bigB.get()) || BN_is_zero(u.get()))
        return {};

    BN_CTX* const context = group.Context.get();
    const BIGNUM* const prime = group.Prime.get();
    const Number x = PrivateValue(poolName, poolUser, password, salt);
    // S = (B - k * g^x) ^ (a + u * x)
    Number kgx = NewNumber();
    BN_mod_mul(kgx.get(), group.Multiplier.get(), group.Power(group.Generator.get(), x.get()).get(), prime, context);
    Number base = NewNumber();
    // The modular subtraction wraps round instead of going negative: modulo 23, 5 - 9 gives 19.
    // With the right password g^b is left.
    BN_mod_sub(base.get(), bigB.get(), kgx.get(), prime, context);
    Number exponent = NewNumber();
    // The exponent stays a plain integer. Reducing it modulo the prime would change the power,
    // because powers of g do not repeat with that period.
    BN_mul(exponent.get(), u.get(), x.get(), context);
    BN_add(exponent.get(), exponent.get(), a.get());
    return DeriveKey(group.Power(base.get(), exponent.get()).get(), u.get());
}

QByteArray ServerKey(const QString& verifier, const QString& serverSecret, const QString& clientPublic,
                     const QString& serverPublic)
{
    const Group group;
    const Number bigA = FromHex(clientPublic);
    const Number bigB = FromHex(serverPublic);
    const Number u = Scrambler(bigA.get(), bigB.get());
    // With A at zero the base, and so the shared number, would be zero whatever the verifier is.
    if (group.IsUnusable(bigA.get()) || BN_is_zero(u.get()))
        return {};

    BN_CTX* const context = group.Context.get();
    // S = (A * v^u) ^ b
    Number base = NewNumber();
    // As v = g^x, the base is g^(a + u * x), and raising it to b gives the client's S.
    BN_mod_mul(base.get(), bigA.get(), group.Power(FromHex(verifier).get(), u.get()).get(), group.Prime.get(), context);
    return DeriveKey(group.Power(base.get(), FromHex(serverSecret).get()).get(), u.get());
}

QByteArray Signature(const QByteArray& key, const QString& poolName, const QString& poolUser,
                     const QByteArray& secretBlock, const QString& timestamp)
{
    // An empty key comes from a refused exchange. HMAC would accept it and give an
    // ordinary-looking signature, so the refusal is passed on instead.
    if (key.isEmpty())
        return {};
    return Mac(key, poolName.toUtf8() + poolUser.toUtf8() + secretBlock + timestamp.toUtf8());
}

QString GroupPrime() { return QString::fromLatin1(PRIME).toLower(); }

} // namespace wrenfall::PasswordProof
