/*
 * Fits the layouts to the window and passes its keys to the engine. A change of the parent's size
 * or of the scale factor resizes the canvas, while a filter on the window watches the keys without
 * consuming them.
 */
#include "app/GameCanvas.h"

#include "engine/Engine.h"
#include "ui/canvas/DpCanvasScaler.h"

#include <QQuickWindow>

namespace wrenfall {

GameCanvas::GameCanvas(QQuickItem& screen) : scaleChange(DpCanvasScaler::Changed.Subscribe([this] { CoverScreen(); }))
{
    setParentItem(&screen);
    setTransformOrigin(TopLeft);
    connect(&screen, &QQuickItem::widthChanged, this, &GameCanvas::MeasureScreen);
    connect(&screen, &QQuickItem::heightChanged, this, &GameCanvas::MeasureScreen);
    window()->installEventFilter(this);
    MeasureScreen();
}

// The layouts go first, so that none of their bindings sees the canvas vanish.
GameCanvas::~GameCanvas() { qDeleteAll(childItems()); }

bool GameCanvas::eventFilter(QObject*, QEvent* event)
{
    Engine& engine = *Engine::Instance;
    // A key let go while another window has the focus sends no release here, and would otherwise
    // stay pressed.
    if (event->type() == QEvent::FocusOut)
        engine.Keys.ReleaseAll();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;

    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const auto key = static_cast<Qt::Key>(keyEvent.key());
    if (keyEvent.isAutoRepeat())
        return false;
    if (event->type() == QEvent::KeyRelease) {
        engine.Keys.Release(key);
    } else {
        engine.Keys.Press(key);
        engine.BackKeyPressed |= key == Qt::Key_Escape || key == Qt::Key_Back;
    }
    return false;
}

void GameCanvas::MeasureScreen()
{
    if (parentItem()->size().isEmpty())
        return;
    Engine::Instance->Display.Size = parentItem()->size().toSize();
    DpCanvasScaler::Instance->Handle();
    CoverScreen();
}

void GameCanvas::CoverScreen()
{
    // The scale is set first because the size is divided by it: 1080 pixels at a scale of 2 make
    // 540 layout units.
    setScale(DpCanvasScaler::CurrentScaleFactor);
    setSize(parentItem()->size() / scale());
}

} // namespace wrenfall
