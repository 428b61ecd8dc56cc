#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace wrenfall {

/// Moves a bar's fill toward a bound value at a steady pace.
class ImageFillAmountSmoothSetter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ Value WRITE OnValueChanged NOTIFY valueChanged)
    Q_PROPERTY(double changePerSecond MEMBER ChangePerSecond NOTIFY paceChanged)
    Q_PROPERTY(bool neverReduceFillAmount MEMBER NeverReduceFillAmount NOTIFY paceChanged)
    Q_PROPERTY(double fillAmount READ FillAmount NOTIFY fillAmountChanged)

public:
    double ChangePerSecond = 1;
    /// A lower value is reached by running full and starting again from empty.
    bool NeverReduceFillAmount = false;

    double Value() const { return target; }
    double FillAmount() const { return fillAmount; }
    void OnValueChanged(double value);
    /// Jumps to the value.
    Q_INVOKABLE void Finish();

signals:
    void valueChanged();
    void paceChanged();
    void fillAmountChanged();

private:
    void Update(float elapsed);

    double target = 0;
    double fillAmount = 0;
    Subscription moving;
};

} // namespace wrenfall
