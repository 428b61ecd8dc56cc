/*
 * Filters the events of its window and turns the escape and back keys into the pressed signal.
 * Completion and changes of scene, visibility or enabled state lead to Listen, which moves the
 * filter to the wanted window or takes it off.
 */
#include "ui/popups/BackKeyHandler.h"

#include <QQuickWindow>

namespace wrenfall {

void BackKeyHandler::componentComplete()
{
    QQuickItem::componentComplete();
    Listen();
}

void BackKeyHandler::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged || change == ItemEnabledHasChanged)
        Listen();
}

bool BackKeyHandler::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
        return false;
    // An accepted ShortcutOverride makes Qt deliver the key as a KeyPress instead of firing a
    // shortcut, and that press then emits the signal.
    event->accept();
    // Repeats of a held key are swallowed without a signal.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
        emit pressed();
    return true;
}

void BackKeyHandler::Listen()
{
    QObject* const wanted = isVisible() && isEnabled() ? window() : nullptr;
    if (wanted == watchedWindow)
        return;
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = wanted;
    if (wanted)
        wanted->installEventFilter(this);
}

} // namespace wrenfall

#include "moc_BackKeyHandler.cpp"
