#pragma once

#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/workshop/FTUEContext.h")
Q_MOC_INCLUDE("screens/workshop/MoneyContext.h")
Q_MOC_INCLUDE("screens/workshop/PopupContext.h")

namespace wrenfall {

class FTUEContext;
class GameModel;
class MoneyContext;
class PopupContext;

/// One workshop's screen: its board and everything around it.
class GameViewContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    const std::shared_ptr<GameModel> Model;

    /// The selected board unit, or none.
    BOUND(wrenfall::Context*, SelectedFactoryContext, nullptr)
    BOUND_CHILD(MoneyContext, VisibleMoney)
    BOUND_CHILD(PopupContext, PopupContext)
    BOUND_CHILD(FTUEContext, FTUEContext)

public:
    explicit GameViewContext(std::shared_ptr<GameModel> model);

    void Update(float elapsed);

    bool HasSelection() const { return SelectedFactoryContext.value() != nullptr; }
    void Deselect() { SelectedFactoryContext = nullptr; }
    /// Leaves the board quiet.
    void Disable() { Deselect(); }
    /// The model has taken over a server copy.
    void OnModelReplaced();
};

} // namespace wrenfall
