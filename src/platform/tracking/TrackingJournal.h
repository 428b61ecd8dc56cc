#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "platform/tracking/TrackingServices.h"

namespace wrenfall {

class Engine;

/// Where the stand-ins for the outside services leave what they were told: one JSON object a line, in the data folder.
/// Lines are gathered and written together, so that tracking costs a frame next to nothing.
class TrackingJournal : public Singleton<TrackingJournal> {
public:
    static constexpr char16_t FILE_NAME[] = u"tracking.jsonl";
    /// A file that outgrows this loses its older half.
    static constexpr qint64 MAX_BYTES = 512 * 1024;

    explicit TrackingJournal(Engine& engine);
    ~TrackingJournal();

    /// `service` was asked for `call`, which may be about something with a `name`.
    void Record(const char* service, const char* call, const QString& name = {}, const EventParameters& data = {});
    /// Lines that cannot be written are dropped.
    void Flush();

private:
    void DropOlderHalf();

    Engine& engine;
    QByteArray unwritten;
    double lastFlushTime = 0;
    Subscription everyFrame;
    Subscription focusChanged;
};

} // namespace wrenfall
