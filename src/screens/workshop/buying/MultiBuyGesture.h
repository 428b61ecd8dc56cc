#pragma once

#include "engine/Event.h"
#include "engine/time/Sequence.h"
#include "screens/workshop/buying/MultiBuyContext.h"

namespace wrenfall {

/// What a `MultiBuyButton` makes of the pointer and the keys. A tap acts with the keyboard's mode. A hold opens the
/// panel of amounts, and the release acts with the one under the pointer, or not at all.
class MultiBuyGesture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::MultiBuyContext* context READ CurrentContext WRITE SetContext NOTIFY contextChanged)

public:
    enum Target { Outside, Single, Ten, Fifty, Max };
    Q_ENUM(Target)

    /// Seconds until the panel starts to open, and that it takes to open or close.
    static constexpr float DELAY = 0.1f;
    static constexpr float DURATION = 0.15f;

    /// From 0, closed, to 1.
    BOUND(double, Openness, 0)
    /// The panel has finished opening and is held open.
    BOUND(bool, IsPressed, false)
    /// The `Target` under the pointer.
    BOUND(int, Hovered, Outside)

public:
    MultiBuyGesture();

    MultiBuyContext* CurrentContext() const { return currentContext; }
    void SetContext(MultiBuyContext* context);

    Q_INVOKABLE void Press();
    Q_INVOKABLE void Hover(int target);
    Q_INVOKABLE void Release();
    /// Ends the gesture without acting.
    Q_INVOKABLE void Cancel();
    /// Acts without a pointer, as a screen reader does.
    Q_INVOKABLE void Click();

signals:
    void contextChanged();
    void acted();

private:
    BuyMode ChosenMode() const;
    void ApplyMode();
    void Act(BuyMode mode);

    QPointer<MultiBuyContext> currentContext;
    bool isDown = false;
    Sequence motion;
    Subscription frames;
    Subscription focusChanges;
};

} // namespace wrenfall
