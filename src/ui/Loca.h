#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace wrenfall {

/// Phrases for layouts. A binding that calls it follows the language.
class Loca : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QString phrase(const QString& key) const;
};

} // namespace wrenfall
