#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class FactoryModel;
class GameViewContext;

/// One product that an expedition asks for.
class NeedEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, ProductName)
    BOUND(QString, ProductIcon)
    /// Delivered and asked for at the current rank.
    BOUND(double, CurrentAmount, 0)
    BOUND(double, NeededAmount, 0)
    BOUND(bool, IsProductResearched, false)
    BOUND(bool, IsProductReady, false)
    /// Nothing of it reaches storage, so it will never be met.
    BOUND(bool, IsNotProduced, false)
    BOUND(QString, TimeRemaining)

public:
    /// `factory` is none for a product that the workshop cannot make.
    NeedEntry(const QString& product, double amount, const FactoryModel* factory, GameViewContext& parentView);

    /// True when its state or its estimate has changed.
    bool Update(double needed, double remaining);
    /// 0 once it is met, and infinite while it is not produced.
    double SecondsToFinish() const { return secondsToFinish; }

    Q_INVOKABLE void OnNeededProductClicked();

private:
    double Estimate(double missing) const;

    const FactoryModel* factory;
    GameViewContext& parentView;
    double secondsToFinish = 0;
};

} // namespace wrenfall
