#pragma once

#include "engine/binding/UpdatedContext.h"

namespace wrenfall {

/// One line of what a save holds, by its label.
class KynSaveMetaContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Key)
    BOUND(QString, Value)

public:
    KynSaveMetaContext(const QString& key, const QString& value);

    void Update(float) override {}
};

} // namespace wrenfall
