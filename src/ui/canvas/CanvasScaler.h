#pragma once

#include "ui/canvas/DpCanvasScaler.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace wrenfall {

/// The canvas's scale for layouts, and what the slider in the options binds to.
class CanvasScaler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Window pixels per layout unit.
    Q_PROPERTY(float factor READ Factor NOTIFY changed)
    Q_PROPERTY(float minimum READ Minimum NOTIFY changed)
    Q_PROPERTY(float maximum READ Maximum NOTIFY changed)
    Q_PROPERTY(float value READ Value NOTIFY changed)

public:
    CanvasScaler();

    float Factor() const { return DpCanvasScaler::CurrentScaleFactor; }
    float Minimum() const { return DpCanvasScaler::Instance ? DpCanvasScaler::Instance->ScalingSlider().Minimum : 1; }
    float Maximum() const { return DpCanvasScaler::Instance ? DpCanvasScaler::Instance->ScalingSlider().Maximum : 1; }
    float Value() const { return DpCanvasScaler::currentSliderValue; }
    Q_INVOKABLE void apply(float value) const { DpCanvasScaler::Instance->ApplyUIScaling(value); }

signals:
    void changed();

private:
    Subscription change;
};

} // namespace wrenfall
