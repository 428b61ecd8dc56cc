#include "engine/data/Packing.h"

#include "engine/Error.h"
#include "engine/Text.h"

#include <QCryptographicHash>
#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

namespace wrenfall {
namespace {

constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16; // 16 more selects the gzip frame
constexpr int MEMORY_LEVEL = 8;
constexpr qsizetype MAX_UNPACKED_BYTES = 32 << 20;

z_stream StreamOver(QByteArrayView bytes)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

/// Runs zlib's `step` until it reports anything but progress, and returns what it wrote.
QByteArray Drain(z_stream& stream, int (*step)(z_streamp, int), int flush)
{
    QByteArray output;
    int status = Z_OK;
    while (status == Z_OK && output.size() <= MAX_UNPACKED_BYTES) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        output.append(chunk, sizeof chunk - stream.avail_out);
    }
    if (status != Z_STREAM_END)
        throw Error(u"The packed data is damaged or too large"_s);
    return output;
}

} // namespace

QByteArray Gzip(QByteArrayView bytes)
{
    z_stream stream = StreamOver(bytes);
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });
    return Drain(stream, deflate, Z_FINISH);
}

QByteArray Gunzip(QByteArrayView packed)
{
    z_stream stream = StreamOver(packed);
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    return Drain(stream, inflate, Z_NO_FLUSH);
}

QString ToBase64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }

QByteArray FromBase64(const QString& text)
{
    const QByteArray letters = text.toLatin1().simplified().replace(' ', "");
    const auto decoded = QByteArray::fromBase64Encoding(letters, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw Error(u"The text is not Base64"_s);
    return *decoded;
}

QString PackText(const QString& text) { return ToBase64(Gzip(text.toUtf8())); }

QString UnpackText(const QString& packed) { return QString::fromUtf8(Gunzip(FromBase64(packed))); }

QByteArray Md5(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5); }

} // namespace wrenfall
