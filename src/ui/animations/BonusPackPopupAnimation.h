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

public:
    static constexpr double MIN_SCALE = 0.001;

    void SetOpen(bool open);
    /// Given while the panel moves, it moves from there at once.
    void SetButtonPos(QQuickItem* button);

protected:
    void componentComplete() override;

private:
    void Play();
    void PlacePanel();

    bool isOpen = false;
    QPointer<QQuickItem> buttonPos;
    float duration = 0.75f;

    QPointer<QQuickItem> panel;
    /// From 0 in the button to 1 in the middle.
    QProperty<double> openness{0};
    QPropertyNotifier opennessChange;
    Sequence sequence;
};

} // namespace wrenfall
