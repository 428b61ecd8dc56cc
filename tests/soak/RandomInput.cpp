/*
 * Plays one random action at a time on the shown game. Act rolls the kind of action, PickSpot
 * finds a point for those that need one, and the action notes itself, sends its events to the
 * window and runs frames so that the game can respond. All choices draw on one generator, so an
 * added or dropped draw changes everything that follows it. The notes form a short rolling
 * history, which tells what led up to a failure.
 */
#include "soak/RandomInput.h"

#include "screens/meta/MetaContext.h"
#include "shell/Ingame.h"
#include "soak/ShownGame.h"

#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

namespace wrenfall::soak {
namespace {

constexpr std::size_t REMEMBERED_ACTIONS = 40;
constexpr int AIMS_PER_PICTURE = 3;
/// The longest frame that the game's window runs, after a hitch.
constexpr float LONGEST_FRAME = 1.0f / 3;

/// The visible, enabled items that have a name, front to back as the window shows them.
void CollectNamed(QQuickItem& parent, const QRect& window, std::vector<QQuickItem*>& found)
{
    const QList<QQuickItem*> children = parent.childItems();
    // Later siblings are painted over earlier ones, stacking values aside, and children over their
    // parent. Hence the walk runs backwards and adds an item only after its children. A hidden or
    // disabled item drops out with all that is inside it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        QQuickItem& item = **child;
        if (!item.isVisible() || !item.isEnabled() || item.opacity() <= 0)
            continue;
        CollectNamed(item, window, found);
        // An item without a name or an area is left out itself, but its children have been
        // collected by now.
        if (!item.objectName().isEmpty() && item.width() > 0 && item.height() > 0
            && window.contains(item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint()))
            found.push_back(&item);
    }
}

QString Where(QPoint point) { return Format(u"({0}, {1})", point.x(), point.y()); }

// Joins the names from the outermost item inwards and skips unnamed ones: a named menu, an unnamed
// row and a named buy give menu/buy.
QString PathOf(const QQuickItem& item)
{
    QStringList names;
    for (const QQuickItem* step = &item; step; step = step->parentItem()) {
        if (!step->objectName().isEmpty())
            names.prepend(step->objectName());
    }
    return names.join(u'/');
}

/// A player who reads the hint that a second back quits mostly heeds it.
bool QuitIsOffered() { return Ingame::Instance && Ingame::Instance->MetaContext->ShowQuitWithBack; }

} // namespace

RandomInput::RandomInput(ShownGame& game, std::uint64_t seed) : game(game), chance(seed) {}

void RandomInput::Act()
{
    // Counted before the action runs, so that its note carries its own number. A call of Back from
    // outside is noted under the number of the action before it.
    ++actions;
    const int roll = Uniform(0, 99);
    // Out of 100 rolls, 48 tap, 7 hold, 17 drag, 9 wheel, 6 go back and 13 wait. While quitting is
    // on offer, nine in ten of the back rolls turn into waits.
    if (roll < 48)
        Tap(PickSpot());
    else if (roll < 55)
        Hold(PickSpot());
    else if (roll < 72)
        Drag(PickSpot());
    else if (roll < 81)
        Wheel(PickSpot());
    else if (roll < 87 && (!QuitIsOffered() || Uniform(0, 9) == 0))
        Back();
    else
        Wait();
}

bool RandomInput::SeesAControl()
{
    game.Render();
    const QRect window(QPoint(), game.Window.size());
    std::vector<QQuickItem*> named;
    CollectNamed(*game.Window.contentItem(), window, named);
    return std::ranges::any_of(named, [&](const QQuickItem* item) {
        const QList<QQuickItem*> inside = item->childItems();
        const auto takesTaps = [](const QQuickItem* part) {
            return part->isVisible() && part->isEnabled() && (part->acceptedMouseButtons() & Qt::LeftButton);
        };
        // Taps may be taken by an unnamed child, so the item's direct children are asked as well,
        // but none deeper.
        return item->size().toSize() != window.size() && (takesTaps(item) || std::ranges::any_of(inside, takesTaps));
    });
}

RandomInput::Spot RandomInput::PickSpot()
{
    const QRect window(QPoint(), game.Window.size());
    if (Uniform(0, 99) < 40) {
        return {QPoint(Uniform(0, game.Window.width() - 1), Uniform(0, game.Window.height() - 1)), {}};
    }
    // Only drawing lays out what a layout places, so aiming at a control needs a recent picture. Drawing is dear, and
    // a picture of a few actions ago shows nearly the same.
    if (++aimsSinceDrawing >= AIMS_PER_PICTURE) {
        aimsSinceDrawing = 0;
        game.Render();
    }
    std::vector<QQuickItem*> named;
    CollectNamed(*game.Window.contentItem(), window, named);
    if (named.empty())
        return {window.center(), {}};
    // The front ones are what a player sees first, so they come up more often.
    const int front = std::min<int>(static_cast<int>(named.size()), 12);
    // Half the picks come from the front 12 and half from all. Among 100 items, each front one has
    // a chance of about 4.7 % and each other one 0.5 %. The spot takes the path as text, so it
    // does not depend on the item living on.
    const QQuickItem& item = *named[Uniform(0, 1) ? Uniform(0, front - 1) : Uniform(0, int(named.size()) - 1)];
    return {item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint(), PathOf(item)};
}

