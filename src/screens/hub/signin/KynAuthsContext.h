#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"

Q_MOC_INCLUDE("screens/hub/signin/AuthContext.h")

namespace wrenfall {

class AuthContext;
class KynContext;

/// The sign-in rows of the hub overlay. This edition offers Facebook there; the e-mail sign-in has forms of its own.
/// Each row follows its provider by itself, updated by its layout.
class KynAuthsContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(AuthContext, AuthProviders)
    BOUND(bool, IsAndroid, true)

public:
    explicit KynAuthsContext(KynContext& parent);
    ~KynAuthsContext() override;

    /// Once at most, and only while a Facebook provider is registered.
    void AddFacebookAuthProvider();

    void Update(float) override {}

private:
    KynContext& parent;
};

} // namespace wrenfall
