#pragma once

#include "engine/binding/Context.h"
#include "screens/workshop/money/ITransportTarget.h"

#include <QQuickItem>

namespace wrenfall {

/// Marks the spot on the HUD or in a panel that coins fly to or from. Its view model gives it its name.
class AnimationTarget : public QQuickItem, public ITransportTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::Context* context READ GetContext WRITE SetContext NOTIFY contextChanged)

public:
    using QQuickItem::QQuickItem;

    Context* GetContext() const { return context; }
    void SetContext(Context* newContext);

    IWaitForView* ViewModel() const override;
    QPointF BoardPoint() const override;

signals:
    void contextChanged();

private:
    QPointer<Context> context;
};

} // namespace wrenfall
