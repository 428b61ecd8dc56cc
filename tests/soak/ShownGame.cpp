/*
 * Runs the game in a window whose drawing and animations move only when Frame or Render is called,
 * keeping real time out of the run.
 */
#include "soak/ShownGame.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QScopedValueRollback>

namespace wrenfall::soak {

bool ShownGame::DrawOnlyWhenAsked::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::UpdateRequest && !IsDrawing;
}

ShownGame::ShownGame(QSize size)
{
    Window.installEventFilter(&drawing);
    Window.resize(size);
    Window.contentItem()->setSize(size);
    Window.show();
}

// Ends the game while the window and the QML engine still exist; the base's destructor runs after
// they are gone.
ShownGame::~ShownGame() { Kill(); }

void ShownGame::Open()
{
    Start();
    Current()->Show(qml, *Window.contentItem());
}

void ShownGame::OpenAndPlay()
{
    Open();
    PassUntilRunning();
}

void ShownGame::Reopen(double secondsAway)
{
    Quit();
    Clock.Advance(secondsAway);
    OpenAndPlay();
}

void ShownGame::Frame(float seconds)
{
    TestGame::Frame(seconds);
    QCoreApplication::sendPostedEvents();
    // Outside an event loop, Qt leaves deferred deletions waiting unless they are asked for by
    // type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    animations.Advance(seconds);
}

void ShownGame::Render()
{
    // Runs before the flag is set, so queued update requests are swallowed and only the one sent
    // below draws.
    QCoreApplication::processEvents();
    const QScopedValueRollback isDrawing(drawing.IsDrawing, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Window, &request);
}

void ShownGame::Resize(QSize size)
{
    Window.resize(size);
    Window.contentItem()->setSize(size);
    Render();
}

} // namespace wrenfall::soak
