/*
 * Reads the tracking journal back from its file and keeps the entries of one service and call, as
 * short texts that a test can compare.
 */
#include "support/Tracked.h"

#include "engine/Engine.h"
#include "engine/data/Json.h"
#include "platform/tracking/TrackingJournal.h"

namespace wrenfall {

QStringList Tracked(const char* service, const char* call)
{
    // Entries not yet written would be missing from the file read next.
    TrackingJournal::Instance->Flush();
    const auto journal = Engine::Instance->Files.Read(QString::fromUtf16(TrackingJournal::FILE_NAME));

    QStringList entries;
    for (const QByteArray& text : journal.value_or(QByteArray()).split('\n')) {
        // Splitting leaves an empty piece after a final line break, which would not parse.
        const Json line = text.isEmpty() ? Json::object() : ParseJson(text);
        if (line.value("service", "") != service || line.value("call", "") != call)
            continue;
        const QString name = QString::fromStdString(line.value("name", ""));
        entries << (line.contains("data") ? name + u' ' + JsonText(line["data"]) : name);
    }
    return entries;
}

} // namespace wrenfall
