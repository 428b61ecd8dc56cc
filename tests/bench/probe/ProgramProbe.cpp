// Loaded into the real program by the bench (LD_PRELOAD), so that it can be measured as a player runs it. It takes
// commands on standard input, one a line, does what a window system or a player's tap would, and answers each with
// "done COMMAND" on standard output once it has been done:
//   minimise   minimises the window, as the window system does
//   select     selects a factory on the board, as a tap on its unit does
//   tap PATH   taps the middle of the shown control at that path of object names ("options/close"), scrolled into
//              view first; "failed tap PATH" while none shows
//   resize W H gives the window that size, as a player dragging its edge does
//   escape     presses and lets go of the Escape key, as the back button does
// The program itself is left as it is.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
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

QQuickWindow* GameWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

/// Front to back, so that of two controls with one name the upper one is found, as a finger would.
QQuickItem* FindShown(QQuickItem& parent, const QStringList& names)
{
    const QList<QQuickItem*> children = parent.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->isVisible())
            continue;
        const QStringList rest = names.mid((*child)->objectName() == names.first() ? 1 : 0);
        if (QQuickItem* found = rest.isEmpty() ? *child : FindShown(**child, rest))
            return found;
    }
    return nullptr;
}

/// Moves every list around the control so that its middle shows, as a player's swipe would.
void ScrollIntoView(QQuickItem& item)
{
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF centre = item.mapToItem(view, QPointF(item.width() / 2, item.height() / 2));
        if (centre.y() < 0 || centre.y() > view->height())
            view->setProperty("contentY", view->property("contentY").toDouble() + centre.y() - view->height() / 2);
        if (centre.x() < 0 || centre.x() > view->width())
            view->setProperty("contentX", view->property("contentX").toDouble() + centre.x() - view->width() / 2);
    }
}

void SendMouse(QQuickWindow& window, QEvent::Type type, QPointF point)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, window.mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

/// Presses, and lets go a little later, as a finger does; answers once it has let go.
bool Tap(const QByteArray& command, const QString& path)
{
    QQuickWindow* window = GameWindow();
    QQuickItem* item = window ? FindShown(*window->contentItem(), path.split(u'/')) : nullptr;
    if (!item)
        return false;
    ScrollIntoView(*item);
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    SendMouse(*window, QEvent::MouseButtonPress, point);
    QTimer::singleShot(60, window, [window = QPointer(window), point, command] {
        if (window)
            SendMouse(*window, QEvent::MouseButtonRelease, point);
        Answer("done " + command);
    });
    return true;
}

bool PressEscape()
{
    QQuickWindow* window = GameWindow();
    if (!window)
        return false;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
    return true;
}

bool Resize(const QList<QByteArray>& words)
{
    QQuickWindow* window = GameWindow();
    if (!window || words.size() != 3)
        return false;
    window->resize(words[1].toInt(), words[2].toInt());
    return true;
}

void Run(const QByteArray& command)
{
    const QList<QByteArray> words = command.split(' ');
    if (words.first() == "tap") {
        // A tap answers once its finger has let go.
        if (!Tap(command, QString::fromUtf8(command.mid(4))))
            Answer("failed " + command);
        return;
    }
    bool isDone = true;
    if (command == "minimise")
        MinimiseWindows();
    else if (command == "select")
        isDone = SelectFactory();
    else if (command == "escape")
        isDone = PressEscape();
    else if (words.first() == "resize")
        isDone = Resize(words);
    else
        isDone = false;
    Answer((isDone ? "done " : "failed ") + command);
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
