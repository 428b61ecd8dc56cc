#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"

#include <memory>

Q_MOC_INCLUDE("screens/hub/saves/KynSaveContext.h")

namespace wrenfall {

class KynContext;
class KynSaveContext;
struct KynUser;

/// The saves of this game that the hub account holds, one per user of the game server.
class KynSavesContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(KynSaveContext, Saves)

public:
    KynSavesContext(std::shared_ptr<const KynUser> user, KynContext& parent);
    ~KynSavesContext() override;

    void UpdateUser(std::shared_ptr<const KynUser> next);
    void Update(float) override {}

private:
    void Rebuild();

    std::shared_ptr<const KynUser> user;
    KynContext& parent;
};

} // namespace wrenfall
