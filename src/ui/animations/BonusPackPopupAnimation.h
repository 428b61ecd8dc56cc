#pragma once

#include "engine/time/Sequence.h"

#include <QQuickItem>

namespace wrenfall {

/// Covers the screen, and lets its child named "PanelBG" grow out of a button into the middle and shrink back.
/// It shows from the moment it opens until it has closed, and the panel takes input only while it stands still.
class BonusPackPopupAnimation : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open MEMBER isOpen WRITE SetOpen)
    /// Without one, the panel grows out of the middle.
    Q_PROPERTY(QQuickItem* buttonPos MEMBER buttonPos WRITE SetButtonPos)
    /// In seconds.
    Q_PROPERTY(float duration MEMBER duration)
    /// False makes a panel that is open from the start stand in the middle at once, as one that takes the place of
    /// another already open.
    Q_PROPERTY(bool grows MEMBER grows)

public:
    static constexpr double MIN_SCALE = 0.001;

    void SetOpen(bool open);
    /// Given while the panel moves, it moves from there at once.
    void SetButtonPos(QQuickItem* button);

signals:
    /// The panel has shrunk back into its button, and is hidden.
    void closed();

protected:
    void componentComplete() override;

private:
    void Play();
    void PlacePanel();

    bool isOpen = false;
    QPointer<QQuickItem> buttonPos;
    float duration = 0.75f;
    bool grows = true;

    QPointer<QQuickItem> panel;
    /// From 0 in the button to 1 in the middle.
    QProperty<double> openness{0};
    QPropertyNotifier opennessChange;
    Sequence sequence;
};

} // namespace wrenfall
