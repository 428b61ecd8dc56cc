/*
 * Keeps unused instances in one hidden pool for each component, so that lists with the same
 * component share them. `PopInstance` takes the instance parked longest, or creates one when none
 * is parked, and ties it to its view model. `PushInstance` parks it without cutting that tie, so
 * the end of the view model deletes the instance whether it is shown or parked.
 */
#include "ui/lists/TemplatePoolManager.h"

#include "ui/Layouts.h"
#include "ui/lists/IActivatableInstance.h"

#include <QQmlComponent>

namespace wrenfall {
namespace {

bool TellFirstActivatable(QObject& object, bool active)
{
    if (auto* activatable = dynamic_cast<IActivatableInstance*>(&object)) {
        activatable->SetActive(active);
        return true;
    }
    // The pool of an inner list is not this instance's to wake.
    return !qobject_cast<TemplatePoolManager*>(&object)
        && std::ranges::any_of(object.children(), [=](QObject* child) { return TellFirstActivatable(*child, active); });
}

} // namespace

QQuickItem* TemplatePoolManager::PopInstance(QQmlComponent& itemTemplate, QQuickItem* parent, QObject* context,
                                             int index)
{
    TemplatePoolManager& pool = PoolOf(itemTemplate);
    QQuickItem* instance = pool.TakeUnused();
    if (instance) {
        Layouts::Hand(*instance, context, index);
        instance->setParentItem(parent);
    } else {
        instance = Layouts::Create(itemTemplate, pool, parent, context, index);
    }
    if (instance) {
        pool.TieLife(*instance, context);
        // Woken only once it has its view model, index and parent.
        TellFirstActivatable(*instance, true);
    }
    return instance;
}

void TemplatePoolManager::PushInstance(QQmlComponent& itemTemplate, QQuickItem& instance)
{
    TemplatePoolManager& pool = PoolOf(itemTemplate);
    TellFirstActivatable(instance, false);
    // In the same window, or the instance would lose what it has drawn.
    if (QQuickItem* shownIn = instance.parentItem()) {
        // Sized first, so that a binding on the parent's size keeps its value when the instance
        // moves in.
        pool.setSize(shownIn->size());
        pool.setParentItem(shownIn);
    }
    instance.setParentItem(&pool);
    pool.unusedInstances.emplace_back(&instance);
}

TemplatePoolManager& TemplatePoolManager::PoolOf(QQmlComponent& itemTemplate)
{
    auto* pool = itemTemplate.findChild<TemplatePoolManager*>({}, Qt::FindDirectChildrenOnly);
    if (!pool) {
        pool = new TemplatePoolManager;
        pool->setParent(&itemTemplate);
        pool->setVisible(false);
    }
    return *pool;
}

QQuickItem* TemplatePoolManager::TakeUnused()
{
    if (unusedInstances.empty())
        return nullptr;
    QQuickItem* const oldest = unusedInstances.front();
    unusedInstances.pop_front();
    return oldest;
}

void TemplatePoolManager::TieLife(QQuickItem& instance, QObject* context)
{
    // An instance that showed A and now shows B must outlive A, so the old tie goes first, even
    // when no new one follows.
    disconnect(lifeLines.take(&instance));
    if (!context)
        return;
    lifeLines[&instance] = connect(context, &QObject::destroyed, &instance, [this, item = &instance] {
        lifeLines.remove(item);
        // Left in the queue, the deleted instance would be handed out by a later `PopInstance`.
        std::erase(unusedInstances, item);
        delete item;
    });
}

} // namespace wrenfall

#include "moc_TemplatePoolManager.cpp"
