/*
 * Creates a layout in two phases, which leaves room to set its parents and initial properties
 * before it is completed, and can later write the same properties into a finished one. Both ways
 * pass on only what the layout declares.
 */
#include "ui/Layouts.h"

#include "engine/Log.h"

#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>

namespace wrenfall::Layouts {
namespace {

QVariantMap DeclaredProperties(const QQuickItem& item, QObject* context, int index)
{
    QVariantMap properties;
    if (context && item.metaObject()->indexOfProperty("context") >= 0)
        properties.insert(u"context"_s, QVariant::fromValue(context));
    if (item.metaObject()->indexOfProperty("index") >= 0)
        properties.insert(u"index"_s, index);
    return properties;
}

} // namespace

QQuickItem* Create(QQmlComponent& layout, QObject& owner, QQuickItem* parent, QObject* context, int index)
{
    // Owns the object until the release at the end, so a faulty layout is deleted on the early
    // return.
    std::unique_ptr<QObject> created(layout.beginCreate(layout.creationContext()));
    auto* const item = qobject_cast<QQuickItem*>(created.get());
    if (item) {
        item->setParent(&owner);
        item->setParentItem(parent);
        layout.setInitialProperties(item, DeclaredProperties(*item, context, index));
    }
    // Runs even when the root is no QQuickItem, because a beginCreate has to be followed by its
    // completeCreate.
    layout.completeCreate();
    if (!item || layout.isError()) {
        Log::Defect(Format(u"A layout cannot be made: {0}", layout.errorString()));
        return nullptr;
    }
    return static_cast<QQuickItem*>(created.release());
}

void Hand(QQuickItem& item, QObject* context, int index)
{
    const QVariantMap properties = DeclaredProperties(item, context, index);
    for (const auto [name, value] : properties.asKeyValueRange()) {
        // A refused value is logged and the remaining properties are still written.
        if (!QQmlProperty::write(&item, name, value))
            Log::Defect(Format(u"{0} does not take this {1}", item.metaObject()->className(), name));
    }
}

} // namespace wrenfall::Layouts
