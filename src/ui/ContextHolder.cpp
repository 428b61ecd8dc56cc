#include "ui/ContextHolder.h"

#include "engine/Log.h"
#include "engine/time/FrameLoop.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace wrenfall {

ContextHolder::ContextHolder(QQuickItem* parent) : QQuickItem(parent)
{
    for (const auto changed :
         {&ContextHolder::contextChanged, &ContextHolder::layoutChanged, &ContextHolder::activeChanged})
        connect(this, changed, this, &ContextHolder::Rebuild);
}

void ContextHolder::componentComplete()
{
    QQuickItem::componentComplete();
    Rebuild();
}

void ContextHolder::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (item)
        item->setSize(newGeometry.size());
}

void ContextHolder::Rebuild()
{
    if (!isComponentComplete())
        return;
    if (QQuickItem* previous = std::exchange(item, nullptr)) {
        // One of its handlers may be what replaced the view model, so it only hides now.
        previous->disconnect(this);
        previous->setVisible(false);
        FrameLoop::Retire(previous);
    }
    if (active && context && layout)
        CreateItem();
    emit itemChanged();
}

void ContextHolder::CreateItem()
{
    QObject* created = layout->beginCreate(layout->creationContext());
    item = qobject_cast<QQuickItem*>(created);
    if (item) {
        item->setParent(this);
        item->setParentItem(this);
        item->setSize(size());
        layout->setInitialProperties(item, {{u"context"_s, QVariant::fromValue(context.data())}});
    }
    layout->completeCreate();
    if (!item || layout->isError())
        return Log::Defect(Format(u"A layout cannot be made: {0}", layout->errorString()));

    connect(item, &QQuickItem::implicitWidthChanged, this, &ContextHolder::AdoptImplicitSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &ContextHolder::AdoptImplicitSize);
    AdoptImplicitSize();
}

void ContextHolder::AdoptImplicitSize() { setImplicitSize(item->implicitWidth(), item->implicitHeight()); }

} // namespace wrenfall

#include "moc_ContextHolder.cpp"
