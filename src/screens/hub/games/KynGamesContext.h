#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"

Q_MOC_INCLUDE("screens/hub/games/KynGameContext.h")

namespace wrenfall {

class KynGameContext;
struct KynUser;

/// The maker's other games that the hub recommends to this account.
class KynGamesContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(KynGameContext, Games)

public:
    explicit KynGamesContext(const KynUser& user);
    ~KynGamesContext() override;

    void Update(float) override {}
};

} // namespace wrenfall
