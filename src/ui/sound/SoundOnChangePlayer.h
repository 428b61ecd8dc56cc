#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace wrenfall {

/// Plays a clip whenever `value` changes in the running game. Its first value is no change.
class SoundOnChangePlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value MEMBER value WRITE SetValue)
    Q_PROPERTY(QString audioClip MEMBER AudioClip)

public:
    void SetValue(const QVariant& next);

    QString AudioClip;

private:
    QVariant value;
};

} // namespace wrenfall
