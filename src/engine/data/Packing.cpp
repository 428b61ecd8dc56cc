/*
 * Compresses bytes to gzip and back with zlib, and wraps the result in Base64 where text is
 * wanted. Both directions share two steps: `Feed` points a stream at its input, then `Drain` runs
 * zlib over that input and collects what comes out. A `GzipWriter` takes any number of `Write`
 * calls and then one `Finish`, its output growing in memory until then.
 */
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
// 33,554,432 bytes. `Drain` tests this between chunks, for packing as well as unpacking; a run
// stopped by it still has the status Z_OK, which no caller expects, so it throws.
constexpr qsizetype MAX_UNPACKED_BYTES = 32 << 20;

void Feed(z_stream& stream, QByteArrayView bytes)
{
    // The stream keeps only a pointer, so `bytes` must stay alive until the `Drain` that follows
    // has returned.
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
}

/// Runs zlib's `step` until it reports anything but progress, which must be `expected`.
void Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, int expected, QByteArray& output)
{
    int status = Z_OK;
    while (status == Z_OK && output.size() <= MAX_UNPACKED_BYTES) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        // zlib lowers `avail_out` as it fills the chunk: with 16000 left of 16384, 384 bytes are
        // appended.
        output.append(chunk, sizeof chunk - stream.avail_out);
    }
    if (status != expected)
        throw Error(u"The packed data is damaged or too large"_s);
}

} // namespace

// `make_unique` zeroes the stream, and null allocator fields make zlib use its own.
GzipWriter::GzipWriter() : stream(std::make_unique<z_stream>())
{
    deflateInit2(stream.get(), Z_BEST_SPEED, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
}

GzipWriter::~GzipWriter() { deflateEnd(stream.get()); }

void GzipWriter::Write(QByteArrayView bytes)
{
    // deflate reports Z_BUF_ERROR when it can make no more progress, which here means that the
    // whole piece was taken in.
    constexpr int OUT_OF_INPUT = Z_BUF_ERROR;
    Feed(*stream, bytes);
    Drain(*stream, deflate, Z_NO_FLUSH, OUT_OF_INPUT, output);
}

QByteArray GzipWriter::Finish()
{
    Drain(*stream, deflate, Z_FINISH, Z_STREAM_END, output);
    return output;
}

QByteArray Gzip(QByteArrayView bytes)
{
    GzipWriter writer;
    writer.Write(bytes);
    return writer.Finish();
}

QByteArray Gunzip(QByteArrayView packed)
{
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    // `Drain` throws on damaged data, so the guard frees zlib's state on that way out too.
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    Feed(stream, packed);
    QByteArray output;
    Drain(stream, inflate, Z_NO_FLUSH, Z_STREAM_END, output);
    return output;
}

QString ToBase64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }

QByteArray FromBase64(const QString& text)
{
    // Runs of white space shrink to one space, which is then dropped: "QU\n JD" becomes "QUJD" and
    // decodes to "ABC".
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
