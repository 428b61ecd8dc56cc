#pragma once

#include "engine/binding/Context.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace wrenfall {

/// Shows a layout for a view model that may be missing or be replaced:
///
///     ContextHolder { context: root.context.Vendors; VendorsPanel {} }
///
/// The layout is made with its `context` set, and made anew for another one, so its bindings never meet a null.
/// It fills the holder and gives it its implicit size.
class ContextHolder : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::Context* context MEMBER context NOTIFY contextChanged)
    Q_PROPERTY(QQmlComponent* layout MEMBER layout NOTIFY layoutChanged)
    /// False takes the layout down, as for a closed page.
    Q_PROPERTY(bool active MEMBER active NOTIFY activeChanged)
    /// False makes the layout without a view model too, for one that shows none.
    Q_PROPERTY(bool needsContext MEMBER needsContext NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem* item READ Item NOTIFY itemChanged)
    Q_CLASSINFO("DefaultProperty", "layout")

public:
    explicit ContextHolder(QQuickItem* parent = nullptr);

    QQuickItem* Item() const { return item; }

signals:
    void contextChanged();
    void layoutChanged();
    void activeChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Rebuild();
    void CreateItem();
    void SizeItem();
    void AdoptImplicitSize();

    QPointer<Context> context;
    QQmlComponent* layout = nullptr;
    bool active = true;
    bool needsContext = true;
    QPointer<QQuickItem> item;
};

} // namespace wrenfall
