#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace wrenfall {

/// Tells a layout that an address the game handed the device was not opened, so that a tap on a link does not go
/// unanswered.
class UnopenedLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// While set, this one alone is told: a screen that says so on its own, where a toast would say it twice.
    Q_PROPERTY(bool answersItself MEMBER answersItself)

public:
    UnopenedLinks();
    ~UnopenedLinks() override;

signals:
    void notOpened(const QString& address);

private:
    void Tell(const QString& address);

    bool answersItself = false;
    Subscription refusals;
    static inline std::vector<UnopenedLinks*> live;
};

} // namespace wrenfall
