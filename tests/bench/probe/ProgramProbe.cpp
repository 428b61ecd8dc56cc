// Loaded into the real program by the bench (LD_PRELOAD), so that it can be measured as a player runs it. It takes
// commands on standard input, one a line, does what a window system or a player's tap would, and answers each with
// "done COMMAND" on standard output once it has been done:
//   minimise   minimises the window, as the window system does
//   select     selects a factory on the board, as a tap on its unit does
//   tap PATH   taps the middle of the shown control at that path of object names ("options/close"), scrolled into
//              view first; "failed tap PATH: WHY" while none shows, its popup still eases in or another control lies
//              over its middle, such as a popup that came up over it, which WHY then names by its path and class
//   resize W H gives the window that size, as a player dragging its edge does
//   escape     presses and lets go of the Escape key, as the back button does
//   picture FILE
//              writes what the window shows to that PNG file
//   stats      prints what the program holds: its heap, its live objects and items, the classes that grew most
//              since the last stats
// The program itself is left as it is.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>
#include <unordered_set>

// Qt calls these for every object made and deleted, as debuggers use them.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

void Answer(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

/// Every object made since the probe came in, that has not been deleted. Only those made on the main thread are
/// counted by class: `stats` runs there, so none of them can be in its destructor meanwhile, whereas asking an object
/// of the render or a loader thread its class could meet it half destroyed.
struct LiveObjects {
    std::mutex guard;
    std::thread::id mainThread = std::this_thread::get_id();
    std::unordered_set<QObject*> objects;
    std::unordered_set<QObject*> others;
    std::map<QByteArray, qsizetype> lastCounts;
};
LiveObjects& Live()
{
    static auto* live = new LiveObjects;
    return *live;
}

constexpr int ADD_OBJECT_HOOK = 3;
constexpr int REMOVE_OBJECT_HOOK = 4;

void OnObjectAdded(QObject* object)
{
    const std::scoped_lock lock(Live().guard);
    if (std::this_thread::get_id() == Live().mainThread)
        Live().objects.insert(object);
    else
        Live().others.insert(object);
}

void OnObjectRemoved(QObject* object)
{
    const std::scoped_lock lock(Live().guard);
    if (Live().objects.erase(object) == 0)
        Live().others.erase(object);
}

void WatchObjects()
{
    Live(); // made here, on the main thread, which it then takes for its own
    qtHookData[ADD_OBJECT_HOOK] = reinterpret_cast<quintptr>(&OnObjectAdded);
    qtHookData[REMOVE_OBJECT_HOOK] = reinterpret_cast<quintptr>(&OnObjectRemoved);
}

int CountItems(const QQuickItem& item)
{
    int count = 1;
    for (const QQuickItem* child : item.childItems())
        count += CountItems(*child);
    return count;
}

void PrintStats()
{
    const struct mallinfo2 heap = mallinfo2();
    std::map<QByteArray, qsizetype> counts;
    qsizetype objects = 0;
    {
        const std::scoped_lock lock(Live().guard);
        objects = static_cast<qsizetype>(Live().objects.size() + Live().others.size());
        for (QObject* object : Live().objects)
            ++counts[object->metaObject()->className()];
    }
    int items = 0;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            items += CountItems(*quick->contentItem());
    }
    std::vector<std::pair<qsizetype, QByteArray>> grown;
    for (const auto& [name, count] : counts)
        grown.emplace_back(count - Live().lastCounts[name], name);
    std::sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QByteArray growth;
    for (std::size_t i = 0; i < std::min<std::size_t>(6, grown.size()) && grown[i].first > 0; ++i)
        growth += " " + grown[i].second + "+" + QByteArray::number(grown[i].first);
    Live().lastCounts = std::move(counts);
    std::printf("stats heap %.1f MB in use, %.1f MB free, %.1f MB mapped; %lld objects, %d items in the scene;%s\n",
                static_cast<double>(heap.uordblks) / 1e6, static_cast<double>(heap.fordblks) / 1e6,
                static_cast<double>(heap.hblkhd) / 1e6, static_cast<long long>(objects), items, growth.constData());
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

/// True while a popup around the control still eases in: its panel slides, and a finger that lets go where it pressed
/// would let go beside a button that moved, which then counts no tap.
bool IsEasingIn(const QQuickItem& item)
{
    for (const QQuickItem* around = &item; around; around = around->parentItem()) {
        const QVariant appearance = around->property("appearance");
        if (appearance.isValid() && appearance.toDouble() < 1)
            return true;
    }
    return false;
}

/// The uppermost item at that point of the scene that takes a finger's press, as the window would hand it the press.
QQuickItem* TakerAt(QQuickItem& item, QPointF scenePoint)
{
    // A mouse area's own "enabled" lets presses through without disabling the item.
    if (!item.isVisible() || !item.isEnabled() || !item.property("enabled").toBool())
        return nullptr;
    const QPointF local = item.mapFromScene(scenePoint);
    if (item.clip() && !item.contains(local))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* one, const QQuickItem* other) { return one->z() < other->z(); });
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* taker = TakerAt(**child, scenePoint))
            return taker;
    }
    return (item.acceptedMouseButtons() & Qt::LeftButton) && item.contains(local) ? &item : nullptr;
}

