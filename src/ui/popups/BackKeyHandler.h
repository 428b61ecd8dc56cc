#pragma once

#include <QPointer>
#include <QQuickItem>

namespace wrenfall {

/// Takes the back key before the game sees it, for what only a layout knows to be open, such as a drop-down list.
/// It listens while it is visible and enabled; of several, the one that began last gets the key.
class BackKeyHandler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

signals:
    void pressed();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Listen();

    QPointer<QObject> watchedWindow;
};

} // namespace wrenfall
