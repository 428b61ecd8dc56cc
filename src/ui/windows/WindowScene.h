#pragma once

#include <QQmlComponent>
#include <QQmlParserStatus>

class QQuickItem;

namespace wrenfall {

/// Gives the window manager the layout of one window. Nothing of it is made before it is opened or preloaded.
class WindowScene : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString windowId MEMBER WindowId REQUIRED)
    Q_PROPERTY(bool preload MEMBER Preload)
    Q_PROPERTY(QQmlComponent* layout MEMBER layout)
    Q_CLASSINFO("DefaultProperty", "layout")

public:
    QString WindowId;
    /// Made once at the start and only hidden when closed, so it opens at once and keeps its scroll positions.
    bool Preload = false;

    /// The item goes with this scene at the latest. None when it cannot be made.
    QQuickItem* CreateHidden();

    void classBegin() override {}
    void componentComplete() override;

private:
    QQmlComponent* layout = nullptr;
};

} // namespace wrenfall