/// An item as a journey would find it: the names of it and its named parents, then its class.
QByteArray Describe(const QQuickItem* item)
{
    if (!item)
        return "nothing";
    QStringList names;
    for (const QQuickItem* around = item; around; around = around->parentItem()) {
        if (!around->objectName().isEmpty())
            names.prepend(around->objectName());
    }
    return names.join(u'/').toUtf8() + " (" + item->metaObject()->className() + ")";
}

/// What a finger at the control's middle would reach instead of it, such as a popup that lies over it; none when it
/// reaches the control.
std::optional<QByteArray> Obstacle(QQuickWindow& window, QQuickItem& item, QPointF scenePoint)
{
    const QQuickItem* reached = TakerAt(*window.contentItem(), scenePoint);
    for (const QQuickItem* taker = reached; taker; taker = taker->parentItem()) {
        if (taker == &item)
            return std::nullopt;
    }
    return "under " + Describe(reached);
}

/// Presses, and lets go a little later, as a finger does; answers once it has let go, or at once with why it could
/// not.
std::optional<QByteArray> Tap(const QByteArray& command, const QString& path)
{
    QQuickWindow* window = GameWindow();
    QQuickItem* item = window ? FindShown(*window->contentItem(), path.split(u'/')) : nullptr;
    if (!item)
        return "not shown";
    if (IsEasingIn(*item))
        return "easing in";
    ScrollIntoView(*item);
    const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (std::optional<QByteArray> obstacle = Obstacle(*window, *item, point))
        return obstacle;
    SendMouse(*window, QEvent::MouseButtonPress, point);
    QTimer::singleShot(60, window, [window = QPointer(window), point, command] {
        if (window)
            SendMouse(*window, QEvent::MouseButtonRelease, point);
        Answer("done " + command);
    });
    return std::nullopt;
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

bool Picture(const QByteArray& file)
{
    QQuickWindow* window = GameWindow();
    return window && window->grabWindow().save(QString::fromLocal8Bit(file), "PNG");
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
        if (const std::optional<QByteArray> why = Tap(command, QString::fromUtf8(command.mid(4))))
            Answer("failed " + command + ": " + *why);
        return;
    }
    bool isDone = true;
    if (command == "minimise")
        MinimiseWindows();
    else if (command == "select")
        isDone = SelectFactory();
    else if (command == "escape")
        isDone = PressEscape();
    else if (words.first() == "picture")
        isDone = Picture(command.mid(8));
    else if (words.first() == "resize")
        isDone = Resize(words);
    else if (command == "stats")
        PrintStats();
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
void Install()
{
    WatchObjects();
    QTimer::singleShot(0, qApp, ListenToCommands);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
