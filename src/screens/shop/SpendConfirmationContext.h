#pragma once

#include "engine/binding/Context.h"

#include <functional>

namespace wrenfall {

/// Asks before gems are spent, for the players whose remote setting says so.
class SpendConfirmationContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The popup is shown.
    BOUND(bool, Enabled, false)
    /// Both are phrase keys.
    BOUND(QString, ProductName)
    BOUND(QString, Description)
    BOUND(int, Price, 0)

public:
    void Update(float elapsed);

    /// Runs the spend within the call when no confirmation is needed.
    void ShowConfirm(const QString& productName, int price, std::function<void()> spend);
    Q_INVOKABLE void OnConfirm();
    Q_INVOKABLE void OnAbort();

private:
    std::function<void()> action;
    bool confirmationNeeded = false;
};

} // namespace wrenfall
