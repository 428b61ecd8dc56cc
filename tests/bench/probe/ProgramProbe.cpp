// Loaded into the real program by the bench (LD_PRELOAD), so that it can be measured as a player runs it. It takes
// commands on standard input, one a line, does what a window system or a player's tap would, and answers each with
// "done COMMAND" on standard output once it has been done:
//   minimise   minimises the window, as the window system does
//   select     selects a factory on the board, as a tap on its unit does
// The program itself is left as it is.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void Answer(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

void MinimiseWindows()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            window->setWindowState(Qt::WindowMinimized);
    }
}

/// Board units carry the factory's view model as `unit`, which selects it on a tap.
void CollectUnits(QQuickItem* item, std::vector<QObject*>& units)
{
    const QVariant unit = item->property("unit");
    QObject* context = unit.value<QObject*>();
    if (context && item->property("factory").value<QObject*>()
        && context->metaObject()->indexOfMethod("OnSelect()") >= 0)
        units.push_back(context);
    for (QQuickItem* child : item->childItems())
        CollectUnits(child, units);
}

bool SelectFactory()
{
    std::vector<QObject*> units;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            CollectUnits(quick->contentItem(), units);
    }
    return !units.empty() && QMetaObject::invokeMethod(units[units.size() / 2], "OnSelect");
}

void Run(const QByteArray& command)
{
    if (command == "minimise")
        MinimiseWindows();
    else if (command != "select" || !SelectFactory())
        return Answer("failed " + command);
    Answer("done " + command);
}

void ListenToCommands()
{
    auto* commands = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(commands, &QSocketNotifier::activated, [commands] {
        static QByteArray pending;
        char buffer[256];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0)
            return commands->setEnabled(false);
        pending.append(buffer, count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            Run(command);
        }
    });
}

/// Runs inside the application's constructor; the rest waits for the event loop.
void Install() { QTimer::singleShot(0, qApp, ListenToCommands); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
