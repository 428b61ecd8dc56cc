/*
 * Registers itself once QML has set its properties, and makes the window's item on request.
 */
#include "ui/windows/WindowScene.h"

#include "engine/Log.h"
#include "ui/windows/WindowManager.h"

#include <QQuickItem>

namespace wrenfall {

QQuickItem* WindowScene::CreateHidden()
{
    if (!layout)
        return nullptr;
    QObject* created = layout->createWithInitialProperties({{u"visible"_s, false}}, layout->creationContext());
    if (created)
        created->setParent(this);
    else
        Log::Defect(Format(u"The window {0} cannot be made: {1}", WindowId, layout->errorString()));
    // Null too when the layout's root is no QQuickItem; the object made still belongs to this
    // scene.
    return qobject_cast<QQuickItem*>(created);
}

void WindowScene::componentComplete() { WindowManager::Instance->RegisterScene(*this); }

} // namespace wrenfall

#include "moc_WindowScene.cpp"
