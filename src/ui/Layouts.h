#pragma once

class QObject;
class QQmlComponent;
class QQuickItem;

/// Makes layouts for view models. A layout takes `context` and `index` by declaring them.
namespace wrenfall::Layouts {

/// Its bindings first run with parent, view model and index in place. A faulty layout is a defect and gives none.
QQuickItem* Create(QQmlComponent& layout, QObject& owner, QQuickItem* parent, QObject* context, int index = 0);

/// Gives a layout another view model and index. Without a view model it keeps the one that it has.
void Hand(QQuickItem& item, QObject* context, int index);

} // namespace wrenfall::Layouts
