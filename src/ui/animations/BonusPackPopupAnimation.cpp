/*
 * Drives one `openness` between 0 and 1 with a tween and derives the panel's position and scale
 * from it, so that a resize or another button only places the panel afresh. Setting `open` before
 * the component is complete merely records the wish; `componentComplete` finds the panel and then
 * acts on it.
 */
#include "ui/animations/BonusPackPopupAnimation.h"

#include "engine/Log.h"

namespace wrenfall {

void BonusPackPopupAnimation::componentComplete()
{
    QQuickItem::componentComplete();
    setVisible(false);
    panel = findChild<QQuickItem*>(u"PanelBG"_s);
    if (!panel)
        return Log::Defect(u"A BonusPackPopupAnimation has no child named PanelBG"_s);

    opennessChange = openness.addNotifier([this] { PlacePanel(); });
    for (const QQuickItem* item : {static_cast<QQuickItem*>(this), panel.data()}) {
        connect(item, &QQuickItem::widthChanged, this, &BonusPackPopupAnimation::PlacePanel);
        connect(item, &QQuickItem::heightChanged, this, &BonusPackPopupAnimation::PlacePanel);
    }
    if (isOpen && !grows) {
        // The change runs the notifier, which places the panel.
        openness = 1;
        setVisible(true);
    } else if (isOpen) {
        Play();
    }
}

void BonusPackPopupAnimation::SetOpen(bool open)
{
    if (open == isOpen)
        return;
    // The end callback reads `isOpen` when it runs, so the old sequence must be finished before
    // the flip.
    sequence.Complete();
    isOpen = open;
    if (panel)
        Play();
}

void BonusPackPopupAnimation::SetButtonPos(QQuickItem* button)
{
    buttonPos = button;
    if (panel)
        PlacePanel();
}

void BonusPackPopupAnimation::Play()
{
    PlacePanel();
    setVisible(true);
    panel->setEnabled(false);
    sequence.Append(Tweens::To(openness, isOpen ? 1 : 0, duration, isOpen ? Ease::InQuart : Ease::OutQuart));
    sequence.AppendCallback([this] {
        setVisible(isOpen);
        panel->setEnabled(isOpen);
        if (!isOpen)
            emit closed();
    });
}

void BonusPackPopupAnimation::PlacePanel()
{
    const QPointF middle = boundingRect().center();
    const QPointF button = buttonPos ? mapFromItem(buttonPos, buttonPos->boundingRect().center()) : middle;
    // With the button at x = 100, the middle at 500 and an openness of 0.25, the centre lands at
    // 100 + 400 * 0.25 = 200.
    const QPointF centre = button + (middle - button) * openness.value();
    panel->setPosition((centre - panel->boundingRect().center()).toPoint());
    panel->setScale(std::lerp(MIN_SCALE, 1.0, openness.value()));
}

} // namespace wrenfall

#include "moc_BonusPackPopupAnimation.cpp"
