#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class BoardUnitBaseContext;
class FactoryModel;

/// A factory that takes another one's product, as that one lists it.
class ProductEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Name)
    BOUND(QString, Background)
    BOUND(QString, Icon)
    BOUND(bool, IsVisible, false)

public:
    ProductEntry(const FactoryModel& consumer, BoardUnitBaseContext& parentContext);

    const FactoryModel& Model;

    void Update();
    Q_INVOKABLE void OnSelect();

private:
    BoardUnitBaseContext& parentContext;
};

} // namespace wrenfall
