#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct z_stream_s;

namespace wrenfall {

/// Makes one gzip stream of bytes that come piece by piece.
class GzipWriter {
public:
    GzipWriter();
    ~GzipWriter();

    void Write(QByteArrayView bytes);
    /// Ends the stream and returns all of it.
    QByteArray Finish();

private:
    std::unique_ptr<z_stream_s> stream;
    QByteArray output;
};

QByteArray Gzip(QByteArrayView bytes);
/// Throws `Error` for a damaged stream, or one that unpacks to more than any save could.
QByteArray Gunzip(QByteArrayView packed);

/// Standard alphabet, padded, on one line.
QString ToBase64(const QByteArray& bytes);
/// White space is skipped. Throws `Error` for anything else that is no Base64.
QByteArray FromBase64(const QString& text);

/// UTF-8, then gzip, then Base64: the form of saves and of the server's larger answers.
QString PackText(const QString& text);
/// Throws `Error`.
QString UnpackText(const QString& packed);

/// The 16 bytes of the digest.
QByteArray Md5(QByteArrayView bytes);

} // namespace wrenfall
