/*
 * Gathers tracking calls as JSON lines in memory and appends them to a file in batches. Record
 * only adds to the buffer; Flush writes it out every two seconds, on a change of focus and at
 * destruction. When the file grows too long, Flush has its older half cut away.
 */
#include "platform/tracking/TrackingJournal.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/data/VariantJson.h"

namespace wrenfall {
namespace {

constexpr double FLUSH_SECONDS = 2;

} // namespace

TrackingJournal::TrackingJournal(Engine& engine) : engine(engine)
{
    everyFrame = engine.Loop.EveryFrame(
        [this](float) {
            if (this->engine.Loop.Time() - lastFlushTime >= FLUSH_SECONDS)
                Flush();
        },
        FramePhase::Late);
    focusChanged = engine.FocusChanged.Subscribe([this](bool) { Flush(); });
}

TrackingJournal::~TrackingJournal() { Flush(); }

void TrackingJournal::Record(const char* service, const char* call, const QString& name, const EventParameters& data)
{
    Json line{{"time", engine.Clock.NowMs()}, {"service", service}, {"call", call}};
    // A null name leaves the key out of the line altogether.
    if (!name.isNull())
        line["name"] = ToJson(name);
    for (const auto& [key, value] : data)
        line["data"][key.toStdString()] = VariantToJson(value);
    unwritten += JsonText(line).toUtf8() + '\n';
}

void TrackingJournal::Flush()
{
    // Set even when there is nothing to write or the write fails, so the next try waits the full
    // interval.
    lastFlushTime = engine.Loop.Time();
    if (unwritten.isEmpty())
        return;
    try {
        if (engine.Files.Append(QString::fromUtf16(FILE_NAME), std::exchange(unwritten, {})) > MAX_BYTES)
            DropOlderHalf();
    } catch (const FileError& error) {
        Log::Warning(error.Message());
    }
}

void TrackingJournal::DropOlderHalf()
{
    const QString name = QString::fromUtf16(FILE_NAME);
    // The cut by size usually lands inside a line, so everything up to the first line break goes
    // too, and the file starts with a whole object.
    const QByteArray newer = engine.Files.Read(name).value_or(QByteArray()).right(MAX_BYTES / 2);
    engine.Files.Write(name, newer.mid(newer.indexOf('\n') + 1));
}

} // namespace wrenfall
