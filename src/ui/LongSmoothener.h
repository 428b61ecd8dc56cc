#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace wrenfall {

/// A whole number that counts toward `data` instead of jumping there. A label shows `value`.
class LongSmoothener : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Layouts cannot spell a 64-bit integer, either way.
    Q_PROPERTY(double data READ Data WRITE SetData)
    Q_PROPERTY(int minStep MEMBER MinStep)
    Q_PROPERTY(float maxUpdateTime MEMBER MaxUpdateTime)
    Q_PROPERTY(double value READ ShownValue NOTIFY valueChanged)

public:
    /// Per frame.
    int MinStep = 1;
    /// The seconds within which the count arrives; below 0 it takes as long as `MinStep` needs.
    float MaxUpdateTime = -1;

    double Data() const { return static_cast<double>(targetValue); }
    void SetData(double data);
    qint64 Value() const { return actualValue; }
    double ShownValue() const { return static_cast<double>(actualValue); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void valueChanged();

private:
    quint64 Distance() const;
    void Step();
    void Show(qint64 value);

    qint64 targetValue = 0;
    qint64 actualValue = 0;
    qint64 updateIntervalValue = 1;
    Subscription update;
};

} // namespace wrenfall
