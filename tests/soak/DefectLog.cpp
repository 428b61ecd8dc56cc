/*
 * Hooks into Qt's message handler, sorts messages by category and severity, and keeps the defects
 * until Take fetches them. The state is global because the handler is a plain function without an
 * object.
 */
#include "soak/DefectLog.h"

#include "engine/Log.h"

#include <QMutex>

namespace wrenfall::soak {
namespace {

// Guards the list, since Qt may call the handler from any thread.
QMutex lock;
QStringList defects;
std::function<void()> beforeDeath;
QtMessageHandler previous = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QLatin1StringView category(context.category);
    const bool isExcused = category == QLatin1StringView(Log::GAME_CATEGORY)
        || (category.startsWith("qt."_L1) && !category.startsWith("qt.qml"_L1) && !category.startsWith("qt.svg"_L1));
    if (type != QtDebugMsg && type != QtInfoMsg && !isExcused) {
        const QMutexLocker locked(&lock);
        defects << Format(u"{0}: {1}", QString::fromLatin1(category), message);
    }
    // The lock is released by now, so the callback can call Take without a deadlock.
    if (type == QtFatalMsg && beforeDeath)
        beforeDeath();
    // The game's warnings of failed requests would drown a long run's report.
    if (!isExcused || type == QtCriticalMsg || type == QtFatalMsg)
        previous(type, context, message);
}

} // namespace

DefectLog::DefectLog(std::function<void()> onDeath)
{
    beforeDeath = std::move(onDeath);
    previous = qInstallMessageHandler(Collect);
}

DefectLog::~DefectLog()
{
    // The handler goes first, so that no new message reaches Collect while the callback is being
    // cleared.
    qInstallMessageHandler(previous);
    beforeDeath = nullptr;
}

QStringList DefectLog::Take()
{
    const QMutexLocker locked(&lock);
    defects.removeDuplicates();
    return std::exchange(defects, {});
}

} // namespace wrenfall::soak
