#pragma once

#include "engine/binding/UpdatedContext.h"

namespace wrenfall {

/// One text, as the entry of a list.
class StringContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Value)

public:
    explicit StringContext(const QString& value);

    void Update(float) override {}
};

} // namespace wrenfall