void RandomInput::Tap(const Spot& spot)
{
    const bool isQuick = Uniform(0, 1);
    Note(Format(u"tap {0} {1}{2}", spot.Name, Where(spot.Point), isQuick ? u""_s : u" slowly"_s));
    QTest::mousePress(&game.Window, Qt::LeftButton, {}, spot.Point);
    if (!isQuick)
        Frames(1, 1.0f / 30);
    QTest::mouseRelease(&game.Window, Qt::LeftButton, {}, spot.Point);
    Frames(1, 0.05f * Uniform(1, 3));
}

void RandomInput::Hold(const Spot& spot)
{
    const int quarters = Uniform(2, 10);
    Note(Format(u"hold {0} {1} for {2} s", spot.Name, Where(spot.Point), quarters / 4.0));
    QTest::mousePress(&game.Window, Qt::LeftButton, {}, spot.Point);
    // Half-second frames keep a long hold cheap, and an odd quarter gets a frame of its own: 7
    // quarters are 3 frames of 0.5 s and one of 0.25 s.
    Frames(quarters / 2, 0.25f * 2);
    Frames(quarters % 2, 0.25f);
    QTest::mouseRelease(&game.Window, Qt::LeftButton, {}, spot.Point);
    Frames(1, 0.05f);
}

void RandomInput::Drag(const Spot& spot)
{
    // Qt's test events stay inside the window, as a finger on a screen does.
    const QPoint from = spot.Point;
    const QPoint to(std::clamp(from.x() + Uniform(-400, 400), 0, game.Window.width() - 1),
                    std::clamp(from.y() + Uniform(-300, 300), 0, game.Window.height() - 1));
    const QPoint by = to - from;
    Note(Format(u"drag {0} {1} by {2}", spot.Name, Where(spot.Point), Where(by)));
    QTest::mousePress(&game.Window, Qt::LeftButton, {}, from);
    const int steps = Uniform(2, 6);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing makes the last step land exactly on the target: 90 pixels in
        // 3 steps pass 30, 60 and 90.
        QTest::mouseMove(&game.Window, from + by * step / steps);
        // Only odd steps get a frame, so the game also meets two moves, or a move and the release,
        // within one frame.
        Frames(step % 2, 1.0f / 15);
    }
    QTest::mouseRelease(&game.Window, Qt::LeftButton, {}, to);
    Frames(1, 0.05f);
}

void RandomInput::Wheel(const Spot& spot)
{
    const int notches = Uniform(0, 1) ? Uniform(1, 4) : -Uniform(1, 4);
    Note(Format(u"wheel {0} {1} by {2}", spot.Name, Where(spot.Point), notches));
    // Qt counts 120 units to a usual wheel notch, so 3 notches send 360. The sign gives the
    // direction, and 0 is never drawn.
    const QPointF global = game.Window.mapToGlobal(spot.Point);
    QWheelEvent wheel(QPointF(spot.Point), global, {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&game.Window, &wheel);
    Frames(1, 0.05f);
}

void RandomInput::Back()
{
    Note(u"back"_s);
    QTest::keyClick(&game.Window, Qt::Key_Escape);
    Frames(1, 0.05f * Uniform(1, 3));
}

void RandomInput::Wait()
{
    const int seconds = Uniform(0, 4) ? Uniform(1, 3) : Uniform(4, 30);
    Note(Format(u"wait {0} s", seconds));
    game.Pass(seconds, LONGEST_FRAME);
}

void RandomInput::Frames(int count, float seconds)
{
    // The game can end during a frame, so it is asked for again before each one. A count of 0 runs
    // none, which Hold and Drag rely on.
    for (int frame = 0; frame < count && game.Current(); ++frame)
        game.Frame(seconds);
}

void RandomInput::Note(const QString& action)
{
    last.push_back(Format(u"{0}: {1}", actions, action));
    if (last.size() > REMEMBERED_ACTIONS)
        last.pop_front();
}

QString RandomInput::LastActions() const
{
    QStringList lines(last.begin(), last.end());
    return lines.join(u'\n');
}

} // namespace wrenfall::soak
