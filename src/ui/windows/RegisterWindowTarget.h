#pragma once

#include "engine/time/Routine.h"

#include <QQuickItem>

namespace wrenfall {

/// A rectangle in which windows open. Binding `windowId` opens that window here, and an empty one closes it.
class RegisterWindowTarget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString targetId MEMBER TargetId)
    Q_PROPERTY(QString windowId MEMBER windowId NOTIFY windowIdChanged)

public:
    QString TargetId = QStringLiteral("Main");

signals:
    void windowIdChanged();

protected:
    void componentComplete() override;

private:
    Routine Start();
    void ShowBoundWindow();

    QString windowId;
    Routines routines;
};

} // namespace wrenfall
