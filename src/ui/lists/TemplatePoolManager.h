#pragma once

#include <QQuickItem>

#include <deque>

class QQmlComponent;

namespace wrenfall {

/// The instances of one template, shared by every list that uses it. It goes with the template.
///
/// A parked instance keeps its view model and its bindings. So that these never meet a null, an instance that
/// nobody has taken again by the time its view model is deleted (at the end of a frame) is deleted with it.
class TemplatePoolManager : public QQuickItem {
    Q_OBJECT

public:
    /// The oldest parked instance or a new one, inside `parent`, with its `context` and `index` set if it has them.
    /// None when the template is faulty.
    static QQuickItem* PopInstance(QQmlComponent& itemTemplate, QQuickItem* parent, QObject* context, int index);
    static void PushInstance(QQmlComponent& itemTemplate, QQuickItem& instance);

private:
    static TemplatePoolManager& PoolOf(QQmlComponent& itemTemplate);
    QQuickItem* TakeUnused();
    void TieLife(QQuickItem& instance, QObject* context);

    std::deque<QQuickItem*> unusedInstances;
    QHash<const QQuickItem*, QMetaObject::Connection> lifeLines;
};

} // namespace wrenfall
