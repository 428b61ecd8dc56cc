#include "bench/ProcessStats.h"

#include "engine/Error.h"
#include "engine/Text.h"

#include <QFile>

#include <unistd.h>

namespace wrenfall {
namespace {

QByteArray ProcFile(qint64 pid, const char* name)
{
    QFile file(Format(u"/proc/{0}/{1}", pid, name));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(Format(u"Process {0} has ended", pid));
    return file.readAll();
}

} // namespace

qint64 ResidentBytes(qint64 pid)
{
    for (const QByteArray& line : ProcFile(pid, "status").split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    throw Error(u"The kernel gives no resident set"_s);
}

double CpuSeconds(qint64 pid)
{
    // The name in brackets may hold spaces. Then come the state, in which an ended process that has not been waited for
    // still shows its last times, and the times as the 14th and 15th fields, in clock ticks.
    const QByteArray stat = ProcFile(pid, "stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.value(0) == "Z" || fields.value(0) == "X")
        throw Error(Format(u"Process {0} has ended", pid));
    const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace wrenfall
