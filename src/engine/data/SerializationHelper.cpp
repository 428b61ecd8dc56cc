/*
 * Tells packed text from plain, unpacks it, hashes text and packs it in small steps.
 * `IsBase64String` decides whether `UnpackIfQuoted` tries to unpack at all, and `Zip` feeds one
 * `GzipWriter` across many frames.
 */
#include "engine/data/SerializationHelper.h"

#include "engine/data/Packing.h"

#include <algorithm>

namespace wrenfall::SerializationHelper {

bool IsBase64String(QStringView text)
{
    constexpr int MAX_PADDING = 3;
    text = text.trimmed();
    if (text.size() % 4 != 0)
        return false;
    for (int padding = 0; padding < MAX_PADDING && text.endsWith(u'='); ++padding)
        text.chop(1);
    return std::ranges::all_of(text, [](QChar letter) {
        // `isLetterOrNumber` accepts letters of every script, hence the ASCII bound.
        return letter.unicode() < 128 && (letter.isLetterOrNumber() || letter == u'+' || letter == u'/');
    });
}

QString UnpackIfQuoted(const QString& answer)
{
    const QString inner = answer.mid(1, answer.size() - 2);
    // The empty text passes for Base64, so the size test keeps a bare `""` from being unpacked.
    return answer.size() > 2 && IsBase64String(inner) ? UnpackText(inner) : answer;
}

QString Hash(const QString& text, const QString& seed)
{
    return QString::fromLatin1(Md5(text.toUtf8() + seed.toUtf8()).toHex());
}

Task<QString> Zip(QString text, qsizetype bytesPerFrame)
{
    const QByteArray bytes = text.toUtf8();
    GzipWriter writer;
    // 10000 bytes at 4096 per frame make blocks of 4096, 4096 and 1808.
    for (qsizetype done = 0; done < bytes.size(); done += bytesPerFrame) {
        writer.Write(QByteArrayView(bytes).sliced(done, std::min(bytesPerFrame, bytes.size() - done)));
        co_await NextFrame{};
    }
    co_return ToBase64(writer.Finish());
}

} // namespace wrenfall::SerializationHelper
