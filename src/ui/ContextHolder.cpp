#include "ui/ContextHolder.h"

#include "engine/time/FrameLoop.h"
#include "ui/Layouts.h"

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
    SizeItem();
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
    if (active && layout && (context || !needsContext))
        CreateItem();
    AdoptImplicitSize();
    emit itemChanged();
}

void ContextHolder::CreateItem()
{
    item = Layouts::Create(*layout, *this, this, context);
    if (!item)
        return;
    SizeItem();
    // A view model that is deleted without notice takes its layout along, before any binding meets the null.
    // It leaves the scene before it is deleted: a layout that is taken apart while still shown would tell its own
    // half-destroyed self that its children went out of sight.
    if (context)
        connect(context, &QObject::destroyed, item, [shown = item.data()] {
            shown->setParentItem(nullptr);
            delete shown;
        });

    connect(item, &QQuickItem::implicitWidthChanged, this, &ContextHolder::AdoptImplicitSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &ContextHolder::AdoptImplicitSize);
}

void ContextHolder::SizeItem()
{
    // One that has moved to the overlay sizes itself.
    if (item && item->parentItem() == this)
        item->setSize(size());
}

void ContextHolder::AdoptImplicitSize()
{
    setImplicitSize(item ? item->implicitWidth() : 0, item ? item->implicitHeight() : 0);
}

} // namespace wrenfall

#include "moc_ContextHolder.cpp"
