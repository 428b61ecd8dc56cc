#pragma once

#include "engine/binding/UpdatedContext.h"

namespace wrenfall {

struct SocialLink;

/// A button that leads to one of the game's pages on a social network.
class SocialLinkContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Icon)
    BOUND(QString, Url)
    BOUND(QString, Cta)
    BOUND(QString, Method)

public:
    explicit SocialLinkContext(const SocialLink& link);

    void Update(float) override {}

    /// Hands the address to the device, which opens it in the browser or in the network's app.
    Q_INVOKABLE void OnClick() const;
};

} // namespace wrenfall
